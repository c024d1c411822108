#include "workspace/canvas_layout.h"

#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

bool ApplyCanvasLayout(Creation& creation, int32_t printSizeCode, CanvasGeometry& canvas) {
    const PrintSizeInfo* format = FindPrintSize(printSizeCode);
    if (format == nullptr) return false;
    canvas.Place(format->canvas);
    creation.canvasWidth = format->canvas.width();
    creation.canvasHeight = format->canvas.height();
    creation.landscape = format->landscape;
    return true;
}

Image MakeCanvasFrame(const Creation& creation, const Image& frame) {
    if (!frame.HasPicture()) return Image();
    return MakeThumbnail(frame, creation.canvasWidth, creation.canvasHeight);
}

}  // namespace velmora

/*
 * Copies a print format's canvas size and orientation into the creation, and later finds the
 * canvas rectangle again from that size alone.
 */
#include "workspace/canvas_layout.h"

#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

bool ApplyCanvasLayout(Creation& creation, int32_t printSizeCode) {
    const PrintSizeInfo* format = FindPrintSize(printSizeCode);
    if (format == nullptr) return false;
    creation.canvasWidth = format->canvas.width();
    creation.canvasHeight = format->canvas.height();
    creation.landscape = format->landscape;
    return true;
}

QRect CanvasRect(const Creation& creation) {
    const QSize size(creation.canvasWidth, creation.canvasHeight);
    // The size is the only key, so if two formats shared a canvas size, the earlier one's place
    // would be returned for both.
    for (const PrintSizeInfo& format : PrintSizes()) {
        if (format.canvas.size() == size) return format.canvas;
    }
    return QRect();
}

Image MakeCanvasFrame(const Creation& creation, const Image& frame) {
    if (!frame.HasPicture()) return Image();
    return MakeThumbnail(frame, creation.canvasWidth, creation.canvasHeight);
}

}  // namespace velmora

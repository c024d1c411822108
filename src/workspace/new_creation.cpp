#include "workspace/new_creation.h"

#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

void StartNewCreation(Creation& creation, CanvasGeometry& canvas) {
    creation.selectedText = -1;
    // A new creation has no text object, so none can be active: Grow, Shrink, drags and the
    // matte colour act on the photo and the matte again.
    creation.textActive = false;
    creation.nextTextSlot = 0;
    creation.framePosition = -1;
    creation.frameName.clear();
    creation.packName.clear();
    ClearTextObjects(creation);
    FrameImageOf(creation, kPrintSize10x8)->Reset();
    creation.canvasFrame.Reset();
    FrameImageOf(creation, kPrintSize8x10)->Reset();
    FrameImageOf(creation, kPrintSize6x4)->Reset();
    FrameImageOf(creation, kPrintSize4x6)->Reset();
    creation.photo.Reset();
    creation.printSize = kPrintSize6x4;
    ApplyCanvasLayout(creation, kPrintSize6x4, canvas);
}

}  // namespace velmora

#include "workspace/new_creation.h"

#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

void StartNewCreation(Creation& creation) {
    creation.selectedText = -1;
    // A new creation has no text object, so none can be active: Grow, Shrink, drags and the
    // matte colour act on the photo and the matte again.
    creation.textActive = false;
    creation.nextTextSlot = 0;
    creation.framePosition = -1;
    creation.frameName.clear();
    creation.packName.clear();
    creation.storedFrameName.clear();
    creation.storedPackName.clear();
    ClearTextObjects(creation);
    ReleaseCreationImages(creation);
    creation.printSize = kPrintSize6x4;
    ApplyCanvasLayout(creation, kPrintSize6x4);
}

}  // namespace velmora

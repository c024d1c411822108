#include "workspace/creation.h"

namespace velmora {

Image* FrameImageOf(Creation& creation, int32_t printSizeCode) {
    const PrintSizeInfo* format = FindPrintSize(printSizeCode);
    return format == nullptr ? nullptr : &creation.frameImages[format->index];
}

const Image* FrameImageOf(const Creation& creation, int32_t printSizeCode) {
    const PrintSizeInfo* format = FindPrintSize(printSizeCode);
    return format == nullptr ? nullptr : &creation.frameImages[format->index];
}

TextObject* SelectedTextObject(Creation& creation) {
    const int32_t slot = creation.selectedText;
    if (slot < 0 || slot >= kTextSlotCount) return nullptr;
    return &creation.textObjects[slot];
}

const TextObject* SelectedTextObject(const Creation& creation) {
    const int32_t slot = creation.selectedText;
    if (slot < 0 || slot >= kTextSlotCount) return nullptr;
    return &creation.textObjects[slot];
}

void ReleaseCreationImages(Creation& creation) {
    creation.canvasFrame.Reset();
    FrameImageOf(creation, kPrintSize10x8)->Reset();
    FrameImageOf(creation, kPrintSize8x10)->Reset();
    FrameImageOf(creation, kPrintSize4x6)->Reset();
    FrameImageOf(creation, kPrintSize6x4)->Reset();
    creation.photo.Reset();
}

void ClearTextObjects(Creation& creation) {
    for (TextObject& object : creation.textObjects) {
        object.state = kTextObjectEmpty;
        object.text[0] = '\0';
    }
}

}  // namespace velmora

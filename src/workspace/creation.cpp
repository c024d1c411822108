/*
 * Resolves a print size code or a selected slot to the object inside the creation, with nullptr
 * when it names nothing, and empties pictures and text slots in place.
 */
#include "workspace/creation.h"

#include <utility>

namespace velmora {

// The non-const lookups reuse the const ones; the creation they were given is not const, so
// the cast is safe.

const Image* FrameImageOf(const Creation& creation, int32_t printSizeCode) {
    const PrintSizeInfo* format = FindPrintSize(printSizeCode);
    // The array is indexed by the format's table index, not by the code itself.
    return format == nullptr ? nullptr : &creation.frameImages[format->index];
}

Image* FrameImageOf(Creation& creation, int32_t printSizeCode) {
    return const_cast<Image*>(FrameImageOf(std::as_const(creation), printSizeCode));
}

const TextObject* SelectedTextObject(const Creation& creation) {
    const int32_t slot = creation.selectedText;
    // Slots 0 to 24 pass; -1 and 25 both give nullptr.
    if (slot < 0 || slot >= kTextSlotCount) return nullptr;
    return &creation.textObjects[slot];
}

TextObject* SelectedTextObject(Creation& creation) {
    return const_cast<TextObject*>(SelectedTextObject(std::as_const(creation)));
}

void ReleaseCreationImages(Creation& creation) {
    creation.canvasFrame.Reset();
    for (Image& frame : creation.frameImages) frame.Reset();
    creation.photo.Reset();
}

void ClearTextObjects(Creation& creation) {
    for (TextObject& object : creation.textObjects) {
        object.state = kTextObjectEmpty;
        // A terminator in the first byte is enough to make the text read as empty.
        object.text[0] = '\0';
    }
}

}  // namespace velmora

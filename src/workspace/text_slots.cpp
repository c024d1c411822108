/*
 * Picks, takes and empties text slots in the creation's slot array, with the slot's state as the
 * only sign of use. Taking a slot does not mark it in use; that happens when the caller sets the
 * state.
 */
#include "workspace/text_slots.h"

#include <algorithm>

#include "workspace/creation.h"

namespace velmora {

namespace {

bool IsFree(const Creation& creation, int slot) {
    return creation.textObjects[slot].state != kTextObjectInUse;
}

}  // namespace

std::optional<int> ChooseNewTextSlot(const Creation& creation) {
    const int preferred = creation.nextTextSlot;
    // The range is checked first, as it guards the array access in IsFree.
    if (preferred >= 0 && preferred < kTextSlotCount && IsFree(creation, preferred)) {
        return preferred;
    }
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        if (IsFree(creation, slot)) return slot;
    }
    return std::nullopt;
}

std::optional<int> TakeNewTextSlot(Creation& creation) {
    const std::optional<int> slot = ChooseNewTextSlot(creation);
    if (!slot) return std::nullopt;
    // Brings an out-of-range number back first: -3 becomes 0 and 40 becomes 25.
    creation.nextTextSlot = std::clamp(creation.nextTextSlot, 0, kTextSlotCount);
    creation.nextTextSlot = std::max(creation.nextTextSlot, *slot + 1);
    creation.selectedText = *slot;
    TextObject& object = creation.textObjects[*slot];
    object.reserved32 = 0;
    object.reserved1124 = 0;
    object.reserved1125 = 0;
    return slot;
}

void EraseTextObject(TextObject& object) {
    object.state = kTextObjectEmpty;
    // Only the first byte is cleared, enough to make the text read as empty; font and colour stay
    // too.
    object.text[0] = '\0';
    object.left = 0;
    object.top = 0;
    object.right = 0;
    object.bottom = 0;
}

}  // namespace velmora

#pragma once
// Which slot a new text object goes into, and emptying a slot.
//
// A new text object takes slot nextTextSlot when that slot is free and below 25; otherwise the
// lowest free slot; when all 25 slots are in use there is no room and the new text is refused.
// A slot in use is never overwritten. nextTextSlot then becomes the larger of its old value and
// the taken slot + 1: it rises by one with each new text object in the usual case, is never
// lowered (so a deleted slot is reused only once the slots above are exhausted) and never
// passes 25.
#include <optional>

namespace velmora {

struct Creation;
struct TextObject;

// The slot a new text object would take, or none when every slot is in use.
std::optional<int> ChooseNewTextSlot(const Creation& creation);

// Takes that slot for a new text object: advances nextTextSlot, selects the slot and zeroes its
// reserved fields. The caller fills text, font, colour, edges and state. None when full.
std::optional<int> TakeNewTextSlot(Creation& creation);

// The Delete key's emptying of a slot: state 0, empty text and all four edges 0.
void EraseTextObject(TextObject& object);

}  // namespace velmora

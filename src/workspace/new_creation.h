#pragma once
// The reset of the creation before the user starts a new one.

namespace velmora {

struct Creation;

// In order: no text selected (and no text active), nextTextSlot 0, no frame position, empty
// frame and pack names, ClearTextObjects, ReleaseCreationImages, printSize 6X4 and its canvas
// layout. The matte colour and the photo placement stay; the placement is reset when a photo
// is loaded.
void StartNewCreation(Creation& creation);

}  // namespace velmora

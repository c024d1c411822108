#pragma once
// The photo of the creation: loading one, and mirroring its pixels.
#include "imaging/image.h"

namespace velmora {

struct Creation;

// Puts the photo at the canvas origin, zoom 1, unturned and unmirrored.
void ResetPhotoPlacement(Creation& creation);

// Replaces the photo (the previous one is released first) and resets its placement. Frame,
// format, matte and text layers are unchanged. photoPath is the caller's.
void SetCreationPhoto(Creation& creation, Image photo);

// Mirrors the photo's pixels in place and toggles the matching flag; twice restores the pixels.
// Without a photo nothing changes, so the flags keep describing the pixels.
void FlipPhoto(Creation& creation, FlipDirection direction);

}  // namespace velmora

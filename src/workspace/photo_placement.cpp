/*
 * Keeps the photo's pixels, its placement values and its two flip flags in step: a new photo
 * starts with everything reset, and a mirroring changes pixels and flag together.
 */
#include "workspace/photo_placement.h"

#include <utility>

#include "workspace/creation.h"

namespace velmora {

void ResetPhotoPlacement(Creation& creation) {
    creation.photoX = 0;
    creation.photoY = 0;
    creation.zoom = 1.0;
    creation.rotation = 0.0f;
    creation.flipHorizontal = false;
    creation.flipVertical = false;
}

void SetCreationPhoto(Creation& creation, Image photo) {
    creation.photoUpright = true;  // a photo chosen now is read upright
    creation.photo.Reset();
    creation.photo = std::move(photo);
    // The new pixels are not mirrored yet, so flags left from the previous photo would describe
    // them wrongly.
    ResetPhotoPlacement(creation);
}

void FlipPhoto(Creation& creation, FlipDirection direction) {
    if (!creation.photo.HasPicture()) return;
    MirrorImage(creation.photo, direction);
    if (direction == FlipDirection::Horizontal) {
        creation.flipHorizontal = !creation.flipHorizontal;
    } else {
        creation.flipVertical = !creation.flipVertical;
    }
}

}  // namespace velmora

/*
 * Copies the edited fields of a creation into a state and back, and compares two states to decide
 * whether a step is worth keeping. Capture, restore and comparison each name the fields one by
 * one, so a new field needs a line in each of them. Whether the state holds a photo decides how a
 * restore treats the flips.
 */
#include "workspace/creation_state.h"

#include "workspace/photo_placement.h"

namespace velmora {

namespace {

// The same picture, not merely equal pixels: a copy shares its pixels, a change detaches them.
bool SamePicture(const Image& a, const Image& b) {
    if (a.HasPicture() != b.HasPicture()) return false;
    // Two Images without a picture match only when both are none or both are not.
    if (!a.HasPicture()) return a.IsNone() == b.IsNone();
    return a.Picture().cacheKey() == b.Picture().cacheKey();
}

bool SameTexts(const std::array<TextObject, kTextSlotCount>& a,
               const std::array<TextObject, kTextSlotCount>& b) {
    // Slots are compared in their encoded form, so a difference counts only if EncodeTextObject
    // shows it.
    for (size_t slot = 0; slot < a.size(); ++slot) {
        if (EncodeTextObject(a[slot]) != EncodeTextObject(b[slot])) return false;
    }
    return true;
}

}  // namespace

CreationState CaptureCreationState(const Creation& creation, PhotoCapture photo) {
    CreationState state;
    // Left unset otherwise, which is how RestoreCreationState knows that it has to mirror the
    // creation's own photo.
    if (photo == PhotoCapture::WithPixels) state.photo = creation.photo;
    state.photoPath = creation.photoPath;
    state.photoX = creation.photoX;
    state.photoY = creation.photoY;
    state.zoom = creation.zoom;
    state.rotation = creation.rotation;
    state.flipHorizontal = creation.flipHorizontal;
    state.flipVertical = creation.flipVertical;
    state.packName = creation.packName;
    state.frameName = creation.frameName;
    state.framePosition = creation.framePosition;
    state.frameImages = creation.frameImages;
    state.canvasFrame = creation.canvasFrame;
    state.printSize = creation.printSize;
    state.canvasWidth = creation.canvasWidth;
    state.canvasHeight = creation.canvasHeight;
    state.landscape = creation.landscape;
    state.matteColour = creation.matteColour;
    state.textObjects = creation.textObjects;
    state.selectedText = creation.selectedText;
    state.textActive = creation.textActive;
    state.nextTextSlot = creation.nextTextSlot;
    return state;
}

void RestoreCreationState(Creation& creation, const CreationState& state) {
    if (state.photo) {
        creation.photo = *state.photo;
        // The restored pixels already carry their mirroring, so the flags are only copied; a flip
        // here would mirror the photo a second time.
        creation.flipHorizontal = state.flipHorizontal;
        creation.flipVertical = state.flipVertical;
    } else {
        // Mirroring twice gives the first picture back, so one flip wherever the flags differ is
        // enough. With the creation at true and the state at false, the photo is mirrored once;
        // with equal flags it is left alone. The flag itself is not assigned in this branch.
        if (creation.flipHorizontal != state.flipHorizontal) {
            FlipPhoto(creation, FlipDirection::Horizontal);
        }
        if (creation.flipVertical != state.flipVertical) {
            FlipPhoto(creation, FlipDirection::Vertical);
        }
    }
    creation.photoPath = state.photoPath;
    // Placement is written after the flips, so the state's values stand whatever FlipPhoto does to
    // them.
    creation.photoX = state.photoX;
    creation.photoY = state.photoY;
    creation.zoom = state.zoom;
    creation.rotation = state.rotation;
    creation.packName = state.packName;
    creation.frameName = state.frameName;
    creation.framePosition = state.framePosition;
    creation.frameImages = state.frameImages;
    creation.canvasFrame = state.canvasFrame;
    creation.printSize = state.printSize;
    creation.canvasWidth = state.canvasWidth;
    creation.canvasHeight = state.canvasHeight;
    creation.landscape = state.landscape;
    creation.matteColour = state.matteColour;
    creation.textObjects = state.textObjects;
    creation.selectedText = state.selectedText;
    creation.textActive = state.textActive;
    creation.nextTextSlot = state.nextTextSlot;
}

bool SameEdit(const CreationState& a, const CreationState& b) {
    if (a.photo.has_value() != b.photo.has_value()) return false;
    if (a.photo && !SamePicture(*a.photo, *b.photo)) return false;
    // Identity is the test here, so a frame loaded again with equal pixels still counts as an
    // edit.
    for (size_t i = 0; i < a.frameImages.size(); ++i) {
        if (!SamePicture(a.frameImages[i], b.frameImages[i])) return false;
    }
    // Zoom and rotation are compared exactly: a drag that returns to its starting values leaves no
    // step, while the smallest remaining difference does.
    return a.photoPath == b.photoPath && a.photoX == b.photoX && a.photoY == b.photoY &&
           a.zoom == b.zoom && a.rotation == b.rotation && a.flipHorizontal == b.flipHorizontal &&
           a.flipVertical == b.flipVertical && a.packName == b.packName &&
           a.frameName == b.frameName && a.framePosition == b.framePosition &&
           SamePicture(a.canvasFrame, b.canvasFrame) && a.printSize == b.printSize &&
           a.canvasWidth == b.canvasWidth && a.canvasHeight == b.canvasHeight &&
           a.landscape == b.landscape && a.matteColour == b.matteColour &&
           a.nextTextSlot == b.nextTextSlot && SameTexts(a.textObjects, b.textObjects);
}

}  // namespace velmora

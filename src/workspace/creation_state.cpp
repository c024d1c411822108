#include "workspace/creation_state.h"

#include <utility>

namespace velmora {

CreationState CaptureCreationState(const Creation& creation, PhotoCapture photo) {
    CreationState state{
        .document = creation, .view = creation, .photoKept = photo == PhotoCapture::WithPixels};
    if (!state.photoKept) state.document.photo = Image();
    return state;
}

void RestoreCreationState(Creation& creation, const CreationState& state) {
    // Held aside with its flags while the document is put back, so that it is the only owner of
    // its pixels again and mirrors in place.
    Image photo = std::exchange(creation.photo, Image());
    const bool wasHorizontal = creation.flipHorizontal;
    const bool wasVertical = creation.flipVertical;
    static_cast<CreationDocument&>(creation) = state.document;
    static_cast<CreationView&>(creation) = state.view;
    if (state.photoKept) return;
    creation.photo = std::move(photo);
    if (!creation.photo.HasPicture()) return;
    if (wasHorizontal != creation.flipHorizontal) {
        MirrorImage(creation.photo, FlipDirection::Horizontal);
    }
    if (wasVertical != creation.flipVertical) MirrorImage(creation.photo, FlipDirection::Vertical);
}

bool SameEdit(const CreationState& a, const CreationState& b) {
    return a.photoKept == b.photoKept && a.document == b.document;
}

}  // namespace velmora

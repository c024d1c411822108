#pragma once
// CreationState: the undo history's one step before and after: the document with the view that
// showed it (creation.h). Pictures are shared, not copied: the frame Images are only ever
// replaced, never changed in place. The photo's pixels are kept only when asked (a new photo):
// a flip changes them in place, so a state without them restores the flips by mirroring the
// photo there is, and a run of flips holds one copy of the photo instead of one per step.
#include "workspace/creation.h"

namespace velmora {

enum class PhotoCapture { FlagsOnly, WithPixels };

struct CreationState {
    CreationDocument document;  // its photo is none unless photoKept
    CreationView view;
    bool photoKept = false;
};

CreationState CaptureCreationState(const Creation& creation,
                                   PhotoCapture photo = PhotoCapture::FlagsOnly);

// Puts the state back. A state with the photo restores the photo and its flags as they were; a
// state without mirrors the creation's photo on each axis whose flag differs.
void RestoreCreationState(Creation& creation, const CreationState& state);

// Whether the two states hold the same document: the view (the selection, the pictures that
// follow the frame's name) does not count.
bool SameEdit(const CreationState& a, const CreationState& b);

}  // namespace velmora

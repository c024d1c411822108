#pragma once
// CreationState: a value copy of everything the user edits in a creation, the undo history's
// one step before and after. Pictures are shared, not copied: the frame Images are only ever
// replaced, never changed in place. The photo's pixels are kept only when asked (a new photo):
// a flip changes them in place, so a state without them restores the flips by mirroring the
// photo there is.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "imaging/image.h"
#include "workspace/creation.h"

namespace velmora {

struct CreationState {
    std::optional<Image> photo;  // only when captured with the photo
    std::string photoPath;
    int32_t photoX = 0;
    int32_t photoY = 0;
    double zoom = 1.0;
    float rotation = 0.0f;
    bool flipHorizontal = false;
    bool flipVertical = false;

    std::string packName;
    std::string frameName;
    int32_t framePosition = -1;
    std::array<Image, kPrintSizeCount> frameImages;
    Image canvasFrame;
    int32_t printSize = kPrintSize6x4;
    int32_t canvasWidth = 0;
    int32_t canvasHeight = 0;
    bool landscape = true;
    uint32_t matteColour = 0;

    std::array<TextObject, kTextSlotCount> textObjects{};
    int32_t selectedText = -1;
    bool textActive = false;
    int32_t nextTextSlot = 0;
};

enum class PhotoCapture { FlagsOnly, WithPixels };

CreationState CaptureCreationState(const Creation& creation,
                                   PhotoCapture photo = PhotoCapture::FlagsOnly);

// Puts the state back. A state with the photo restores the photo and its flags as they were; a
// state without mirrors the creation's photo on each axis whose flag differs.
void RestoreCreationState(Creation& creation, const CreationState& state);

// Whether the two states are equal in everything but the selection (selectedText, textActive),
// which a click changes without editing anything. Pictures compare by identity.
bool SameEdit(const CreationState& a, const CreationState& b);

}  // namespace velmora

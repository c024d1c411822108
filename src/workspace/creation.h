#pragma once
// Creation: the one picture being composed, a photo behind a frame on a coloured matte with up
// to 25 text layers, in one of four print formats. One instance lives for the whole run, owned
// by the App; every operation takes it explicitly.
#include <array>
#include <cstdint>
#include <string>

#include "imaging/image.h"
#include "platform/colour_ref.h"
#include "workspace/print_size.h"
#include "workspace/text_object.h"

namespace velmora {

inline constexpr int kTextSlotCount = 25;
struct Creation {
    // Photo.
    Image photo;            // owned; none when no photo is loaded
    std::string photoPath;  // file the photo came from, as the file system has it
    int32_t photoX = 0;     // canvas pixels: top-left of the photo box before rotation
    int32_t photoY = 0;
    double zoom = 1.0;            // 1.0: the photo's longer side spans the canvas (PhotoBox)
    float rotation = 0.0f;        // degrees about the box centre, clockwise; never wrapped
    bool flipHorizontal = false;  // the photo's pixels are mirrored left to right
    bool flipVertical = false;    // the photo's pixels are mirrored top to bottom

    // Frame and format.
    std::string packName;        // current frame pack (its folder name)
    std::string frameName;       // current frame's entry name inside the pack
    int32_t framePosition = -1;  // index of the frame in the pack's frame list; -1 for none
    std::array<Image, kPrintSizeCount> frameImages;  // full size, indexed by PrintSizeInfo::index
    Image canvasFrame;  // frame of the current format at the canvas size
    int32_t printSize = kPrintSize6x4;
    int32_t canvasWidth = 500;  // canvas client size of the current layout
    int32_t canvasHeight = 400;
    bool landscape = true;     // the current layout is landscape; the start value matches 6X4
    uint32_t matteColour = 0;  // Windows colour value (red in the low byte); black at start

    // Custom colours of the two colour dialogs; they start black, live for the run and are
    // never stored.
    platform::CustomColours matteCustomColours{};
    platform::CustomColours textCustomColours{};

    // Text layers.
    std::array<TextObject, kTextSlotCount> textObjects{};  // drawn in slot order
    int32_t selectedText = -1;  // slot the editor edits and the canvas highlights; -1 for none
    bool textActive = false;    // the last canvas press hit a text object
    int32_t nextTextSlot = 0;   // preferred slot of the next new text object (text_slots.h)
};

// The frame Image of a format, or nullptr for a code outside the PrintSize table.
Image* FrameImageOf(Creation& creation, int32_t printSizeCode);
const Image* FrameImageOf(const Creation& creation, int32_t printSizeCode);

// The slot selectedText names, or nullptr when it names none (-1 or out of range).
TextObject* SelectedTextObject(Creation& creation);
const TextObject* SelectedTextObject(const Creation& creation);

// Releases canvasFrame, then every format's frame Image, then the photo.
void ReleaseCreationImages(Creation& creation);

// Empties every slot: state 0 and an empty text; all other bytes keep their values.
void ClearTextObjects(Creation& creation);

}  // namespace velmora

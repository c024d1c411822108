#pragma once
// Creation: the one picture being composed, a photo behind a frame on a coloured matte with up
// to 25 text layers, in one of four print formats. One instance lives for the whole run, owned
// by the App; every operation takes it explicitly.
//
// It is two halves. CreationDocument is what the user edits: the undo history keeps it, "the
// same edit" is its equality, and the project file is made from it and read back into it, so
// a field added there is undone, compared and stored without being listed anywhere else.
// CreationView is what the window holds for the document it shows: the frame pictures of the
// chosen frame, the canvas size of the chosen format and the selection; undo puts it back
// with the document it belongs to, but it is never stored.
#include <array>
#include <cstdint>
#include <string>

#include "imaging/image.h"
#include "platform/colour_ref.h"
#include "workspace/print_size.h"
#include "workspace/text_object.h"

namespace velmora {

inline constexpr int kTextSlotCount = 25;

struct CreationDocument {
    // Photo. Two documents hold the same photo when they share its pixels (Image equality);
    // equal pixels decoded twice are two photos.
    Image photo;            // none when no photo is loaded; mirrored as the flips say
    std::string photoPath;  // file the photo came from, as the file system has it
    // The photo is drawn upright from its EXIF orientation; false for a project made where
    // photos were drawn as their pixels are stored, and is drawn so again.
    bool photoUpright = true;
    int32_t photoX = 0;  // canvas pixels: top-left of the photo box before rotation
    int32_t photoY = 0;
    double zoom = 1.0;            // 1.0: the photo's longer side spans the canvas (PhotoBox)
    float rotation = 0.0f;        // degrees about the box centre, clockwise; never wrapped
    bool flipHorizontal = false;  // the photo's pixels are mirrored left to right
    bool flipVertical = false;    // the photo's pixels are mirrored top to bottom

    // Frame and format.
    std::string packName;   // current frame pack (its folder name)
    std::string frameName;  // current frame's entry name inside the pack
    // A pack or frame name a project file held that is not a plain name: never used as a path
    // (the project opened without its frame), but written back as it was while the creation's
    // own name is empty.
    std::string storedPackName;
    std::string storedFrameName;
    int32_t framePosition = -1;  // index of the frame in the pack's frame list; -1 for none
    int32_t printSize = kPrintSize6x4;
    uint32_t matteColour = 0;  // Windows colour value (red in the low byte); black at start

    // Text layers.
    std::array<TextObject, kTextSlotCount> textObjects{};  // drawn in slot order
    int32_t nextTextSlot = 0;  // preferred slot of the next new text object (text_slots.h)

    bool operator==(const CreationDocument&) const = default;
};

struct CreationView {
    // The chosen frame's pictures: full size, indexed by PrintSizeInfo::index, and the current
    // format's at the canvas size.
    std::array<Image, kPrintSizeCount> frameImages;
    Image canvasFrame;
    int32_t canvasWidth = 500;  // canvas client size of the current layout
    int32_t canvasHeight = 400;
    bool landscape = true;  // the current layout is landscape; the start value matches 6X4

    // The selection: not an edit, but put back with the document it was made in.
    int32_t selectedText = -1;  // slot the editor edits and the canvas highlights; -1 for none
    bool textActive = false;    // the last canvas press hit a text object

    bool operator==(const CreationView&) const = default;
};

struct Creation : CreationDocument, CreationView {
    // Custom colours of the two colour dialogs; they start black, live for the run and are
    // neither undone nor stored.
    platform::CustomColours matteCustomColours{};
    platform::CustomColours textCustomColours{};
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

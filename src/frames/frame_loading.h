#pragma once
// Loading one frame of the current pack into the creation, in all four print formats.
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

#include "imaging/image.h"
#include "workspace/print_size.h"

namespace velmora {

struct Creation;
struct FrameList;
struct PackReader;

// The order in which a frame's formats are loaded, here and by a project load.
inline constexpr std::array<int32_t, kPrintSizeCount> kFrameLoadOrder = {
    kPrintSize10x8, kPrintSize8x10, kPrintSize6x4, kPrintSize4x6};

// Decodes the frame of that name from install directory + formatFolder/packName/frame.pak:
// a new Image without the picture's rightmost pixel column, or none when the archive or the
// entry is missing or cannot be decoded. Sets frameName to the given name in any case. A pack
// name that is not a plain folder name opens nothing. Every archive is closed afterwards.
Image LoadFrameImage(PackReader& reader, Creation& creation, const QString& formatFolder,
                     const std::string& packName, QByteArrayView frameName);

// Loads the frame at framePosition of the list from the creation's pack in the formats 10X8,
// 8X10, 6X4 and 4X6, in that order. A format that loads replaces its frame Image, and
// canvasFrame when it is the current format; a format that fails keeps its previous Image.
// Returns how many formats were replaced; the caller invalidates the canvas (background
// included) when any was. A position outside the list loads nothing.
int LoadFrameFormats(PackReader& reader, const FrameList& frames, Creation& creation);

// Chooses the frame at framePosition as the start of the project newProjectNumber, which the
// caller has taken for it: applies the canvas layout of printSize, loads the four formats and
// then makes newProjectNumber the current projectNumber, whether or not any format loaded.
// Returns the formats replaced. A position outside the list chooses nothing: no layout, no load
// and projectNumber kept, so the caller takes a number only for a position in the list.
int ChooseFrame(PackReader& reader, const FrameList& frames, Creation& creation,
                int32_t newProjectNumber, int32_t& projectNumber);

// Moves framePosition by direction (+1 or -1) and loads the four formats of the frame there.
// No wrap-around, and a step that leaves the list loads nothing: past the end the position
// becomes the last frame (-1 for an empty list), before the start it becomes 0 (in an empty
// list too). A stale position outside the list comes back the same way. Never takes a project
// number and never applies the layout. Returns the formats replaced.
int StepFrame(PackReader& reader, const FrameList& frames, Creation& creation, int direction);

}  // namespace velmora

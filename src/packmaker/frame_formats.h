#pragma once
// The four print formats a frame is drawn in: folder names and output sizes in pixels.
#include <array>
#include <cstddef>

namespace velmora {

struct FrameFormat {
    const char* folder;
    int width;
    int height;
};

inline constexpr std::array<FrameFormat, 4> kFrameFormats = {{
    {"8X10", 800, 1000},
    {"10X8", 1000, 800},
    {"4X6", 400, 600},
    {"6X4", 600, 400},
}};

// A pack's print.pak holds each frame drawn for the print resolution, 300 pixels per inch of the
// print where frame.pak holds 100: each side three times the format's output size.
inline constexpr int kPrintFrameScale = 3;
// print.pak's pictures are PNG at Qt's quality 50, zlib's level 4: about a tenth larger than at
// its default level 6 and a quarter quicker to write, decoded as fast.
inline constexpr int kPrintPngQuality = 50;

// The format whose folder carries a pack's label picture: 6X4.
inline constexpr size_t kLabelFormatIndex = 3;
inline constexpr const char* kLabelFormat = kFrameFormats[kLabelFormatIndex].folder;
// The label is drawn at the size the frame browser shows it, so it is shown pixel for pixel.
inline constexpr int kLabelWidth = 192;
inline constexpr int kLabelHeight = 128;

}  // namespace velmora

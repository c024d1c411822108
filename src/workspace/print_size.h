#pragma once
// The four print formats (PrintSize) and what differs between them in the creation model: the
// canvas layout on the framing screen and the nominal printed size. One table, so every part of
// the program reads the same numbers; the saved picture's geometry is the output library's
// (output/output_geometry.h).
#include <QRect>

#include <cstdint>
#include <span>

namespace velmora {

// PrintSize codes, as stored in project files.
inline constexpr int32_t kPrintSize8x10 = 1;
inline constexpr int32_t kPrintSize10x8 = 4;
inline constexpr int32_t kPrintSize4x6 = 8;
inline constexpr int32_t kPrintSize6x4 = 16;

struct PrintSizeInfo {
    int32_t code;
    const char* name;    // also the format's folder name in the install directory
    int index;           // position in this table: index of the format's frame Image
    QRect canvas;        // canvas window in the framing screen's client pixels
    bool landscape;      // the layout (and the printed sheet) is landscape
    double widthInches;  // nominal printed size
    double heightInches;
    double printFontAdjust;  // J of the print's font factors: s - J x percent / 100
};

inline constexpr int kPrintSizeCount = 4;

// The four formats in the order 8X10, 10X8, 4X6, 6X4.
std::span<const PrintSizeInfo, kPrintSizeCount> PrintSizes();

// The row of a code, or nullptr for a code outside the table.
const PrintSizeInfo* FindPrintSize(int32_t code);

}  // namespace velmora

/*
 * Holds the print formats as one constant table, handed out whole as a span or searched by code.
 */
#include "workspace/print_size.h"

#include <array>

namespace velmora {

namespace {

constexpr std::array<PrintSizeInfo, kPrintSizeCount> kTable = {{
    {kPrintSize8x10, "8X10", 0, QRect(238, 82, 320, 400), false, 8.0, 10.0, 1.0},
    {kPrintSize10x8, "10X8", 1, QRect(164, 82, 500, 400), true, 10.0, 8.0, 0.4},
    {kPrintSize4x6, "4X6", 2, QRect(256, 82, 268, 400), false, 4.0, 6.0, 0.6},
    {kPrintSize6x4, "6X4", 3, QRect(164, 116, 500, 332), true, 6.0, 4.0, 0.1},
}};

}  // namespace

std::span<const PrintSizeInfo, kPrintSizeCount> PrintSizes() {
    return kTable;
}

const PrintSizeInfo* FindPrintSize(int32_t code) {
    // Codes are not positions, so the rows are compared one by one: code 8 is found in the third
    // row, whose index is 2.
    for (const PrintSizeInfo& row : kTable) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

}  // namespace velmora

/*
 * Converts DIB headers between bytes and fields and works out the sizes that follow from them.
 * Parsing and storing use the same fixed offsets, and neither judges the values; ReadDibInfo does
 * that for files. The colour-table functions work on raw header bytes, so they serve both header
 * kinds, and BmpFileOfDib uses them to find where the pixels start.
 */
#include "output/dib_header.h"

#include <cstdlib>
#include <limits>

#include "platform/little_endian.h"

namespace velmora {

namespace {

// Two to the power of the bit count for depths that index a colour table; 16, 24 and 32 bits hold
// the colour in the pixel itself.
uint16_t CountOfBitCount(uint16_t bitCount) {
    switch (bitCount) {
        case 1:
            return 2;
        case 4:
            return 16;
        case 8:
            return 256;
        default:
            return 0;
    }
}

}  // namespace

DibHeader ParseDibHeader(QByteArrayView bytes) {
    DibHeader header;
    header.size = platform::ReadLe32(bytes, 0);
    header.width = platform::ReadLeI32(bytes, 4);
    header.height = platform::ReadLeI32(bytes, 8);
    header.planes = platform::ReadLe16(bytes, 12);
    header.bitCount = platform::ReadLe16(bytes, 14);
    header.compression = platform::ReadLe32(bytes, 16);
    header.imageSize = platform::ReadLe32(bytes, 20);
    header.xPelsPerMeter = platform::ReadLeI32(bytes, 24);
    header.yPelsPerMeter = platform::ReadLeI32(bytes, 28);
    header.colorsUsed = platform::ReadLe32(bytes, 32);
    header.colorsImportant = platform::ReadLe32(bytes, 36);
    return header;
}

// Mirrors ParseDibHeader offset for offset; a change to one needs the same change in the other.
void StoreDibHeader(const DibHeader& header, char* start) {
    const std::span<char> bytes(start, kDibInfoHeaderSize);
    platform::WriteLe32(bytes, 0, header.size);
    platform::WriteLeI32(bytes, 4, header.width);
    platform::WriteLeI32(bytes, 8, header.height);
    platform::WriteLe16(bytes, 12, header.planes);
    platform::WriteLe16(bytes, 14, header.bitCount);
    platform::WriteLe32(bytes, 16, header.compression);
    platform::WriteLe32(bytes, 20, header.imageSize);
    platform::WriteLeI32(bytes, 24, header.xPelsPerMeter);
    platform::WriteLeI32(bytes, 28, header.yPelsPerMeter);
    platform::WriteLe32(bytes, 32, header.colorsUsed);
    platform::WriteLe32(bytes, 36, header.colorsImportant);
}

// A core header has 2-byte width and height, which puts its bit count at offset 10 instead of 14,
// and it has no field for colours used.
uint16_t DibColorCount(QByteArrayView header) {
    if (platform::ReadLe32(header, 0) == kDibCoreHeaderSize) {
        return CountOfBitCount(platform::ReadLe16(header, 10));
    }
    const uint32_t colorsUsed = platform::ReadLe32(header, 32);
    // Keeps the low 16 bits, so 65537 would count as 1. ReadDibInfo compares the full field with
    // its limit before it sizes anything by this count.
    if (colorsUsed != 0) return static_cast<uint16_t>(colorsUsed);
    return CountOfBitCount(platform::ReadLe16(header, 14));
}

uint32_t DibColorTableSize(QByteArrayView header) {
    const uint32_t entrySize = platform::ReadLe32(header, 0) == kDibCoreHeaderSize ? 3 : 4;
    return DibColorCount(header) * entrySize;
}

int64_t DibRowsSize(int32_t width, int32_t height, uint16_t bitCount) {
    // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 words, 16 bytes. Widening before the absolute value keeps the lowest int32_t
    // defined.
    const int64_t rowBytes = (int64_t{bitCount} * std::llabs(width) + 31) / 32 * 4;
    const int64_t rows = std::llabs(height);
    // Tested by division because the product itself could overflow; the test for 0 rows guards the
    // divisor.
    if (rows != 0 && rowBytes > std::numeric_limits<int64_t>::max() / rows) {
        return std::numeric_limits<int64_t>::max();
    }
    return rowBytes * rows;
}

QByteArray BmpFileOfDib(const QByteArray& packedDib) {
    if (packedDib.size() < kDibInfoHeaderSize) return {};
    QByteArray file(kBmpFileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    platform::WriteLe32(file, 2, static_cast<uint32_t>(kBmpFileHeaderSize + packedDib.size()));
    // A 24-bit DIB without a table gives 14 + 40 = 54; an 8-bit one with 256 entries gives 54 +
    // 1024 = 1078.
    const uint32_t pixelOffset =
        kBmpFileHeaderSize + kDibInfoHeaderSize + DibColorTableSize(packedDib);
    platform::WriteLe32(file, 10, pixelOffset);
    return file + packedDib;
}

}  // namespace velmora

#pragma once
// The headers of a device-independent bitmap (DIB), as BMP files and the clipboard hold them:
// the 40-byte information header and the older 12-byte core header, all numbers little-endian.
// A packed DIB is the 40-byte header, the colour table (4 bytes an entry: blue, green, red, 0)
// and the pixel rows.
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace velmora {

inline constexpr int kDibInfoHeaderSize = 40;
inline constexpr int kDibCoreHeaderSize = 12;
inline constexpr int kBmpFileHeaderSize = 14;

// The fields of the 40-byte information header.
struct DibHeader {
    uint32_t size = kDibInfoHeaderSize;
    int32_t width = 0;
    int32_t height = 0;  // negative: rows top to bottom
    uint16_t planes = 1;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t colorsUsed = 0;
    uint32_t colorsImportant = 0;
};

// `bytes` holds at least kDibInfoHeaderSize bytes.
DibHeader ParseDibHeader(QByteArrayView bytes);
// Writes the 40 bytes of `header` at the start of `bytes`, which holds at least 40.
void StoreDibHeader(const DibHeader& header, char* bytes);

// Number of colour-table entries of a header as read, information or core header (told apart
// by the size field; `header` holds at least 40 bytes): a core header's count follows its bit
// count; an information header's is its colours used when not 0, else by its bit count. A bit
// count of 1 gives 2, 4 gives 16, 8 gives 256, any other 0.
uint16_t DibColorCount(QByteArrayView header);
// Bytes of the colour table: DibColorCount times 3 for a core header, times 4 otherwise.
uint32_t DibColorTableSize(QByteArrayView header);

// Bytes of the pixel rows of an uncompressed DIB, each row padded to a multiple of 4 bytes.
// 64-bit; a size beyond int64_t's range reads as its largest value.
int64_t DibRowsSize(int32_t width, int32_t height, uint16_t bitCount);

// A BMP file of a packed DIB: the 14-byte file header ("BM", file size, the pixel data's
// offset) and the DIB. Empty when `packedDib` is shorter than its header.
QByteArray BmpFileOfDib(const QByteArray& packedDib);

}  // namespace velmora

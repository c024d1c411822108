#include "output/dib_header.h"

#include <QtEndian>
#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

template <typename T>
T Field(QByteArrayView bytes, int offset) {
    return qFromLittleEndian<T>(bytes.data() + offset);
}

template <typename T>
void Store(T value, char* bytes, int offset) {
    qToLittleEndian<T>(value, bytes + offset);
}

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
    header.size = Field<uint32_t>(bytes, 0);
    header.width = Field<int32_t>(bytes, 4);
    header.height = Field<int32_t>(bytes, 8);
    header.planes = Field<uint16_t>(bytes, 12);
    header.bitCount = Field<uint16_t>(bytes, 14);
    header.compression = Field<uint32_t>(bytes, 16);
    header.imageSize = Field<uint32_t>(bytes, 20);
    header.xPelsPerMeter = Field<int32_t>(bytes, 24);
    header.yPelsPerMeter = Field<int32_t>(bytes, 28);
    header.colorsUsed = Field<uint32_t>(bytes, 32);
    header.colorsImportant = Field<uint32_t>(bytes, 36);
    return header;
}

void StoreDibHeader(const DibHeader& header, char* bytes) {
    Store(header.size, bytes, 0);
    Store(header.width, bytes, 4);
    Store(header.height, bytes, 8);
    Store(header.planes, bytes, 12);
    Store(header.bitCount, bytes, 14);
    Store(header.compression, bytes, 16);
    Store(header.imageSize, bytes, 20);
    Store(header.xPelsPerMeter, bytes, 24);
    Store(header.yPelsPerMeter, bytes, 28);
    Store(header.colorsUsed, bytes, 32);
    Store(header.colorsImportant, bytes, 36);
}

uint16_t DibColorCount(QByteArrayView header) {
    if (Field<uint32_t>(header, 0) == kDibCoreHeaderSize) {
        return CountOfBitCount(Field<uint16_t>(header, 10));
    }
    const uint32_t colorsUsed = Field<uint32_t>(header, 32);
    if (colorsUsed != 0) return static_cast<uint16_t>(colorsUsed);
    return CountOfBitCount(Field<uint16_t>(header, 14));
}

uint32_t DibColorTableSize(QByteArrayView header) {
    const uint32_t entrySize = Field<uint32_t>(header, 0) == kDibCoreHeaderSize ? 3 : 4;
    return DibColorCount(header) * entrySize;
}

int64_t DibRowsSize(int32_t width, int32_t height, uint16_t bitCount) {
    const int64_t rowBytes = (int64_t{bitCount} * std::llabs(width) + 31) / 32 * 4;
    const int64_t rows = std::llabs(height);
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
    Store(static_cast<uint32_t>(kBmpFileHeaderSize + packedDib.size()), file.data(), 2);
    const uint32_t pixelOffset =
        kBmpFileHeaderSize + kDibInfoHeaderSize + DibColorTableSize(packedDib);
    Store(pixelOffset, file.data(), 10);
    return file + packedDib;
}

}  // namespace velmora

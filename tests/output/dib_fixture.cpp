/*
 * Builds the bytes of a BMP file or a bare DIB from a DibFixture, for tests that read them. Fields
 * are written as given, in little-endian order, and are not checked against each other, so a
 * fixture can describe an inconsistent picture.
 */
#include "output/dib_fixture.h"

#include <QtEndian>

namespace velmora::test {

namespace {

template <typename T>
void Append(QByteArray& bytes, T value) {
    char field[sizeof(T)];
    qToLittleEndian<T>(value, field);
    bytes.append(field, sizeof(T));
}

}  // namespace

QByteArray DibFixtureBytes(const DibFixture& f) {
    QByteArray info;
    Append<uint32_t>(info, f.headerSize);
    // The 12-byte header has 16-bit dimensions and ends after the bit count, so the compression,
    // size and colour fields do not apply.
    if (f.headerSize == 12) {
        Append<uint16_t>(info, static_cast<uint16_t>(f.width));
        Append<uint16_t>(info, static_cast<uint16_t>(f.height));
        Append<uint16_t>(info, 1);
        Append<uint16_t>(info, f.bitCount);
    } else {
        Append<int32_t>(info, f.width);
        Append<int32_t>(info, f.height);
        Append<uint16_t>(info, 1);
        Append<uint16_t>(info, f.bitCount);
        Append<uint32_t>(info, f.compression);
        Append<uint32_t>(info, f.imageSize);
        Append<int32_t>(info, 2835);
        Append<int32_t>(info, 2835);
        Append<uint32_t>(info, f.colorsUsed);
        Append<uint32_t>(info, 0);
        // Zeros fill a longer header to its declared size, so the colour table starts where a
        // reader expects it.
        if (f.headerSize > 40) info.append(QByteArray(f.headerSize - 40, '\0'));
    }
    const QByteArray body = info + f.colorTable + f.gap + f.pixels;
    if (!f.fileHeader) return body;
    QByteArray file("BM");
    Append<uint32_t>(file, static_cast<uint32_t>(14 + body.size()));
    Append<uint16_t>(file, 0);
    Append<uint16_t>(file, 0);
    Append<uint32_t>(file, f.pixelOffset);
    return file + body;
}

QByteArray CountingBytes(int count) {
    QByteArray bytes(count, '\0');
    // The pattern restarts every 251 bytes, out of step with power-of-two sizes: byte 256 holds 5,
    // not 0, so shifted data shows.
    for (int i = 0; i < count; ++i) bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

}  // namespace velmora::test

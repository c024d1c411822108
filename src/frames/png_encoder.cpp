/*
 * Assembles a PNG from a signature and three chunks. EncodeFastPng converts the picture to RGBA
 * bytes, FilteredRows lays them out row by row, zlib packs them into a single IDAT, and
 * AppendChunk wraps each chunk's data with its length, type and checksum.
 */
#include "frames/png_encoder.h"

#include <zlib.h>

#include <cstdint>

namespace velmora {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgba = 6;
constexpr char kFilterNone = 0;

// PNG stores its integers high byte first: a width of 192 becomes 00 00 00 C0 on any machine.
void AppendBigEndian32(QByteArray& out, uint32_t value) {
    out.append(static_cast<char>(value >> 24));
    out.append(static_cast<char>(value >> 16));
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value));
}

// length, type, data, CRC-32 of type and data.
void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    AppendBigEndian32(out, static_cast<uint32_t>(data.size()));
    // Kept as an offset, not a pointer, because the appends below may move the buffer.
    const qsizetype typeStart = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* crcStart = reinterpret_cast<const Bytef*>(out.constData() + typeStart);
    AppendBigEndian32(
        out, static_cast<uint32_t>(crc32(0, crcStart, static_cast<uInt>(4 + data.size()))));
}

// Each row is its filter byte followed by the row's pixels.
QByteArray FilteredRows(const QImage& rgba) {
    // For 192 x 128 a row is 768 bytes, 769 with its filter byte, so the reserve is 98432 bytes.
    const qsizetype rowBytes = qsizetype{rgba.width()} * 4;
    QByteArray rows;
    rows.reserve((rowBytes + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append(kFilterNone);
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes);
    }
    return rows;
}

}  // namespace

QByteArray EncodeFastPng(const QImage& picture) {
    if (picture.isNull()) return {};
    // This format holds R, G, B, A in byte order with straight alpha, as PNG wants, so rows can be
    // copied unchanged.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const QByteArray rows = FilteredRows(rgba);
    // Room for the worst case; compress2 then overwrites packedSize with the size really used, and
    // the truncate below drops the rest.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(rows.constData()), static_cast<uLong>(rows.size()),
                  Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    packed.truncate(static_cast<qsizetype>(packedSize));

    QByteArray header;
    AppendBigEndian32(header, static_cast<uint32_t>(rgba.width()));
    AppendBigEndian32(header, static_cast<uint32_t>(rgba.height()));
    header.append(static_cast<char>(kBitDepth));
    header.append(static_cast<char>(kColourTypeRgba));
    header.append(3, '\0');  // deflate compression, adaptive filtering method, no interlace

    // The length is given because the array also holds a closing NUL.
    QByteArray out(kSignature, 8);
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", packed);
    AppendChunk(out, "IEND", {});
    return out;
}

}  // namespace velmora

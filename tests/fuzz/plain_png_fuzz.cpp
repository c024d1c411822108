// The plain PNG decoder against Qt's reader. The input becomes a valid PNG of the plain kind:
// its first byte gives the width (1 to 40), the second the height (1 to 40), the third the kind
// (bit 0: RGBA rather than RGB; bit 1: the rows padded or cut to exactly the bytes the header
// needs, each filter type made one of the five), and the rest are the filtered rows, deflated
// into one IDAT chunk. Every chunk's check value matches, so the mutations reach the inflate and
// the row steps, which a mutated PNG file seldom gets past its check values to. The program's
// picture must be Qt's reader's, converted to the drawing format, pixel for pixel; or both fail.
#include <QBuffer>
#include <QImageReader>
#include <QtGlobal>

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "imaging/image.h"

namespace {

void AppendBigEndian32(QByteArray& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xff));
}

void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    AppendBigEndian32(out, uint32_t(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    AppendBigEndian32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                          uInt(typed.size()))));
}

QByteArray Deflated(const QByteArray& data) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 1);
    out.resize(qsizetype(size));
    return out;
}

QImage QtDecode(const QByteArray& png) {
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage picture;
    if (!reader.read(&picture)) return {};
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoders' warnings about broken input would drown the fuzzer's own output.
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)previous;
    if (size < 3) return 0;
    const int width = 1 + data[0] % 40;
    const int height = 1 + data[1] % 40;
    const bool alpha = (data[2] & 1) != 0;
    const bool exact = (data[2] & 2) != 0;
    QByteArray rows(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    if (exact) {
        const qsizetype stride = 1 + qsizetype(width) * (alpha ? 4 : 3);
        rows = rows.leftJustified(stride * height, '\0', true);
        for (qsizetype at = 0; at < rows.size(); at += stride)
            rows[at] = char(uint8_t(rows[at]) % 5);
    }
    QByteArray header;
    AppendBigEndian32(header, uint32_t(width));
    AppendBigEndian32(header, uint32_t(height));
    header += QByteArray(alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", Deflated(rows));
    AppendChunk(png, "IEND", {});

    const velmora::Image image = velmora::DecodeImageBytes(png);
    const QImage expected = QtDecode(png);
    if (image.HasPicture() != !expected.isNull()) std::abort();
    if (expected.isNull()) return 0;
    const QImage& picture = image.Picture();
    if (picture.size() != expected.size() || picture.format() != expected.format()) std::abort();
    for (int y = 0; y < expected.height(); ++y) {
        if (std::memcmp(picture.constScanLine(y), expected.constScanLine(y),
                        size_t(expected.width()) * 4) != 0) {
            std::abort();
        }
    }
    return 0;
}

/*
 * Builds the picture bytes that tests feed to a decoder, some sound and some broken at one chosen
 * spot. Sound pictures are painted and encoded through Qt or assembled field by field; the JPEG
 * and PNG damage helpers then take finished bytes and return an altered copy. PNGs are put
 * together from chunks whose pixel data zlib deflates, so a header can state a huge size while the
 * file stays small. The builders keep no state between calls, and equal arguments give equal
 * pixels or headers. Writing bytes to disk is a separate step of the fixture.
 */
#include "picture_fixtures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/zip_writer.h"

namespace velmora::test {

// A failed write is recorded with EXPECT, not ASSERT, because ASSERT needs a function returning
// void. The path comes back either way, so the call can stand inside an initializer such as a
// table of cases.
QString PictureFilesTest::Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.File(name);
    EXPECT_TRUE(WriteFileBytes(path, bytes)) << path.toStdString();
    return path;
}

namespace {

void AppendBigEndian32(QByteArray& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xFF));
}

// Low byte first, and bits above the requested count are dropped: 40 in 2 bytes gives 28 00 in
// hex.
void AppendLittleEndian(QByteArray& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

// A zlib stream of `height` all-zero rows of `rowBytes` each (filter byte included), deflated
// row by row so the raw rows never exist in memory at once.
QByteArray DeflateZeroRows(int rowBytes, int height) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    std::vector<Bytef> row(size_t(rowBytes), 0);
    std::vector<Bytef> chunk(1 << 16);
    QByteArray out;
    // One turn more than there are rows: the last supplies no input and passes Z_FINISH, which
    // flushes what deflate still holds and ends the stream.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        // deflate advances next_in as it consumes, so it is set back to the same zero row each
        // time.
        stream.next_in = row.data();
        stream.avail_in = last ? 0 : uInt(rowBytes);
        // A completely filled chunk may mean more output is waiting, so deflate runs again until
        // it leaves room.
        do {
            stream.next_out = chunk.data();
            stream.avail_out = uInt(chunk.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(reinterpret_cast<const char*>(chunk.data()),
                       qsizetype(chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

// The length counts the data alone, while the CRC covers type and data. An empty chunk such as
// IEND therefore has length 0 but still a CRC over its four type bytes.
void AppendPngChunk(QByteArray& out, const char* type, const QByteArray& data) {
    AppendBigEndian32(out, uint32_t(data.size()));
    QByteArray typed(type, 4);
    typed += data;
    out += typed;
    AppendBigEndian32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                          uInt(typed.size()))));
}

QImage QuadrantPicture() {
    QImage picture(64, 32, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 32, 16, kQuadRed);
    painter.fillRect(32, 0, 32, 16, kQuadGreen);
    painter.fillRect(0, 16, 32, 16, kQuadBlue);
    painter.fillRect(32, 16, 32, 16, kQuadYellow);
    return picture;
}

QImage DetailedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A repeatable texture from -11 to 11 over the colour gradients. At (0, 0) it is -11,
            // giving red 49, green 79 and blue 149.
            const int texture = ((x * 7919 + y * 104729) % 23) - 11;
            picture.setPixel(x, y,
                             qRgb(std::clamp(60 + x * 150 / width + texture, 0, 255),
                                  std::clamp(90 + y * 120 / height + texture, 0, 255),
                                  std::clamp(160 - x * 80 / width + texture, 0, 255)));
        }
    }
    // The shapes sit at fixed positions and are clipped by smaller pictures. At 64 x 48 none
    // shows, as the first ellipse starts at about y = 66; all of them need roughly 576 x 391.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor::fromHsv(i * 30, 200, 120 + i * 10));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(40 + i * 45, 80 + (i % 4) * 70), 18 + i * 2, 14 + i);
    }
    painter.setPen(QPen(Qt::white, 1));
    for (int i = 0; i < 20; ++i) painter.drawLine(20 + i * 28, 330, 40 + i * 28, 390);
    return picture;
}

// A negative quality keeps the writer's default. A failed write returns an empty array, dropping
// whatever was already encoded.
QByteArray EncodeWithQt(const QImage& picture, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(picture)) return {};
    return bytes;
}

// After the two marker bytes and two length bytes comes the sample precision, hence offset 4. Only
// a baseline frame (FF C0) is looked for; without one the check fails and the bytes return
// unchanged.
QByteArray JpegWithPrecision(QByteArray jpeg, int bits) {
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    EXPECT_GT(frame, 0) << "no baseline frame header";
    if (frame > 0) jpeg[frame + 4] = static_cast<char>(bits);
    return jpeg;
}

// Offset 6 skips marker, length, component count and first component id, reaching that component's
// table selectors. 0x33 picks DC table 3 and AC table 3, which a baseline file using tables 0 and
// 1 does not define. The frame header stays intact, so the size can still be read.
QByteArray JpegWithUndefinedTables(QByteArray jpeg) {
    const qsizetype scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
    EXPECT_GT(scan, 0) << "no scan header";
    if (scan > 0) jpeg[scan + 6] = static_cast<char>(0x33);
    return jpeg;
}

QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation, bool inSecondDirectory) {
    // TIFF structure in big-endian order: header, one IFD with the orientation tag (0x0112,
    // type SHORT, count 1), no next IFD; or before it an IFD with only a maker (0x010F, ASCII,
    // "ab") whose next IFD it is.
    QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08", 8);
    if (inSecondDirectory) {
        // The literal is split before "ab" because a and b are hex digits and would be taken into
        // the \x03 escape. The explicit lengths keep the embedded zero bytes.
        tiff += QByteArray(
            "\x00\x01\x01\x0F\x00\x02\x00\x00\x00\x03"
            "ab\x00\x00",
            14);
        // 8 header bytes, 2 for the entry count, 12 for the entry and 4 for this offset make 26.
        tiff += QByteArray("\x00\x00\x00\x1A", 4);  // the next IFD, at 26
    }
    tiff += QByteArray("\x00\x01", 2);
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8);
    // A SHORT sits at the front of the four-byte value field, so its two bytes come first and two
    // bytes of padding follow.
    tiff += char(0);
    tiff += char(orientation);
    tiff += QByteArray(2, '\0');
    tiff += QByteArray(4, '\0');
    QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The segment length counts its own two bytes but not the marker. With one directory the
    // payload is 6 + 26 = 32 bytes, so 34 is written.
    const int length = int(payload.size()) + 2;
    segment += char((length >> 8) & 0xFF);
    segment += char(length & 0xFF);
    segment += payload;
    // The segment goes right after the two-byte start-of-image marker, ahead of all other
    // segments.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Each row is a filter byte plus three bytes per pixel. At 20000 x 20000 without pixels, one row
// of 60001 bytes is deflated instead of about 1.2 GB.
QByteArray PngOfSize(int width, int height, bool withPixels) {
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    AppendBigEndian32(header, uint32_t(width));
    AppendBigEndian32(header, uint32_t(height));
    header +=
        QByteArray("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    AppendPngChunk(png, "IHDR", header);
    // Without pixels: only the first rows, so the picture is cut short after its header.
    AppendPngChunk(png, "IDAT", DeflateZeroRows(1 + 3 * width, withPixels ? height : 1));
    AppendPngChunk(png, "IEND", {});
    return png;
}

QByteArray MonoBmpOfSize(int width, int height, int rowsStored) {
    // BMP rows are padded to four bytes: a width of 33 bits takes 8 bytes.
    const int stride = ((width + 31) / 32) * 4;
    const uint32_t pixelBytes = uint32_t(stride) * uint32_t(std::abs(height));
    const uint32_t offset = 14 + 40 + 8;
    QByteArray bmp("BM", 2);
    AppendLittleEndian(bmp, offset + pixelBytes, 4);
    AppendLittleEndian(bmp, 0, 4);
    AppendLittleEndian(bmp, offset, 4);
    AppendLittleEndian(bmp, 40, 4);
    AppendLittleEndian(bmp, uint32_t(width), 4);
    // A negative height, which marks rows stored top to bottom, is written as its two's
    // complement; sizes use its absolute value.
    AppendLittleEndian(bmp, uint32_t(height), 4);
    AppendLittleEndian(bmp, 1, 2);  // planes
    AppendLittleEndian(bmp, 1, 2);  // bits per pixel
    AppendLittleEndian(bmp, 0, 4);  // no compression
    AppendLittleEndian(bmp, pixelBytes, 4);
    AppendLittleEndian(bmp, 2835, 4);
    AppendLittleEndian(bmp, 2835, 4);
    AppendLittleEndian(bmp, 2, 4);  // palette entries
    AppendLittleEndian(bmp, 0, 4);
    AppendLittleEndian(bmp, 0x00000000, 4);  // black
    AppendLittleEndian(bmp, 0x00FFFFFF, 4);  // white
    // Negative rowsStored means all rows. A smaller count leaves the file shorter than its header
    // states. Zero bits select the first palette entry, so the pixels are black.
    const int rows = rowsStored < 0 ? std::abs(height) : rowsStored;
    bmp += QByteArray(qsizetype(stride) * rows, '\0');
    return bmp;
}

QByteArray WithPngChunkClaiming(const QByteArray& png, uint32_t claimedLength) {
    constexpr qsizetype kAfterHeader = 8 + 12 + 13;  // signature and IHDR chunk
    QByteArray chunk;
    AppendBigEndian32(chunk, claimedLength);
    // Four type bytes and ten of data, with no CRC: the chunk that followed IHDR comes next, and a
    // large claimed length runs over it and past the end.
    chunk += QByteArray("tEXtnote\0short", 14);
    return png.left(kAfterHeader) + chunk + png.mid(kAfterHeader);
}

QByteArray TinyGif() {
    QByteArray gif("GIF89a", 6);
    gif += QByteArray("\x02\x00\x02\x00\xF1\x00\x00", 7);  // 2 x 2, global table of 4 colours
    // Red, green, blue and white, so pixels 0 to 3 read red, green on the top row and blue, white
    // below.
    gif += QByteArray("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF", 12);
    gif += QByteArray("\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00", 10);  // image descriptor
    // LZW, minimum code size 2: clear, 0, 1, 2, 3, end (3, 3, 3, 3, 4, 4 bits, LSB first).
    gif += QByteArray("\x02\x03\x44\x34\x05\x00", 6);
    gif += char(0x3B);
    return gif;
}

// Each channel is compared separately and the tolerance is inclusive; alpha is ignored.
bool Near(const QColor& actual, const QColor& expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

}  // namespace velmora::test

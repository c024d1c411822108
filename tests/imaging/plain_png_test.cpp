// The plain PNG decoder (png_plain.h) against Qt's own reader: every PNG it takes decodes to the
// very picture Qt's reader and the conversion to the drawing format give, every other kind is
// left to Qt's reader, a damaged PNG fails as it did, and the bounds refuse what they refused.
#include "imaging/image.h"
#include "imaging/png_plain.h"
#include "picture_fixtures.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>
#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmora {
namespace {

// A picture as PNG rows hold it: RGBA or RGB bytes, row after row.
struct Pixels {
    int width = 0;
    int height = 0;
    bool alpha = true;
    std::vector<uint8_t> bytes;
    int PixelBytes() const { return alpha ? 4 : 3; }
    size_t RowBytes() const { return size_t(width) * PixelBytes(); }
};

// Colours that vary in every channel, and alpha from 0 in the first row to 255 in the last; at
// 256 x 256 every red value meets every alpha value.
Pixels VariedPixels(int width, int height, bool alpha) {
    Pixels pixels{width, height, alpha, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.bytes.push_back(uint8_t(x));
            pixels.bytes.push_back(uint8_t(255 - x * 3));
            pixels.bytes.push_back(uint8_t(x * 37 + y * 11));
            if (alpha) pixels.bytes.push_back(uint8_t(height > 1 ? y * 255 / (height - 1) : 0));
        }
    }
    return pixels;
}

int PaethPredictor(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// One row filtered with the given type, its filter byte first.
QByteArray FilterRow(const uint8_t* row, const uint8_t* above, size_t bytes, int pixelBytes,
                     uint8_t type) {
    QByteArray out(1, char(type));
    for (size_t i = 0; i < bytes; ++i) {
        const int a = i >= size_t(pixelBytes) ? row[i - pixelBytes] : 0;
        const int b = above ? above[i] : 0;
        const int c = above && i >= size_t(pixelBytes) ? above[i - pixelBytes] : 0;
        const int predictor = type == 1   ? a
                              : type == 2 ? b
                              : type == 3 ? (a + b) / 2
                              : type == 4 ? PaethPredictor(a, b, c)
                                          : 0;
        out.append(char(uint8_t(row[i] - predictor)));
    }
    return out;
}

// The rows filtered in turn with each of the five filter types.
QByteArray FilteredRows(const Pixels& pixels) {
    QByteArray rows;
    for (int y = 0; y < pixels.height; ++y) {
        const uint8_t* row = pixels.bytes.data() + y * pixels.RowBytes();
        rows += FilterRow(row, y > 0 ? row - pixels.RowBytes() : nullptr, pixels.RowBytes(),
                          pixels.PixelBytes(), uint8_t(y % 5));
    }
    return rows;
}

QByteArray Compressed(const QByteArray& data) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), 6);
    out.resize(qsizetype(size));
    return out;
}

QByteArray BigEndian32(uint32_t value) {
    QByteArray out;
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xff));
    return out;
}

QByteArray Header(const Pixels& pixels, bool interlaced = false) {
    return BigEndian32(uint32_t(pixels.width)) + BigEndian32(uint32_t(pixels.height)) + char(8) +
           char(pixels.alpha ? 6 : 2) + char(0) + char(0) + char(interlaced ? 1 : 0);
}

// A PNG of the given zlib stream: the header, the chunks given (already framed), the stream in
// `pieces` IDAT chunks (the first of them empty when there are more than one), the end.
QByteArray Png(const QByteArray& header, const QByteArray& stream, const QByteArray& chunks = {},
               int pieces = 1) {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    test::AppendPngChunk(png, "IHDR", header);
    png += chunks;
    if (pieces > 1) test::AppendPngChunk(png, "IDAT", {});
    const qsizetype piece = (stream.size() + pieces - 1) / pieces;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        test::AppendPngChunk(png, "IDAT", stream.mid(at, piece));
    }
    test::AppendPngChunk(png, "IEND", {});
    return png;
}

QByteArray PlainPng(const Pixels& pixels, const QByteArray& chunks = {}, int pieces = 1) {
    return Png(Header(pixels), Compressed(FilteredRows(pixels)), chunks, pieces);
}

QByteArray Chunk(const char* type, const QByteArray& data) {
    QByteArray chunk;
    test::AppendPngChunk(chunk, type, data);
    return chunk;
}

QByteArray PhysicalSize(uint32_t x, uint32_t y, uint8_t unit) {
    return Chunk("pHYs", BigEndian32(x) + BigEndian32(y) + char(unit));
}

// The same pixels stored interlaced: the seven passes of Adam7, each row unfiltered.
QByteArray InterlacedPng(const Pixels& pixels) {
    struct Pass {
        int x0, y0, dx, dy;
    };
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray rows;
    for (const Pass& pass : kPasses) {
        if (pass.x0 >= pixels.width) continue;
        for (int y = pass.y0; y < pixels.height; y += pass.dy) {
            rows += char(0);
            for (int x = pass.x0; x < pixels.width; x += pass.dx) {
                const auto* pixel = reinterpret_cast<const char*>(
                    pixels.bytes.data() + y * pixels.RowBytes() + x * pixels.PixelBytes());
                rows.append(pixel, pixels.PixelBytes());
            }
        }
    }
    return Png(Header(pixels, true), Compressed(rows));
}

QByteArray IccChunk(const QColorSpace& space) {
    return Chunk("iCCP", QByteArray("profile\0\0", 9) + Compressed(space.iccProfile()));
}

QImage QtImage(QImage::Format format) {
    QImage picture(13, 7, format);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixelColor(x, y, QColor(x * 19, 255 - y * 30, (x * y * 7) % 256, 40 * y));
        }
    }
    return picture;
}

QImage QtIndexed() {
    QImage picture(9, 5, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(255, 0, 0), qRgba(0, 255, 0, 128), qRgb(0, 0, 255)});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, uint((x + y) % 3));
    }
    return picture;
}

// Qt's own decode of the bytes as the program took it before the plain decoder: the reader's
// picture, converted to sRGB when it names another colour space, then to the drawing format.
QImage QtDecode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage picture;
    if (!reader.read(&picture)) return {};
    const QColorSpace space = picture.colorSpace();
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb)) {
        picture.convertToColorSpace(QColorSpace::SRgb);
    }
    if (picture.format() != QImage::Format_RGB32 &&
        picture.format() != QImage::Format_ARGB32_Premultiplied) {
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
    }
    return picture;
}

// The decoded picture is Qt's in every pixel and in what else Qt's reader sets on it; or both
// decodes fail.
void ExpectQtsPicture(const Image& image, const QByteArray& bytes) {
    const QImage expected = QtDecode(bytes);
    ASSERT_EQ(image.HasPicture(), !expected.isNull());
    if (expected.isNull()) return;
    const QImage& picture = image.Picture();
    ASSERT_EQ(picture.size(), expected.size());
    ASSERT_EQ(picture.format(), expected.format());
    EXPECT_EQ(picture.dotsPerMeterX(), expected.dotsPerMeterX());
    EXPECT_EQ(picture.dotsPerMeterY(), expected.dotsPerMeterY());
    EXPECT_EQ(picture.colorSpace(), expected.colorSpace());
    EXPECT_EQ(picture.textKeys(), expected.textKeys());
    EXPECT_EQ(picture.offset(), expected.offset());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* got = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto [gotAt, wantAt] = std::mismatch(got, got + picture.width(), want);
        ASSERT_EQ(gotAt, got + picture.width()) << "pixel " << (gotAt - got) << ", " << y << ": "
                                                << std::hex << *gotAt << " not " << *wantAt;
    }
}

struct KindCase {
    const char* what;
    QByteArray bytes;
    bool plain;  // taken by the plain decoder
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.what;
}

std::vector<KindCase> KindCases() {
    const Pixels rgba = VariedPixels(37, 23, true);
    const Pixels rgb = VariedPixels(37, 23, false);
    const QByteArray gamma = Chunk("gAMA", BigEndian32(45455));
    return {
        {"RGBA, every alpha with every red", PlainPng(VariedPixels(256, 256, true)), true},
        {"RGBA of an odd width", PlainPng(rgba), true},
        {"RGBA one pixel wide", PlainPng(VariedPixels(1, 6, true)), true},
        {"RGBA three pixels wide", PlainPng(VariedPixels(3, 6, true)), true},
        {"RGB", PlainPng(rgb), true},
        {"RGB one pixel wide", PlainPng(VariedPixels(1, 6, false)), true},
        {"image data in several chunks, one empty", PlainPng(rgba, {}, 4), true},
        {"pixels per metre", PlainPng(rgba, PhysicalSize(5000, 7000, 1)), true},
        {"pixels in no unit", PlainPng(rgb, PhysicalSize(3, 2, 0)), true},
        {"written by Qt, RGBA", test::EncodeWithQt(QtImage(QImage::Format_ARGB32), "png"), true},
        {"written by Qt, RGB", test::EncodeWithQt(QtImage(QImage::Format_RGB32), "png"), true},
        {"palette", test::EncodeWithQt(QtIndexed(), "png"), false},
        {"grey", test::EncodeWithQt(QtImage(QImage::Format_Grayscale8), "png"), false},
        {"16 bits a channel", test::EncodeWithQt(QtImage(QImage::Format_RGBA64), "png"), false},
        {"interlaced", InterlacedPng(rgba), false},
        {"gamma", PlainPng(rgba, gamma), false},
        {"gamma and primaries",
         PlainPng(rgb, gamma + Chunk("cHRM", BigEndian32(31270) + BigEndian32(32900) +
                                                 BigEndian32(64000) + BigEndian32(33000) +
                                                 BigEndian32(30000) + BigEndian32(60000) +
                                                 BigEndian32(15000) + BigEndian32(6000))),
         false},
        {"colour profile", PlainPng(rgba, IccChunk(QColorSpace(QColorSpace::AdobeRgb))), false},
        {"sRGB chunk", PlainPng(rgba, Chunk("sRGB", QByteArray(1, '\0'))), false},
        {"transparent colour", PlainPng(rgb, Chunk("tRNS", QByteArray(6, '\0'))), false},
        {"text", PlainPng(rgba, Chunk("tEXt", QByteArray("Title\0Oak", 9))), false},
        {"offset", PlainPng(rgba, Chunk("oFFs", BigEndian32(3) + BigEndian32(4) + char(0))), false},
        {"pixels per metre twice",
         PlainPng(rgba, PhysicalSize(5000, 7000, 1) + PhysicalSize(100, 100, 1)), false},
        {"a chunk between image data and end",
         PlainPng(rgba).insert(PlainPng(rgba).size() - 12, Chunk("tEXt", QByteArray("a\0b", 3))),
         false},
    };
}

class PngKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(PngKind, DecodesToQtsPicture) {
    const KindCase& c = GetParam();
    EXPECT_EQ(ReadPlainPng(c.bytes).has_value(), c.plain);
    ExpectQtsPicture(DecodeImageBytes(c.bytes), c.bytes);
    test::TempInstallDir dir;
    const QString path = dir.File("picture.img");
    ASSERT_TRUE(test::WriteFileBytes(path, c.bytes));
    ExpectQtsPicture(DecodeImageFile(path), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngKind, ::testing::ValuesIn(KindCases()), [](const auto& info) {
    std::string name;
    for (const char* at = info.param.what; *at; ++at) {
        if (std::isalnum(static_cast<unsigned char>(*at))) name += *at;
    }
    return name;
});

// The test's own filtering is right: Qt's reader gives back the pixels it filtered.
TEST(PlainPng, TheFixturesRowsReadBackAsMade) {
    const Pixels pixels = VariedPixels(37, 23, true);
    QImage read;
    ASSERT_TRUE(read.loadFromData(PlainPng(pixels), "png"));
    read.convertTo(QImage::Format_RGBA8888);
    for (int y = 0; y < pixels.height; ++y) {
        ASSERT_EQ(std::memcmp(read.constScanLine(y), pixels.bytes.data() + y * pixels.RowBytes(),
                              pixels.RowBytes()),
                  0)
            << "row " << y;
    }
}

// A damaged plain PNG fails as Qt's reader failed on it; where Qt's reader still gives a
// picture (it lets some faults pass with a warning), the decode gives that picture.
TEST(PlainPng, DamageFailsAsBefore) {
    const Pixels pixels = VariedPixels(9, 6, true);
    const QByteArray rows = FilteredRows(pixels);
    const QByteArray header = Header(pixels);
    QByteArray flipped = PlainPng(pixels);
    flipped[flipped.size() - 20] = char(flipped[flipped.size() - 20] ^ 0x10);
    QByteArray unknownFilter = rows;
    unknownFilter[2 * qsizetype(pixels.RowBytes() + 1)] = char(7);
    QByteArray wrongChecksum = Compressed(rows);
    wrongChecksum[wrongChecksum.size() - 1] = char(wrongChecksum[wrongChecksum.size() - 1] ^ 1);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool fails;  // false: whatever Qt's reader made of it
    };
    const Case cases[] = {
        {"a byte of image data changed", flipped, true},
        {"an unknown filter type", Png(header, Compressed(unknownFilter)), true},
        {"a row short", Png(header, Compressed(rows.chopped(qsizetype(pixels.RowBytes()) + 1))),
         true},
        {"not a zlib stream", Png(header, rows), true},
        {"a row too many",
         Png(header, Compressed(rows + rows.left(qsizetype(pixels.RowBytes()) + 1))), false},
        {"bytes after the zlib stream", Png(header, Compressed(rows) + "tail"), false},
        {"the zlib checksum wrong", Png(header, wrongChecksum), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image image = DecodeImageBytes(c.bytes);
        if (c.fails) {
            EXPECT_FALSE(image.HasPicture());
            EXPECT_FALSE(image.IsNone());
        }
        ExpectQtsPicture(image, c.bytes);
    }
}

// Cut short anywhere, a plain PNG decodes as Qt's reader decoded it: almost always not at all.
TEST(PlainPng, CutShortAnywhereDecodesAsBefore) {
    const QByteArray png = PlainPng(VariedPixels(9, 6, true), PhysicalSize(3780, 3780, 1), 3);
    for (qsizetype length = 0; length < png.size(); ++length) {
        SCOPED_TRACE(length);
        const QByteArray cut = png.left(length);
        ExpectQtsPicture(DecodeImageBytes(cut), cut);
    }
}

// The bounds hold for the plain decoder as for Qt's reader: sides, pixels, bytes and the exact
// size; a header claiming more than the bound is refused though its image data would not fill
// even one picture row of that size.
TEST(PlainPng, BoundsRefuseWhatLiesBeyondThem) {
    const QByteArray square = PlainPng(VariedPixels(100, 100, true));
    Pixels huge = VariedPixels(20000, 1, true);
    const QByteArray hugeClaim =
        Png(BigEndian32(20000) + BigEndian32(20000) + QByteArray("\x08\x06\x00\x00\x00", 5),
            Compressed(FilteredRows(huge)));
    const test::BoundCase cases[] = {
        {"at every limit",
         square,
         {.maxSide = 100, .maxPixels = 100 * 100, .maxBytes = square.size()},
         true},
        {"a side over", square, {.maxSide = 99}, false},
        {"more pixels", square, {.maxPixels = 100 * 99}, false},
        {"more bytes", square, {.maxBytes = square.size() - 1}, false},
        {"the exact size", square, {.exactSize = QSize(100, 100)}, true},
        {"another exact size", square, {.exactSize = QSize(100, 99)}, false},
        {"400 megapixels claimed", hugeClaim, {}, false},
    };
    for (const test::BoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ReadPlainPng(c.bytes).has_value());
        const Image image = DecodeImageBytes(c.bytes, c.bound);
        EXPECT_EQ(image.HasPicture(), c.decodes);
        EXPECT_FALSE(image.IsNone());
    }
}

}  // namespace
}  // namespace velmora

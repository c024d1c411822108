#include "imaging/image.h"
#include "picture_fixtures.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace velmora {
namespace {

using test::kQuadBlue;
using test::kQuadGreen;
using test::kQuadRed;
using test::kQuadYellow;

struct Corners {
    QColor topLeft, topRight, bottomLeft, bottomRight;
};

void ExpectCorners(const Image& image, const Corners& expected) {
    ASSERT_TRUE(image.HasPicture());
    const QImage& p = image.Picture();
    const int right = p.width() - 4, bottom = p.height() - 4;
    EXPECT_TRUE(test::Near(p.pixelColor(3, 3), expected.topLeft))
        << p.pixelColor(3, 3).name().toStdString();
    EXPECT_TRUE(test::Near(p.pixelColor(right, 3), expected.topRight));
    EXPECT_TRUE(test::Near(p.pixelColor(3, bottom), expected.bottomLeft));
    EXPECT_TRUE(test::Near(p.pixelColor(right, bottom), expected.bottomRight));
}

// Every format the program accepts decodes from its content, whatever the file is called.
class DecodeFormat : public ::testing::TestWithParam<const char*> {};

TEST_P(DecodeFormat, DecodesPictureByContent) {
    const QByteArray bytes = test::EncodeWithQt(test::QuadrantPicture(), GetParam(), 95);
    ASSERT_FALSE(bytes.isEmpty()) << "Qt cannot write " << GetParam();
    test::TempInstallDir dir;
    const QString path = dir.File("picture.img");  // no telling suffix
    ASSERT_TRUE(test::WriteFileBytes(path, bytes));

    const Image fromFile = DecodeImageFile(path);
    ASSERT_TRUE(fromFile.HasPicture());
    EXPECT_EQ(fromFile.Width(), 64);
    EXPECT_EQ(fromFile.Height(), 32);
    EXPECT_EQ(fromFile.Picture().format(), QImage::Format_RGB32);
    ExpectCorners(fromFile, {kQuadRed, kQuadGreen, kQuadBlue, kQuadYellow});
    ExpectCorners(DecodeImageBytes(bytes), {kQuadRed, kQuadGreen, kQuadBlue, kQuadYellow});
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeFormat,
                         ::testing::Values("jpeg", "png", "bmp", "tiff", "webp"));

// Qt reads more formats than the program opens; those are refused rather than guessed at.
TEST(Decode, OtherFormatsAreRefused) {
    for (const char* format : {"ico", "ppm", "xpm", "wbmp"}) {
        const QByteArray bytes = test::EncodeWithQt(test::QuadrantPicture(), format);
        ASSERT_FALSE(bytes.isEmpty()) << "Qt cannot write " << format;
        QImage plain;
        ASSERT_TRUE(plain.loadFromData(bytes)) << format;
        EXPECT_FALSE(DecodeImageBytes(bytes).HasPicture()) << format;
    }
}

TEST(Decode, Gif) {
    const Image image = DecodeImageBytes(test::TinyGif());
    ASSERT_TRUE(image.HasPicture());
    ASSERT_EQ(image.Width(), 2);
    ASSERT_EQ(image.Height(), 2);
    EXPECT_EQ(image.Picture().pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.Picture().pixelColor(1, 0), QColor(0, 255, 0));
    EXPECT_EQ(image.Picture().pixelColor(0, 1), QColor(0, 0, 255));
    EXPECT_EQ(image.Picture().pixelColor(1, 1), QColor(255, 255, 255));
}

TEST(Decode, TransparencyIsKeptPremultiplied) {
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0, 128));
    const Image image = DecodeImageBytes(test::EncodeWithQt(picture, "png"));
    ASSERT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Picture().format(), QImage::Format_ARGB32_Premultiplied);
    const QColor colour = image.Picture().pixelColor(4, 4);
    EXPECT_EQ(colour.alpha(), 128);
    EXPECT_NEAR(colour.red(), 255, 2);
}

TEST(Decode, FailuresGiveImageWithoutPicture) {
    test::TempInstallDir dir;
    const QString garbage = dir.File("garbage.jpg");
    ASSERT_TRUE(test::WriteFileBytes(garbage, "this is not a picture at all"));
    const QByteArray jpeg = test::EncodeWithQt(test::QuadrantPicture(), "jpeg");
    const QString truncated = dir.File("truncated.jpg");
    ASSERT_TRUE(test::WriteFileBytes(truncated, jpeg.left(20)));
    // A named pipe nobody writes to: refused rather than waited on.
    const QString pipe = dir.File("pipe.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    for (const Image& image :
         {DecodeImageFile(dir.File("missing.png")), DecodeImageFile(garbage),
          DecodeImageFile(truncated), DecodeImageFile(dir.Path()), DecodeImageFile(pipe),
          DecodeImageBytes({}), DecodeImageBytes("GIF89a")}) {
        EXPECT_FALSE(image.HasPicture());
        EXPECT_FALSE(image.IsNone());
    }
}

// EXIF orientation: the stored quadrant picture is shown upright, mirrored where the tag says.
struct OrientationCase {
    int orientation;
    int width, height;
    Corners corners;
};

class ExifOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(ExifOrientation, GivesUprightPixels) {
    const OrientationCase& c = GetParam();
    const QByteArray jpeg = test::WithExifOrientation(
        test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95), c.orientation);
    const Image image = DecodeImageBytes(jpeg);
    ASSERT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Width(), c.width);
    EXPECT_EQ(image.Height(), c.height);
    ExpectCorners(image, c.corners);
}

INSTANTIATE_TEST_SUITE_P(
    AllEight, ExifOrientation,
    ::testing::Values(OrientationCase{1, 64, 32, {kQuadRed, kQuadGreen, kQuadBlue, kQuadYellow}},
                      OrientationCase{2, 64, 32, {kQuadGreen, kQuadRed, kQuadYellow, kQuadBlue}},
                      OrientationCase{3, 64, 32, {kQuadYellow, kQuadBlue, kQuadGreen, kQuadRed}},
                      OrientationCase{4, 64, 32, {kQuadBlue, kQuadYellow, kQuadRed, kQuadGreen}},
                      OrientationCase{5, 32, 64, {kQuadRed, kQuadBlue, kQuadGreen, kQuadYellow}},
                      OrientationCase{6, 32, 64, {kQuadBlue, kQuadRed, kQuadYellow, kQuadGreen}},
                      OrientationCase{7, 32, 64, {kQuadYellow, kQuadGreen, kQuadBlue, kQuadRed}},
                      OrientationCase{8, 32, 64, {kQuadGreen, kQuadYellow, kQuadRed, kQuadBlue}}));

// Size limits: a header claiming too large a picture is refused from its size alone.
struct OversizeCase {
    const char* name;
    QByteArray bytes;
};

class OversizeHeader : public ::testing::TestWithParam<OversizeCase> {};

TEST_P(OversizeHeader, IsRefused) {
    QByteArray bytes = GetParam().bytes;
    QBuffer buffer(&bytes);
    QImageReader header(&buffer);
    ASSERT_TRUE(header.size().isValid()) << "the fixture's header must state its size";
    EXPECT_FALSE(DecodeImageBytes(GetParam().bytes).HasPicture());
}

INSTANTIATE_TEST_SUITE_P(
    Claims, OversizeHeader,
    ::testing::Values(OversizeCase{"Png40000Square", test::PngOfSize(40000, 40000, false)},
                      OversizeCase{"Png20000Square", test::PngOfSize(20000, 20000, false)},
                      OversizeCase{"Bmp108Megapixels", test::MonoBmpOfSize(12000, 9000, 1)},
                      OversizeCase{"PngSideOver", test::PngOfSize(30001, 1, false)}),
    [](const auto& info) { return std::string(info.param.name); });

// These pictures are complete and small in memory, so Qt alone decodes them: the refusal is
// the size limit's own.
TEST(Decode, RefusesCompletePicturesOverTheLimits) {
    const QByteArray wide = test::MonoBmpOfSize(30001, 8);
    const QByteArray many = test::MonoBmpOfSize(10001, 10000);  // 100.01 megapixels
    for (const QByteArray& bytes : {wide, many}) {
        QImage plain;
        ASSERT_TRUE(plain.loadFromData(bytes));
        EXPECT_FALSE(DecodeImageBytes(bytes).HasPicture());
    }
    const Image atSide = DecodeImageBytes(test::MonoBmpOfSize(30000, 8));
    EXPECT_EQ(atSide.Width(), 30000);
}

// A caller's bound: sides, pixels and bytes, each refused just past it, from bytes and from a file.
TEST(Decode, CallersBoundRefusesWhatLiesBeyondIt) {
    test::TempInstallDir dir;
    const QByteArray square = test::MonoBmpOfSize(100, 100);
    const PictureBound tight{.maxSide = 100, .maxPixels = 100 * 100, .maxBytes = square.size()};
    const test::BoundCase cases[] = {
        {"at every limit", square, tight, true},
        {"a side over", test::MonoBmpOfSize(101, 10), tight, false},
        {"more pixels", square, {.maxSide = 100, .maxPixels = 100 * 99}, false},
        {"more bytes", square, {.maxBytes = square.size() - 1}, false},
        {"the default bound", test::MonoBmpOfSize(101, 10), {}, true},
        // A BMP stored top down claims a negative height: its magnitude is bound.
        {"top down at every limit", test::MonoBmpOfSize(100, -100), tight, true},
        {"top down a row over", test::MonoBmpOfSize(100, -101), tight, false},
        {"the exact size", square, {.exactSize = QSize(100, 100)}, true},
        {"top down at the exact size",
         test::MonoBmpOfSize(100, -100),
         {.exactSize = QSize(100, 100)},
         true},
        {"smaller than the exact size",
         test::MonoBmpOfSize(99, 100),
         {.exactSize = QSize(100, 100)},
         false},
    };
    for (const test::BoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.File("picture.bmp");
        ASSERT_TRUE(test::WriteFileBytes(path, c.bytes));
        for (const Image& image :
             {DecodeImageBytes(c.bytes, c.bound), DecodeImageFile(path, c.bound)}) {
            EXPECT_EQ(image.HasPicture(), c.decodes);
            EXPECT_FALSE(image.IsNone());
        }
    }
}

// The PNG decoder takes room for a chunk's claimed length before reading it, so a chunk that
// claims more than the bytes there are is refused before decoding; what follows the end chunk
// is never read.
TEST(Decode, PngChunksMustFitTheBytes) {
    test::TempInstallDir dir;
    const QByteArray png = test::PngOfSize(8, 8, true);
    // The inserted chunk's data starts after the signature (8 bytes), the header chunk (25) and
    // its own length and type (8); the rest of the file is all it could hold.
    const auto room = uint32_t(test::WithPngChunkClaiming(png, 0).size() - 41);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"every chunk within the bytes", png, true},
        {"a chunk claiming 2 GB", test::WithPngChunkClaiming(png, 0x7FFFFFF0), false},
        {"a chunk claiming a byte more than the file holds",
         test::WithPngChunkClaiming(png, room + 1), false},
        {"a claim after the end chunk", png + QByteArray("\x7f\xff\xff\xf0tEXt", 8), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.File("picture.png");
        ASSERT_TRUE(test::WriteFileBytes(path, c.bytes));
        for (const Image& image : {DecodeImageBytes(c.bytes), DecodeImageFile(path)}) {
            EXPECT_EQ(image.HasPicture(), c.decodes);
        }
    }
}

// Files up to 16 MiB are read whole and decoded from memory; a larger one is decoded as it is
// read, with the same bound.
TEST(Decode, ALargeFileDecodesAsItIsRead) {
    test::TempInstallDir dir;
    QImage picture(2500, 2500, QImage::Format_RGB32);  // 18.75 MB as a 24-bit BMP
    picture.fill(kQuadGreen);
    const QString path = dir.File("large.bmp");
    ASSERT_TRUE(picture.save(path, "BMP"));
    ASSERT_GT(QFileInfo(path).size(), 16 * 1024 * 1024);
    const Image image = DecodeImageFile(path);
    ASSERT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Width(), 2500);
    EXPECT_EQ(image.Picture().pixelColor(2499, 2499), kQuadGreen);
    EXPECT_FALSE(DecodeImageFile(path, {.maxSide = 2499}).HasPicture());
}

// A 100-megapixel colour photo needs 400 MB decoded, more than Qt allows by default.
TEST(Decode, OpensHundredMegapixels) {
    const Image image = DecodeImageBytes(test::PngOfSize(10000, 10000, true));
    ASSERT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Width(), 10000);
    EXPECT_EQ(image.Height(), 10000);
    EXPECT_EQ(image.Picture().pixelColor(9999, 9999), QColor(0, 0, 0));
}

}  // namespace
}  // namespace velmora

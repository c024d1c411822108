/*
 * Writes pictures through EncodeImage and judges the outcome from the file on disk and from the
 * returned OutputResult. Each test works in its own temporary folder and reads the file back with
 * Qt's reader, DecodeImageFile or ReadAll. The failure tests also pin the wording of the reason,
 * and that a refused or broken-off write leaves the path as it was.
 */
#include "imaging/image.h"
#include "picture_fixtures.h"
#include "support/temp_install_dir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>

namespace velmora {
namespace {

// A file that cannot be opened reads as empty, just like an empty one, so a caller must rule out
// empty before it compares two reads.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture with fine detail, so JPEG quality shows in the file size.
QImage NoisyPicture() {
    QImage picture(128, 128, QImage::Format_RGB32);
    // The fixed seed gives the same noise on each run, which keeps the size comparison repeatable.
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000);
    }
    return picture;
}

struct MimeCase {
    const char* mimeType;
    const char* qtFormat;
};

class EncodeMime : public ::testing::TestWithParam<MimeCase> {};

TEST_P(EncodeMime, WritesThatFormatAndDecodesBack) {
    test::TempInstallDir dir;
    // The suffix names no picture format, so only the MIME type can pick the writer.
    const QString path = dir.File("out.bin");
    ASSERT_TRUE(EncodeImage(Image(test::QuadrantPicture()), path, GetParam().mimeType, 90));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(GetParam().qtFormat));
    const Image back = DecodeImageFile(path);
    ASSERT_TRUE(back.HasPicture());
    EXPECT_EQ(back.Width(), 64);
    // (60, 28) is four pixels in from the right and bottom edges of the 64 x 32 picture, well
    // inside the yellow quadrant; Near leaves room for JPEG's loss.
    EXPECT_TRUE(test::Near(back.Picture().pixelColor(60, 28), test::kQuadYellow));
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.bin"});
}

INSTANTIATE_TEST_SUITE_P(Types, EncodeMime,
                         ::testing::Values(MimeCase{"image/jpeg", "jpeg"},
                                           MimeCase{"image/png", "png"},
                                           MimeCase{"image/bmp", "bmp"}));

TEST(EncodeJpeg, HigherQualityGivesLargerFile) {
    test::TempInstallDir dir;
    const Image picture(NoisyPicture());
    ASSERT_TRUE(EncodeImage(picture, dir.File("low.jpg"), "image/jpeg", 10));
    ASSERT_TRUE(EncodeImage(picture, dir.File("high.jpg"), "image/jpeg", 95));
    const qint64 low = QFile(dir.File("low.jpg")).size();
    const qint64 high = QFile(dir.File("high.jpg")).size();
    EXPECT_GT(low, 0);
    // Asking for more than double, not just more, shows that the quality really reaches the
    // encoder.
    EXPECT_GT(high, low * 2);
}

TEST(Encode, UnknownMimeTypeFailsAndWritesNothing) {
    test::TempInstallDir dir;
    const Image picture(test::QuadrantPicture());
    // The last two entries show that the type is matched with its case and that a bare format name
    // is not taken for a MIME type.
    for (const char* mime : {"image/x-unknown", "", "text/plain", "image/JPEG", "jpeg"}) {
        const OutputResult written = EncodeImage(picture, dir.File("out.img"), mime);
        EXPECT_FALSE(written) << mime;
        EXPECT_EQ(written.reason.toStdString(),
                  "cannot write " + dir.File("out.img").toStdString() +
                      ": no writer for pictures of type \"" + mime + "\"");
    }
    // Null is tried outside the loop because the loop builds a std::string from the type, which a
    // null pointer does not allow.
    EXPECT_FALSE(EncodeImage(picture, dir.File("out.img"), nullptr));
    EXPECT_FALSE(QFile::exists(dir.File("out.img")));
}

TEST(Encode, FailedWriteKeepsThePreviousFile) {
    test::TempInstallDir dir;
    const QString path = dir.File("project.jpg");
    ASSERT_TRUE(EncodeImage(Image(test::QuadrantPicture()), path, "image/jpeg", 90));
    const QByteArray previous = ReadAll(path);
    // Without this, a failed read here and another at the end would compare as equal.
    ASSERT_FALSE(previous.isEmpty());

    // JPEG cannot hold a side over 65500 pixels: the encoder fails part way.
    QImage wide(70000, 1, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    const Image tooWide(wide);
    const OutputResult cutShort = EncodeImage(tooWide, path, "image/jpeg", 90);
    EXPECT_FALSE(cutShort);
    // Only the start of the reason is pinned; the words after the colon may vary.
    EXPECT_TRUE(cutShort.reason.startsWith("cannot write " + path + ": "))
        << cutShort.reason.toStdString();
    EXPECT_EQ(EncodeImage(Image::Failed(), path, "image/png").reason.toStdString(),
              "no picture to write to " + path.toStdString());
    // Two failed writes have gone to this path by now, one during encoding and one with no picture
    // at all, and neither may have touched its bytes.
    EXPECT_EQ(ReadAll(path), previous);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.jpg"});
}

TEST(Encode, MissingFolderFailsWithTheSystemsReason) {
    test::TempInstallDir dir;
    // The folders "no/such" are not made beforehand, and EncodeImage is expected to fail rather
    // than create them.
    const QString path = dir.File("no/such/out.png");
    const OutputResult written = EncodeImage(Image(test::QuadrantPicture()), path, "image/png");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason.toStdString(),
              "cannot write " + path.toStdString() + ": No such file or directory");
    EXPECT_EQ(written.path, path);
}

TEST(Encode, WrittenFileIsThePictureAtItsPath) {
    test::TempInstallDir dir;
    const QString path = dir.File("out.png");
    const OutputResult written = EncodeImage(Image(test::QuadrantPicture()), path, "image/png");
    ASSERT_TRUE(written) << written.reason.toStdString();
    EXPECT_EQ(written.made.toStdString(), "the PNG picture");
    EXPECT_EQ(written.path, path);
}

TEST(Encode, ReplacesAnExistingFile) {
    test::TempInstallDir dir;
    const QString path = dir.File("wall.bmp");
    ASSERT_TRUE(EncodeImage(Image(test::QuadrantPicture()), path, "image/bmp"));
    QImage small(3, 2, QImage::Format_RGB32);
    small.fill(Qt::red);
    // The first file is 64 pixels wide and this one 3, so the width read back tells which picture
    // the path holds.
    ASSERT_TRUE(EncodeImage(Image(small), path, "image/bmp"));
    EXPECT_EQ(DecodeImageFile(path).Width(), 3);
}

}  // namespace
}  // namespace velmora

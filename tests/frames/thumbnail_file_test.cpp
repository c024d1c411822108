// Thumbnail files: only a picture of the thumbnail's own size is read, from bytes and from a file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include "frames/frame_fixtures.h"
#include "frames/pack_list.h"
#include "frames/thumbnail_file.h"
#include "imaging/picture_fixtures.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// A version-5 BMP header claiming 20 x -64758 (top down), followed by PNG bytes: a file a fuzz
// run met while its memory grew.
const QByteArray kTallTopDownBmp = QByteArray::fromBase64(
    "Qk3iAgAAAAAAAIoAAAB8AAAAFAAAAAoD//8BABgAAAAAAFj///////8ADgIAAABAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAP//AP//AP//AIlQTkcNChoKAAD/Qv8A//8A//8A//8AGACKAAAAfAAAABQA////////AA4AAP8AUk0ADUlI"
    "RFIAAAD//wDAAAAA/4A=");

struct ThumbnailCase {
    const char* what;
    QByteArray bytes;
    bool read;
};

class ThumbnailFileBytes : public ::testing::TestWithParam<ThumbnailCase> {};

TEST_P(ThumbnailFileBytes, OnlyTheThumbnailSizeIsRead) {
    const ThumbnailCase& c = GetParam();
    test::TempInstallDir dir;
    const QString path = dir.File("frame.vm0");
    ASSERT_TRUE(test::WriteFileBytes(path, c.bytes));
    for (const Image& thumbnail : {DecodeThumbnailBytes(c.bytes), LoadThumbnailFile(path)}) {
        EXPECT_EQ(thumbnail.HasPicture(), c.read);
        if (c.read) {
            EXPECT_EQ(thumbnail.Width(), kThumbnailWidth);
            EXPECT_EQ(thumbnail.Height(), kThumbnailHeight);
        } else {
            EXPECT_TRUE(thumbnail.IsNone());
        }
    }
}

QByteArray Png(int width, int height) {
    return test::PictureBytes(width, height, Qt::blue);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, ThumbnailFileBytes,
    ::testing::Values(ThumbnailCase{"Png", Png(192, 128), true},
                      ThumbnailCase{"Bmp", test::PictureBytes(192, 128, Qt::blue, "BMP"), true},
                      ThumbnailCase{"Jpeg", test::PictureBytes(192, 128, Qt::blue, "JPEG"), true},
                      ThumbnailCase{"BmpStoredTopDown", test::MonoBmpOfSize(192, -128), true},
                      // Any other size is refused from the header, however small or close.
                      ThumbnailCase{"Smaller", Png(50, 50), false},
                      ThumbnailCase{"OneColumnMore", Png(193, 128), false},
                      ThumbnailCase{"OneRowLess", Png(192, 127), false},
                      ThumbnailCase{"Turned", Png(128, 192), false},
                      ThumbnailCase{"Wide", Png(2000, 10), false},
                      ThumbnailCase{"BmpTopDownOneRowMore", test::MonoBmpOfSize(192, -129), false},
                      ThumbnailCase{"BmpTopDownTall", kTallTopDownBmp, false},
                      ThumbnailCase{"HeaderClaimingHundredMegapixels",
                                    test::PngOfSize(10000, 10000, false), false},
                      // The right size claimed, but the file cannot hold what it says.
                      ThumbnailCase{"ChunkClaimingGigabytes",
                                    test::WithPngChunkClaiming(Png(192, 128), 0x64000026), false},
                      ThumbnailCase{"CutShort", test::PngOfSize(192, 128, false), false},
                      ThumbnailCase{"Empty", QByteArray(), false},
                      ThumbnailCase{"NotAPicture", QByteArray("\x89PNG\r\n\x1a\n garbage"), false},
                      ThumbnailCase{"OverTheFileBound", QByteArray(kMaxThumbnailFileBytes + 1, 'x'),
                                    false}),
    [](const auto& info) { return std::string(info.param.what); });

// A written thumbnail reads back, is readable by everyone, and replaces a link planted at its
// path instead of writing through it; nothing is left beside it.
TEST(ThumbnailFileWrite, ReplacesWhatIsThereAndReadsBack) {
    test::TempInstallDir dir;
    const QString target = dir.File("elsewhere.png");
    ASSERT_TRUE(test::WriteFileBytes(target, "keep"));
    const QString path = dir.File("frame.vm0");
    ASSERT_TRUE(QFile::link(target, path));
    QImage picture(kThumbnailWidth, kThumbnailHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);

    ASSERT_TRUE(WriteThumbnailFile(Image(picture), path));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther),
              QFile::ReadOther);
    const Image read = LoadThumbnailFile(path);
    ASSERT_TRUE(read.HasPicture());
    EXPECT_EQ(read.Picture().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::System),
              (QStringList{"elsewhere.png", "frame.vm0"}));
    EXPECT_FALSE(WriteThumbnailFile(Image(), path));
}

}  // namespace
}  // namespace velmora

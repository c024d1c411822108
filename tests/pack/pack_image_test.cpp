// DecodePackImage: through the temporary file, one column narrower, the file gone afterwards.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "pack/pack_reader.h"
#include "pack_fixture.h"

namespace velmora::test {
namespace {

using ImageTest = PackTest;

// A picture whose every column has its own colour, so a dropped column shows.
QImage ColumnPicture(int width, int height) {
    // Red climbs 5 per column and green 7 per row. A 40 by 30 picture reaches red 195 and green
    // 203, below 256, so no value wraps round and repeats.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) picture.setPixel(x, y, qRgb(x * 5, y * 7, 200));
    }
    return picture;
}

TEST_F(ImageTest, DropsTheRightmostColumnAndDeletesTheTemporaryFile) {
    const QImage picture = ColumnPicture(40, 30);
    ASSERT_EQ(Open(MakeZip({StoredEntry("stored.png", PngBytes(picture)),
                            DeflatedEntry("deflated.png", PngBytes(picture))})),
              PackOpenResult::Opened);
    // The second name is asked for in another case than it was stored in, so the lookup has to
    // ignore case as well as handle both storage methods.
    for (const char* name : {"stored.png", "DEFLATED.png"}) {
        const Image image = DecodePackImage(Layer(), name, "temp.img");
        ASSERT_TRUE(image.HasPicture()) << name;
        EXPECT_EQ(image.Width(), 39);
        EXPECT_EQ(image.Height(), 30);
        // Column 38 is the last one kept and has red 190. If the leftmost column were dropped
        // instead, red 195 from column 39 would stand here.
        EXPECT_EQ(image.Picture().pixel(38, 29), picture.pixel(38, 29));
        EXPECT_EQ(image.Picture().pixel(0, 0), picture.pixel(0, 0));
        EXPECT_FALSE(QFileInfo::exists(Install().File("temp.img"))) << name;
    }
    // Every slot was given back.
    for (const PackStream& stream : Layer().streams) EXPECT_FALSE(stream.open);
}

TEST_F(ImageTest, NothingToDecodeGivesNoneAndLeavesNoFile) {
    // One name is absent and three entries open but yield no picture. The 1-pixel-wide PNG is
    // valid, yet nothing is left of it once a column is dropped.
    ASSERT_EQ(Open(MakeZip({StoredEntry("text.png", "not a picture"), StoredEntry("empty.png", ""),
                            StoredEntry("narrow.png", PngBytes(ColumnPicture(1, 5)))})),
              PackOpenResult::Opened);
    for (const char* name : {"missing.png", "text.png", "empty.png", "narrow.png"}) {
        const Image image = DecodePackImage(Layer(), name, "tempframe.img");
        EXPECT_TRUE(image.IsNone()) << name;
        EXPECT_FALSE(QFileInfo::exists(Install().File("tempframe.img"))) << name;
    }
}

TEST_F(ImageTest, APlantedLinkAtTheTemporaryNameIsReplacedNotFollowed) {
    const QString victim = Install().File("victim.txt");
    ASSERT_TRUE(WriteFileBytes(victim, "keep me"));
    ASSERT_TRUE(QFile::link(victim, Install().File("temp.img")));
    ASSERT_EQ(Open(MakeZip({StoredEntry("a.png", PngBytes(ColumnPicture(8, 4)))})),
              PackOpenResult::Opened);
    const Image image = DecodePackImage(Layer(), "a.png", "temp.img");
    EXPECT_EQ(image.Width(), 7);
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
    // exists() follows links and is false for a dangling one, so a link left behind needs its own
    // check.
    EXPECT_FALSE(QFileInfo(Install().File("temp.img")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(Install().File("temp.img")));
}

TEST_F(ImageTest, AnEntryBeyondTheBoundGivesNoneAndIsNotWritten) {
    const QByteArray png = PngBytes(ColumnPicture(20, 10));
    ASSERT_EQ(Open(MakeZip({DeflatedEntry("a.png", png)})), PackOpenResult::Opened);
    // The limits are inclusive and apply to the stored picture: 20 by 10 is exactly 200 pixels. A
    // side limit of 19 refuses it below, although the result would be only 19 wide.
    const PictureBound fits{.maxSide = 20, .maxPixels = 200, .maxBytes = png.size()};
    EXPECT_EQ(DecodePackImage(Layer(), "a.png", "temp.img", fits).Width(), 19);
    // Each bound tightens one limit by one step and leaves the others at their defaults, so each
    // limit is shown to refuse by itself.
    for (const PictureBound& bound : {PictureBound{.maxSide = 19}, PictureBound{.maxPixels = 199},
                                      PictureBound{.maxBytes = png.size() - 1}}) {
        EXPECT_TRUE(DecodePackImage(Layer(), "a.png", "temp.img", bound).IsNone());
        EXPECT_FALSE(QFileInfo::exists(Install().File("temp.img")));
    }
    // Refused pictures must release their slot too, or seven of them would use up the reader.
    for (const PackStream& stream : Layer().streams) EXPECT_FALSE(stream.open);
}

TEST_F(ImageTest, AnUnwritableInstallDirectoryGivesNone) {
    ASSERT_EQ(Open(MakeZip({StoredEntry("a.png", PngBytes(ColumnPicture(8, 4)))})),
              PackOpenResult::Opened);
    // The directory changes only after the archive has opened, so the pak is found and the failure
    // comes later, at the temporary file.
    Layer().installDirectory = Install().File("no/such/folder") + "/";
    EXPECT_TRUE(DecodePackImage(Layer(), "a.png", "temp.img").IsNone());
}

}  // namespace
}  // namespace velmora::test

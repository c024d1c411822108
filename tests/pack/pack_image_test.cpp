// DecodePackImage: from memory, one column narrower, nothing written.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "imaging/picture_fixtures.h"
#include "pack/pack_reader.h"
#include "pack_fixture.h"

namespace velmora::test {
namespace {

using ImageTest = PackTest;

// A picture whose every column has its own colour, so a dropped column shows.
QImage ColumnPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        // Red rises by 5 per column and green by 7 per row. At 40 x 30 the largest values are 195
        // and 203, so neither wraps past 255 and no two pixels are alike.
        for (int y = 0; y < height; ++y) picture.setPixel(x, y, qRgb(x * 5, y * 7, 200));
    }
    return picture;
}

// Every entry below the install directory, so a test sees that a decode wrote nothing there.
QStringList Tree(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << it.next();
    // The iterator promises no order, and the lists are compared whole.
    entries.sort();
    return entries;
}

TEST_F(ImageTest, DropsTheRightmostColumnAndWritesNoFile) {
    const QImage picture = ColumnPicture(40, 30);
    ASSERT_EQ(Open(MakeZip({StoredEntry("stored.png", PngBytes(picture)),
                            DeflatedEntry("deflated.png", PngBytes(picture)),
                            StoredEntry("stored.bmp", test::EncodeWithQt(picture, "bmp"))})),
              PackOpenResult::Opened);
    // Taken after Open, so whatever opening the pack leaves there is in both lists.
    const QStringList before = Tree(Install().Path());
    // The archive holds deflated.png, so the capitals here make the lookup ignore case.
    for (const char* name : {"stored.png", "DEFLATED.png", "stored.bmp"}) {
        const Image image = DecodePackImage(Layer(), name);
        ASSERT_TRUE(image.HasPicture()) << name;
        EXPECT_EQ(image.Width(), 39);
        EXPECT_EQ(image.Height(), 30);
        // Column 38 is the last one kept of 0 to 39. Had the left column gone instead, this pixel
        // would have red 195 rather than 190, and the one at (0, 0) red 5 rather than 0.
        EXPECT_EQ(image.Picture().pixel(38, 29), picture.pixel(38, 29));
        EXPECT_EQ(image.Picture().pixel(0, 0), picture.pixel(0, 0));
        EXPECT_EQ(Tree(Install().Path()), before) << name;
    }
    // Every slot was given back.
    for (const PackStream& stream : Layer().streams) EXPECT_FALSE(stream.open);
}

TEST_F(ImageTest, NothingToDecodeGivesNone) {
    // narrow.png is one column wide, so dropping that column leaves no picture.
    ASSERT_EQ(Open(MakeZip({StoredEntry("text.png", "not a picture"), StoredEntry("empty.png", ""),
                            StoredEntry("narrow.png", PngBytes(ColumnPicture(1, 5)))})),
              PackOpenResult::Opened);
    for (const char* name : {"missing.png", "text.png", "empty.png", "narrow.png"}) {
        EXPECT_TRUE(DecodePackImage(Layer(), name).IsNone()) << name;
    }
}

// What stands at the scratch names of earlier versions is neither read nor written.
TEST_F(ImageTest, LinksAtTheOldScratchNamesAreLeftAlone) {
    const QString victim = Install().File("victim.txt");
    ASSERT_TRUE(WriteFileBytes(victim, "keep me"));
    for (const char* name : {"temp.img", "tempframe.img"}) {
        // A write through either link would land in victim.txt, and removing or replacing the
        // scratch name would end the link; the checks after the decode catch both.
        ASSERT_TRUE(QFile::link(victim, Install().File(name)));
    }
    ASSERT_EQ(Open(MakeZip({StoredEntry("a.png", PngBytes(ColumnPicture(8, 4)))})),
              PackOpenResult::Opened);
    EXPECT_EQ(DecodePackImage(Layer(), "a.png").Width(), 7);
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
    for (const char* name : {"temp.img", "tempframe.img"}) {
        EXPECT_TRUE(QFileInfo(Install().File(name)).isSymLink()) << name;
    }
}

TEST_F(ImageTest, AnEntryBeyondTheBoundGivesNone) {
    const QByteArray png = PngBytes(ColumnPicture(20, 10));
    ASSERT_EQ(Open(MakeZip({DeflatedEntry("a.png", png)})), PackOpenResult::Opened);
    // The source is 20 x 10, so each limit is met exactly: the bounds are inclusive.
    const PictureBound fits{.maxSide = 20, .maxPixels = 200, .maxBytes = png.size()};
    EXPECT_EQ(DecodePackImage(Layer(), "a.png", fits).Width(), 19);
    // Each bound is one too small in a single respect. The source is what gets measured: side 19
    // refuses although the result would be 19 wide, and 199 pixels although it would have 190.
    for (const PictureBound& bound : {PictureBound{.maxSide = 19}, PictureBound{.maxPixels = 199},
                                      PictureBound{.maxBytes = png.size() - 1}}) {
        EXPECT_TRUE(DecodePackImage(Layer(), "a.png", bound).IsNone());
    }
    // A refused entry has to give its stream back as well.
    for (const PackStream& stream : Layer().streams) EXPECT_FALSE(stream.open);
}

// An install directory the program cannot write to (a system-wide one) decodes all the same.
TEST_F(ImageTest, AnInstallDirectoryThatCannotBeWrittenStillDecodes) {
    ASSERT_EQ(Open(MakeZip({StoredEntry("a.png", PngBytes(ColumnPicture(8, 4)))})),
              PackOpenResult::Opened);
    // Set after Open, so only the decode meets a folder that does not exist.
    Layer().installDirectory = Install().File("no/such/folder") + "/";
    EXPECT_EQ(DecodePackImage(Layer(), "a.png").Width(), 7);
}

}  // namespace
}  // namespace velmora::test

// The skin loader: pictures from the skin archive or loose files, and the load of the whole
// table with its hook after the common row.
#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "pack/pack_reader.h"
#include "skin/skin.h"
#include "skin/skin_paths.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// Encodes a one-colour picture as PNG in memory; the buffer writes straight into `bytes`. Some
// tests store the result under a .jpg name, so the loader has to go by the content and not by the
// extension.
QByteArray PngBytes(int width, int height, QColor colour) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

class SkinLoadTest : public ::testing::Test {
protected:
    // Sets the folder but opens no archive. A test that calls LoadSkinImage on packed pictures
    // opens and closes the archive itself, while LoadSkin does both on its own.
    void SetUp() override { reader_.installDirectory = dir_.Path(); }

    // Replaces the whole Game.Pak with the given entries. A failed ASSERT_TRUE in a helper leaves
    // just the helper: the failure is recorded, but the calling test runs on.
    void WriteSkinArchive(const std::vector<test::ZipEntry>& entries) {
        test::ZipArchive archive;
        archive.entries = entries;
        ASSERT_TRUE(test::WriteZipFile(dir_.File("GameArt/Game.Pak"), archive));
    }
    void WriteLoose(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(test::WriteFileBytes(dir_.File("GameArt/" + name), bytes));
    }

    test::TempInstallDir dir_;
    // Declared after dir_, so the reader is destroyed before the folder it reads from is removed.
    PackReader reader_;
};

TEST_F(SkinLoadTest, PackPictureLosesItsRightmostColumnLooseFileKeepsIt) {
    // The entry is stored as "exit.png" and asked for as "EXIT.PNG" below, so this also covers the
    // archive lookup ignoring case; no loose file of that name could stand in.
    WriteSkinArchive({{.name = "exit.png",
                       .data = PngBytes(40, 30, Qt::red),
                       .method = test::ZipMethod::Deflated}});
    WriteLoose("loose.png", PngBytes(40, 30, Qt::blue));
    OpenPackArchive(reader_, kSkinFolder, kSkinArchive);

    Image fromPack = LoadSkinImage(reader_, "EXIT.PNG");
    Image loose = LoadSkinImage(reader_, "loose.png");
    // The pictures are checked after closing, so they must not depend on the archive still being
    // open.
    ClosePackArchives(reader_);

    ASSERT_TRUE(fromPack.HasPicture());
    // A packed picture 40 wide arrives 39 wide with its height unchanged. The loose one keeps all
    // 40 columns.
    EXPECT_EQ(fromPack.Width(), 39);
    EXPECT_EQ(fromPack.Height(), 30);
    EXPECT_EQ(fromPack.Picture().pixelColor(0, 0), QColor(Qt::red));
    ASSERT_TRUE(loose.HasPicture());
    EXPECT_EQ(loose.Width(), 40);
    EXPECT_EQ(loose.Picture().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(SkinLoadTest, MissingEverywhereGivesImageWithoutPictureNeverNone) {
    // No archive is open and no such file exists. The result is still not none, which keeps a
    // failed load apart from a slot that was never loaded.
    Image missing = LoadSkinImage(reader_, "nowhere.png");
    EXPECT_FALSE(missing.IsNone());
    EXPECT_FALSE(missing.HasPicture());
}

TEST_F(SkinLoadTest, UndecodableArchiveEntryFallsBackToTheLooseFile) {
    WriteSkinArchive({{.name = "exit.png", .data = "not a picture"}});
    // The width tells the source: 12 is the loose file's full width, while a packed picture would
    // have lost a column.
    WriteLoose("exit.png", PngBytes(12, 10, Qt::green));
    OpenPackArchive(reader_, kSkinFolder, kSkinArchive);
    Image picture = LoadSkinImage(reader_, "exit.png");
    ClosePackArchives(reader_);
    ASSERT_TRUE(picture.HasPicture());
    EXPECT_EQ(picture.Width(), 12);
}

// Screens show no more than 800 x 600, so larger skin pictures are taken as unreadable: one over
// the bound in the archive falls back to the loose file, and a loose one is without picture.
TEST_F(SkinLoadTest, PicturesLargerThanAScreenCanUseAreUnreadable) {
    struct Case {
        const char* what;
        int width, height;
        bool loads;
    };
    // Two bounds apply, on the longer side and on the pixel count. 1025 x 10 is a mere 10250
    // pixels but too wide; 1024 x 769 keeps the side bound, yet its 787456 pixels exceed the
    // 786432 of 1024 x 768.
    const Case cases[] = {
        {"1024 x 768", 1024, 768, true},
        {"768 x 1024", 768, 1024, true},
        {"a side over 1024", 1025, 10, false},
        {"more pixels than 1024 x 768", 1024, 769, false},
    };
    // Has the same name as the archive entry written in each round, so it is what a refused packed
    // picture falls back to.
    WriteLoose("fallback.png", PngBytes(12, 10, Qt::green));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray big = PngBytes(c.width, c.height, Qt::red);
        WriteSkinArchive(
            {{.name = "fallback.png", .data = big, .method = test::ZipMethod::Deflated}});
        WriteLoose("loose.png", big);
        OpenPackArchive(reader_, kSkinFolder, kSkinArchive);
        const Image fromPack = LoadSkinImage(reader_, "fallback.png");
        const Image loose = LoadSkinImage(reader_, "loose.png");
        // Closed in each round before the next one writes a new Game.Pak over this file.
        ClosePackArchives(reader_);

        // A taken packed picture is one column narrower, so 1024 becomes 1023; a refused one gives
        // the loose file's 12. The bound applies before the column is dropped: 1025 is refused
        // although 1024 would remain.
        EXPECT_EQ(fromPack.Width(), c.loads ? c.width - 1 : 12);
        EXPECT_EQ(loose.HasPicture(), c.loads);
        EXPECT_FALSE(loose.IsNone());
    }
}

TEST_F(SkinLoadTest, LoadSkinFillsEverySlotOfTheLoadOrderAndRunsItsHookAfterTheCommonRow) {
    // Every picture in the archive except one, which exists only as a loose file.
    std::vector<test::ZipEntry> entries;
    const QByteArray png = PngBytes(8, 6, Qt::darkGray);
    for (const SkinFile& file : SkinLoadOrder()) {
        // Left out of the archive and written loose below. Its background is then 8 wide instead
        // of 7, which shows where it came from.
        if (file.name == "options_bg.png") continue;
        // Pressed pictures are compressed and the others stored, so one load covers both ways of
        // reading an entry.
        entries.push_back({.name = file.name.toUtf8(),
                           .data = png,
                           .method = file.role == SkinFile::Role::Pressed
                                         ? test::ZipMethod::Deflated
                                         : test::ZipMethod::Stored});
    }
    WriteSkinArchive(entries);
    WriteLoose("options_bg.png", PngBytes(8, 6, Qt::white));
    // Kept in a local because the two references below point into it. kSkinCommonFiles counts the
    // common row, so index kSkinCommonFiles - 1 is its last file and index kSkinCommonFiles the
    // first one after it.
    const std::vector<SkinFile> files = SkinLoadOrder();
    const SkinFile& lastCommon = files[kSkinCommonFiles - 1];
    const SkinFile& firstAfter = files[kSkinCommonFiles];

    Skin skin;
    int hookCalls = 0;
    // The hook looks at the skin in the middle of the load: the common row is complete and the
    // next slot untouched. IsNone is the right check for the latter, since a slot whose load
    // failed would not be none either.
    LoadSkin(skin, reader_, [&] {
        ++hookCalls;
        EXPECT_TRUE(skin.Slot(lastCommon).HasPicture());
        EXPECT_TRUE(skin.Slot(firstAfter).IsNone());
        EXPECT_TRUE(FindPackEntry(reader_, "main_bg.png"));  // the archive is still open
    });

    for (const SkinFile& file : files) {
        EXPECT_TRUE(skin.Slot(file).HasPicture()) << qPrintable(file.name);
    }
    // Goes by the screen layouts instead of the load order, so a button whose name has no file in
    // the load order would be found here. Each picture is 8 wide in the archive and therefore 7 in
    // its slot.
    for (const ScreenLayout& layout : ScreenLayouts()) {
        for (const ButtonLayout& button : layout.buttons) {
            const SkinPicture& pictures = skin.Button(layout.screen, button.name);
            EXPECT_EQ(pictures.normal.Width(), 7) << button.name;
            EXPECT_EQ(pictures.pressed.Width(), 7) << button.name;
        }
    }
    EXPECT_EQ(skin.Background(SkinScreen::MainMenu).Width(), 7);
    EXPECT_EQ(skin.Background(SkinScreen::Options).Width(), 8);
    EXPECT_TRUE(skin.Background(SkinScreen::TextEditor).HasPicture());
    EXPECT_TRUE(skin.Single(kLoadingPicture).HasPicture());
    EXPECT_TRUE(skin.Single(kDeletePicture).HasPicture());
    EXPECT_EQ(hookCalls, 1);
    // The archives are closed again afterwards.
    EXPECT_FALSE(FindPackEntry(reader_, "main_bg.png"));
}

TEST_F(SkinLoadTest, EachScreenHoldsItsOwnImagesOfASharedPicture) {
    // This is the one skin file that exists, so the load also has to get through all the missing
    // ones.
    WriteLoose("Back.png", PngBytes(9, 9, Qt::red));
    Skin skin;
    LoadSkin(skin, reader_, 0);
    const Image& framing = skin.Button(SkinScreen::Framing, "Back").normal;
    const Image& options = skin.Button(SkinScreen::Options, "Back").normal;
    ASSERT_TRUE(framing.HasPicture());
    ASSERT_TRUE(options.HasPicture());
    // Compares addresses, not pixels: both buttons come from Back.png, but each screen has its own
    // Image object.
    EXPECT_NE(&framing, &options);
}

// Game.Pak holds 8 x 6 pictures, Game@2x.Pak (when written) 16 x 12 ones, both with the
// archive's extra column.
class SkinScaleTest : public SkinLoadTest {
protected:
    // Width and height are those wanted after loading. The entries are made one column wider
    // because the loader drops the rightmost one: 9 x 6 in the file becomes 8 x 6.
    void WriteArchive(const QString& name, int width, int height) {
        test::ZipArchive archive;
        for (const SkinFile& file : SkinLoadOrder()) {
            archive.entries.push_back(
                {.name = file.name.toUtf8(), .data = PngBytes(width + 1, height, Qt::gray)});
        }
        ASSERT_TRUE(test::WriteZipFile(dir_.File("GameArt/" + name), archive));
    }
};

TEST_F(SkinScaleTest, AHighDensityScreenLoadsTheDoubleSizeArchiveAndFallsBackToThePlainOne) {
    struct Case {
        bool doubleArchive;
        int scale;
        QSize pixels;
        qreal ratio;
    };
    const Case cases[] = {
        {true, 1, {8, 6}, 1},    // a plain screen: Game.Pak as always
        {true, 2, {16, 12}, 2},  // twice the pixels, drawn at the same size
        {false, 2, {8, 6}, 1},   // no Game@2x.Pak: the plain pictures
    };
    WriteArchive("Game.Pak", 8, 6);
    for (const Case& c : cases) {
        // Removes what the round before left. Without this the third case would still find the
        // double-size archive of the second.
        QFile::remove(dir_.File("GameArt/Game@2x.Pak"));
        if (c.doubleArchive) WriteArchive("Game@2x.Pak", 16, 12);
        Skin skin;
        // All rounds share one reader, which works because LoadSkin closes its archives before it
        // returns.
        LoadSkin(skin, reader_, {}, c.scale);
        for (const SkinFile& file : SkinLoadOrder()) {
            const QImage& picture = skin.Slot(file).Picture();
            EXPECT_EQ(picture.size(), c.pixels) << qPrintable(file.name) << " scale " << c.scale;
            EXPECT_EQ(picture.devicePixelRatio(), c.ratio) << qPrintable(file.name);
            // The shown size is the pixels divided by the ratio, 16 x 12 by 2 or 8 x 6 by 1, so
            // the layout is the same in all three cases.
            EXPECT_EQ(skin.Slot(file).ShownSize(), QSize(8, 6)) << qPrintable(file.name);
        }
        EXPECT_FALSE(FindPackEntry(reader_, "main_bg.png"));  // closed again
    }
}

TEST_F(SkinScaleTest, TheDoubleSizeBoundIsTheSameBoundInShownPixels) {
    // Doubling both sides makes four times the pixels, so the side bound doubles while the pixel
    // bound grows fourfold. The byte bound does not depend on the scale.
    const PictureBound bound = SkinPictureBound(2);
    EXPECT_EQ(bound.maxSide, 2 * kSkinPictureBound.maxSide);
    EXPECT_EQ(bound.maxPixels, 4 * kSkinPictureBound.maxPixels);
    EXPECT_EQ(bound.maxBytes, kSkinPictureBound.maxBytes);
    // A picture wider than 2048 is refused from the double-size archive as a 1025-wide one is
    // from the plain archive.
    test::ZipArchive archive;
    // Just 4 rows high, so the pixel count stays far below its bound and the width alone decides.
    archive.entries.push_back({.name = "exit.png", .data = PngBytes(2049, 4, Qt::gray)});
    archive.entries.push_back({.name = "exit_over.png", .data = PngBytes(2048, 4, Qt::gray)});
    ASSERT_TRUE(test::WriteZipFile(dir_.File("GameArt/Game@2x.Pak"), archive));
    OpenPackArchive(reader_, kSkinFolder, "Game@2x.Pak");
    EXPECT_FALSE(LoadSkinImage(reader_, "exit.png", 2).HasPicture());
    // The scale passed in chooses the bound, not the archive's name. The same 2048-wide entry is
    // taken at scale 2, less its last column, and refused at scale 1, where 1024 is the limit.
    EXPECT_EQ(LoadSkinImage(reader_, "exit_over.png", 2).Width(), 2047);
    EXPECT_FALSE(LoadSkinImage(reader_, "exit_over.png", 1).HasPicture());
    ClosePackArchives(reader_);
}

TEST_F(SkinScaleTest, TheSplashAtDoubleSizeIsItsOwnLooseFileWhenThere) {
    WriteLoose("SplashScreen.jpg", PngBytes(800, 600, Qt::white));
    // Has to be checked before the double-size file is written: with the plain file alone, scale 2
    // falls back to it at ratio 1.
    EXPECT_EQ(LoadSplash(dir_.Path(), 2).Picture().devicePixelRatio(), 1);
    WriteLoose("SplashScreen@2x.jpg", PngBytes(1600, 1200, Qt::white));
    const Image splash = LoadSplash(dir_.Path(), 2);
    // A loose file keeps its full width, so 1600 x 1200 at ratio 2 is shown as exactly 800 x 600.
    EXPECT_EQ(splash.Width(), 1600);
    EXPECT_EQ(splash.ShownSize(), QSize(800, 600));
    // At scale 1 the plain file is taken even though the double-size one is there.
    EXPECT_EQ(LoadSplash(dir_.Path(), 1).Width(), 800);
}

TEST(SkinScale, TwoDevicePixelsPerPixelOrMoreTakeTheDoubleSizeSkin) {
    // There are just two skin scales: a ratio below 2 is not rounded up, so 1.5 gives 1, and 3.0
    // stays at 2.
    EXPECT_EQ(SkinScaleFor(1.0), 1);
    EXPECT_EQ(SkinScaleFor(1.5), 1);
    EXPECT_EQ(SkinScaleFor(2.0), 2);
    EXPECT_EQ(SkinScaleFor(3.0), 2);
    EXPECT_EQ(SkinFileAtScale("Game.Pak", 1), "Game.Pak");
    EXPECT_EQ(SkinFileAtScale("Game.Pak", 2), "Game@2x.Pak");
    // The mark goes before the extension, whatever the extension is, and scale 1 leaves the name
    // as it was.
    EXPECT_EQ(SkinFileAtScale("wait3d.ani", 2), "wait3d@2x.ani");
}

TEST(SkinSlots, UnknownButtonNameGivesAnEmptyPair) {
    Skin skin;
    // A name that the screen's layout does not have is answered with an empty pair and not with a
    // failure, even on a skin that was never loaded.
    EXPECT_TRUE(skin.Button(SkinScreen::MainMenu, "no_such").normal.IsNone());
    EXPECT_TRUE(skin.Button(SkinScreen::MainMenu, "Back").normal.IsNone());  // not on this screen
}

}  // namespace
}  // namespace velmora

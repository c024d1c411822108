// The skin loader: pictures from the skin archive or loose files, and the load of the whole
// table with its hook after the common row.
#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "pack/pack_layer.h"
#include "skin/skin.h"
#include "skin/skin_paths.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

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
    void SetUp() override { layer_.installDirectory = dir_.Path(); }

    void WriteSkinArchive(const std::vector<test::ZipEntry>& entries) {
        test::ZipArchive archive;
        archive.entries = entries;
        ASSERT_TRUE(test::WriteZipFile(dir_.File("GameArt/Game.Pak"), archive));
    }
    void WriteLoose(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(test::WriteFileBytes(dir_.File("GameArt/" + name), bytes));
    }

    test::TempInstallDir dir_;
    PackLayer layer_;
};

TEST_F(SkinLoadTest, PackPictureLosesItsRightmostColumnLooseFileKeepsIt) {
    WriteSkinArchive({{.name = "exit.png",
                       .data = PngBytes(40, 30, Qt::red),
                       .method = test::ZipMethod::Deflated}});
    WriteLoose("loose.png", PngBytes(40, 30, Qt::blue));
    OpenPackArchive(layer_, kSkinFolder, kSkinArchive);

    Image fromPack = LoadSkinImage(layer_, "EXIT.PNG");
    Image loose = LoadSkinImage(layer_, "loose.png");
    ClosePackArchives(layer_);

    ASSERT_TRUE(fromPack.HasPicture());
    EXPECT_EQ(fromPack.Width(), 39);
    EXPECT_EQ(fromPack.Height(), 30);
    EXPECT_EQ(fromPack.Picture().pixelColor(0, 0), QColor(Qt::red));
    ASSERT_TRUE(loose.HasPicture());
    EXPECT_EQ(loose.Width(), 40);
    EXPECT_EQ(loose.Picture().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_FALSE(QFile::exists(dir_.File("temp.img")));
}

TEST_F(SkinLoadTest, MissingEverywhereGivesImageWithoutPictureNeverNone) {
    Image missing = LoadSkinImage(layer_, "nowhere.png");
    EXPECT_FALSE(missing.IsNone());
    EXPECT_FALSE(missing.HasPicture());
}

TEST_F(SkinLoadTest, UndecodableArchiveEntryFallsBackToTheLooseFile) {
    WriteSkinArchive({{.name = "exit.png", .data = "not a picture"}});
    WriteLoose("exit.png", PngBytes(12, 10, Qt::green));
    OpenPackArchive(layer_, kSkinFolder, kSkinArchive);
    Image picture = LoadSkinImage(layer_, "exit.png");
    ClosePackArchives(layer_);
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
    const Case cases[] = {
        {"1024 x 768", 1024, 768, true},
        {"768 x 1024", 768, 1024, true},
        {"a side over 1024", 1025, 10, false},
        {"more pixels than 1024 x 768", 1024, 769, false},
    };
    WriteLoose("fallback.png", PngBytes(12, 10, Qt::green));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray big = PngBytes(c.width, c.height, Qt::red);
        WriteSkinArchive(
            {{.name = "fallback.png", .data = big, .method = test::ZipMethod::Deflated}});
        WriteLoose("loose.png", big);
        OpenPackArchive(layer_, kSkinFolder, kSkinArchive);
        const Image fromPack = LoadSkinImage(layer_, "fallback.png");
        const Image loose = LoadSkinImage(layer_, "loose.png");
        ClosePackArchives(layer_);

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
        if (file.name == "options_bg.png") continue;
        entries.push_back({.name = file.name.toUtf8(),
                           .data = png,
                           .method = file.role == SkinFile::Role::Pressed
                                         ? test::ZipMethod::Deflated
                                         : test::ZipMethod::Stored});
    }
    WriteSkinArchive(entries);
    WriteLoose("options_bg.png", PngBytes(8, 6, Qt::white));
    const std::vector<SkinFile> files = SkinLoadOrder();
    const SkinFile& lastCommon = files[kSkinCommonFiles - 1];
    const SkinFile& firstAfter = files[kSkinCommonFiles];

    Skin skin;
    int hookCalls = 0;
    LoadSkin(skin, layer_, [&] {
        ++hookCalls;
        EXPECT_TRUE(skin.Slot(lastCommon).HasPicture());
        EXPECT_TRUE(skin.Slot(firstAfter).IsNone());
        EXPECT_TRUE(FindPackEntry(layer_, "main_bg.png"));  // the archive is still open
    });

    for (const SkinFile& file : files) {
        EXPECT_TRUE(skin.Slot(file).HasPicture()) << qPrintable(file.name);
    }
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
    EXPECT_FALSE(FindPackEntry(layer_, "main_bg.png"));
}

TEST_F(SkinLoadTest, EachScreenHoldsItsOwnImagesOfASharedPicture) {
    WriteLoose("Back.png", PngBytes(9, 9, Qt::red));
    Skin skin;
    LoadSkin(skin, layer_, 0);
    const Image& framing = skin.Button(SkinScreen::Framing, "Back").normal;
    const Image& options = skin.Button(SkinScreen::Options, "Back").normal;
    ASSERT_TRUE(framing.HasPicture());
    ASSERT_TRUE(options.HasPicture());
    EXPECT_NE(&framing, &options);
}

TEST(SkinSlots, UnknownButtonNameGivesAnEmptyPair) {
    Skin skin;
    EXPECT_TRUE(skin.Button(SkinScreen::MainMenu, "no_such").normal.IsNone());
    EXPECT_TRUE(skin.Button(SkinScreen::MainMenu, "Back").normal.IsNone());  // not on this screen
}

}  // namespace
}  // namespace velmora

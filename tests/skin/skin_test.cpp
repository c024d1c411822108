// The skin loader: pictures from the skin archive or loose files, and the load of the whole
// table with its hook after the common row.
#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <string>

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
    WriteSkinArchive({{.name = "exit.png", .data = PngBytes(40, 30, Qt::red),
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

TEST_F(SkinLoadTest, LoadSkinFillsEveryTableSlotAndRunsItsHookAfterTheCommonRow) {
    // Every picture in the archive except one, which exists only as a loose file.
    std::vector<test::ZipEntry> entries;
    const QByteArray png = PngBytes(8, 6, Qt::darkGray);
    for (const SkinTableEntry& entry : SkinTable()) {
        if (QByteArray(entry.normal) != "options_bg.png") {
            entries.push_back({.name = entry.normal, .data = png});
        }
        if (entry.pressed) {
            entries.push_back(
                {.name = entry.pressed, .data = png, .method = test::ZipMethod::Deflated});
        }
    }
    WriteSkinArchive(entries);
    WriteLoose("options_bg.png", PngBytes(8, 6, Qt::white));
    const SkinTableEntry& lastCommon = SkinTable()[kSkinCommonEntries - 1];
    const SkinTableEntry& firstAfter = SkinTable()[kSkinCommonEntries];

    Skin skin;
    int hookCalls = 0;
    LoadSkin(skin, layer_, [&] {
        ++hookCalls;
        EXPECT_TRUE(skin.Get(lastCommon.screen, lastCommon.normal).normal.HasPicture());
        EXPECT_TRUE(skin.Get(firstAfter.screen, firstAfter.normal).normal.IsNone());
        EXPECT_TRUE(FindPackEntry(layer_, "main_bg.png"));  // the archive is still open
    });

    for (const SkinTableEntry& entry : SkinTable()) {
        const SkinPicture& slot = skin.Get(entry.screen, entry.normal);
        EXPECT_TRUE(slot.normal.HasPicture()) << entry.normal;
        if (entry.pressed) {
            EXPECT_TRUE(slot.pressed.HasPicture()) << entry.pressed;
        }
    }
    EXPECT_EQ(skin.Get(SkinScreen::Common, "main_bg.png").normal.Width(), 7);
    EXPECT_EQ(skin.Get(SkinScreen::Common, "options_bg.png").normal.Width(), 8);
    // The rotation buttons' pressed pictures have their own names.
    EXPECT_EQ(skin.Get(SkinScreen::Options, "rotation_3.png").pressed.Width(), 7);
    EXPECT_EQ(hookCalls, 1);
    // The archives are closed again afterwards.
    EXPECT_FALSE(FindPackEntry(layer_, "main_bg.png"));
}

TEST(SkinTable, HoldsAllPicturesOnceForEachScreen) {
    int pictures = 0;
    std::set<std::pair<SkinScreen, std::string>> seen;
    for (const SkinTableEntry& entry : SkinTable()) {
        pictures += entry.pressed ? 2 : 1;
        EXPECT_TRUE(seen.insert({entry.screen, entry.normal}).second) << entry.normal;
    }
    EXPECT_EQ(pictures, 124);
    // Back is loaded once for each of the four screens that show it.
    int backs = 0;
    for (const auto& [screen, name] : seen) backs += name == "Back.png";
    EXPECT_EQ(backs, 4);
}

TEST(SkinTable, UnknownNameGivesAnEmptySlot) {
    Skin skin;
    EXPECT_TRUE(skin.Get(SkinScreen::MainMenu, "no_such.png").normal.IsNone());
}

}  // namespace
}  // namespace velmora

// The wallpaper output: the bitmap's size per format and its fonts, the canvas left as it was,
// the alternating file set on the desktop (a recording wallpaper, and GNOME through the real
// gsettings), and a failed render that sets nothing.
#include "output/wallpaper_output.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QUrl>

#include "output/creation_layout.h"
#include "output/dib_header.h"
#include "output/dib_reader.h"
#include "output/output_fixtures.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "output/wallpaper_file.h"
#include "platform/desktop_wallpaper.h"
#include "platform/process_command_runner.h"
#include "support/keyfile_gsettings.h"
#include "support/log_capture.h"
#include "support/recording_wallpaper.h"
#include "support/temp_install_dir.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

QColor CentreColour(const QString& bmpPath) {
    const QImage picture(bmpPath, "BMP");
    return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, 2);
}

class WallpaperOutput : public ::testing::Test {
protected:
    test::TempInstallDir dir_;
    QString settingPath_ = dir_.File("data/velmora/FrameWallpaper.bmp");
    test::RecordingWallpaper wallpaper_;
};

TEST_F(WallpaperOutput, BitmapOfTheFormatsOutputSize) {
    for (const auto& [printSize, size] :
         {std::pair{kPrintSize6x4, QSize(600, 400)}, std::pair{kPrintSize8x10, QSize(800, 1000)},
          std::pair{kPrintSize10x8, QSize(1000, 800)}, std::pair{kPrintSize4x6, QSize(400, 600)}}) {
        Creation creation = test::CreationIn(printSize);
        creation.matteColour = ColourRefFromColour(QColor(10, 200, 30));
        const QString path = dir_.File("w.bmp");
        ASSERT_TRUE(RenderCreationToBmp(creation, path)) << printSize;
        const std::optional<DibRead> dib = ReadDibFile(path);
        ASSERT_TRUE(dib) << printSize;
        const DibHeader header = ParseDibHeader(dib->packed);
        EXPECT_EQ(QSize(header.width, std::abs(header.height)), size) << printSize;
        EXPECT_EQ(CentreColour(path), QColor(10, 200, 30)) << printSize;
    }
}

// Only the height is scaled, by s, for every format; a width of 0 stays 0, another width is
// kept as stored.
TEST_F(WallpaperOutput, FontHeightTimesSWidthAsStored) {
    struct Case {
        int32_t printSize;
        int32_t width;
        int32_t height, drawnWidth;
    };
    for (const Case& c : {Case{kPrintSize6x4, 0, 28, 0}, Case{kPrintSize6x4, 10, 28, 10},
                          Case{kPrintSize8x10, 10, 60, 10}, Case{kPrintSize4x6, 7, 36, 7},
                          Case{kPrintSize10x8, 0, 48, 0}}) {
        Creation creation = test::CreationIn(c.printSize);
        creation.textObjects[0] = test::TextBox(10, 10, 90, 40, "Hello");
        creation.textObjects[0].font.width = c.width;
        const CreationLayout layout =
            LayOutCreation(creation, WallpaperTarget(*FindOutputGeometry(c.printSize)));
        ASSERT_EQ(layout.texts.size(), 1u);
        EXPECT_EQ(layout.texts[0].font.height, c.height) << c.printSize;
        EXPECT_EQ(layout.texts[0].font.width, c.drawnWidth) << c.printSize;
    }
}

TEST_F(WallpaperOutput, CanvasTextBoxesStayAsTheyWere) {
    Creation creation = test::CreationIn(kPrintSize6x4);
    creation.textObjects[2] = test::TextBox(20, 30, 25, 33, "a box far too small");
    const TextObject before = creation.textObjects[2];
    ASSERT_TRUE(SetCreationAsWallpaper(creation, wallpaper_, settingPath_));
    EXPECT_EQ(creation.textObjects[2].right, before.right);
    EXPECT_EQ(creation.textObjects[2].bottom, before.bottom);
}

// Each press writes the name the desktop does not show, so a desktop that caches by path
// still shows the new creation; the name shown before is removed.
TEST_F(WallpaperOutput, PressingTwiceShowsTheNewPicture) {
    Creation creation = test::CreationIn(kPrintSize6x4);
    creation.matteColour = ColourRefFromColour(QColor(255, 0, 0));
    ASSERT_TRUE(SetCreationAsWallpaper(creation, wallpaper_, settingPath_));
    creation.matteColour = ColourRefFromColour(QColor(0, 0, 255));
    ASSERT_TRUE(SetCreationAsWallpaper(creation, wallpaper_, settingPath_));
    creation.matteColour = ColourRefFromColour(QColor(0, 255, 0));
    ASSERT_TRUE(SetCreationAsWallpaper(creation, wallpaper_, settingPath_));

    const QString twin = WallpaperTwinPath(settingPath_);
    EXPECT_EQ(wallpaper_.set, QStringList({settingPath_, twin, settingPath_}));
    EXPECT_EQ(CentreColour(settingPath_), QColor(0, 255, 0));
    EXPECT_FALSE(QFile::exists(twin));
}

TEST_F(WallpaperOutput, FailedRenderOrDesktopSetsNothingMore) {
    const test::LogCapture log;  // what the failures log is checked in output_results_test
    Creation creation = test::CreationIn(kPrintSize6x4);
    creation.printSize = 3;  // outside the table: no bitmap
    EXPECT_FALSE(SetCreationAsWallpaper(creation, wallpaper_, settingPath_));
    EXPECT_TRUE(wallpaper_.set.isEmpty());
    EXPECT_FALSE(QFile::exists(settingPath_));

    creation.printSize = kPrintSize6x4;  // a folder where the file should be: no write
    QFile blocker(dir_.File("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SetCreationAsWallpaper(creation, wallpaper_, dir_.File("blocked/w.bmp")));
    EXPECT_TRUE(wallpaper_.set.isEmpty());

    ASSERT_TRUE(SetCreationAsWallpaper(creation, wallpaper_, settingPath_));
    wallpaper_.takes = false;  // the desktop refuses the twin: the shown picture stays
    EXPECT_FALSE(SetCreationAsWallpaper(creation, wallpaper_, settingPath_));
    EXPECT_TRUE(QFile::exists(settingPath_));
}

// GNOME as it keeps its background: the real gsettings on its keyfile backend. After each
// press both the light and the dark picture name the file that holds the new creation.
TEST_F(WallpaperOutput, GnomeShowsEachPressOnTheRealGSettings) {
    if (!test::KeyfileGSettings::Available()) GTEST_SKIP() << "no gsettings";
    test::KeyfileGSettings gsettings;
    platform::ProcessCommandRunner runner;
    platform::DesktopWallpaper gnome(runner, "ubuntu:GNOME");
    Creation creation = test::CreationIn(kPrintSize8x10);
    for (const QColor& matte : {QColor(255, 0, 0), QColor(0, 0, 255)}) {
        creation.matteColour = ColourRefFromColour(matte);
        ASSERT_TRUE(SetCreationAsWallpaper(creation, gnome, settingPath_));
        for (const char* key : {"picture-uri", "picture-uri-dark"}) {
            const QString uri = gsettings.Get("org.gnome.desktop.background", key);
            ASSERT_TRUE(uri.startsWith("'file://")) << uri.toStdString();
            const QString shown = QUrl(uri.mid(1, uri.size() - 2)).toLocalFile();
            EXPECT_EQ(CentreColour(shown), matte) << key;
        }
    }
}

}  // namespace
}  // namespace velmora

// The framing screen's Wallpaper, E-mail and Print buttons in the started program reach their
// outputs and, through them, the program's services (here their twins).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "output/wallpaper_file.h"
#include "screens/framing_screen.h"
#include "shell_test_world.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// Inside each button's press area.
constexpr QPoint kWallpaper(340, 525);
constexpr QPoint kEmail(440, 525);
constexpr QPoint kPrint(540, 525);

class OutputButtons : public ::testing::Test {
protected:
    OutputButtons() {
        world_.WriteSetting(platform::setting::kWallpaperPath,
                            pictures_.filePath("FrameWallpaper.bmp").toStdString());
        app_ = &world_.Start();
        app_->screens.SwitchTo(ScreenId::Framing);
    }

    void Click(QPoint at) { QTest::mouseClick(app_->windows.framing, Qt::LeftButton, {}, at); }

    QTemporaryDir pictures_;
    test::ShellTestWorld world_;
    App* app_ = nullptr;
};

TEST_F(OutputButtons, WallpaperWritesTheSettingsFileAndSetsIt) {
    const QString path = pictures_.filePath("FrameWallpaper.bmp");
    ASSERT_EQ(WallpaperSettingPath(app_->settingsStore), path);
    Click(kWallpaper);
    EXPECT_EQ(world_.Twins().wallpaper.set, QStringList{path});
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(OutputButtons, EmailPlacesTheCanvasPictureOnTheClipboard) {
    world_.Twins().dialogs.AnswerMessage(platform::MessageAnswer::Ok);
    Click(kEmail);
    EXPECT_EQ(world_.Twins().clipboard.placed, 1);
    EXPECT_EQ(world_.Twins().clipboard.picture.size(),
              QSize(app_->creation.canvasWidth, app_->creation.canvasHeight));
    EXPECT_TRUE(QFile::exists(app_->installDirectory.path + "Clip.bmp"));
}

TEST_F(OutputButtons, PrintPrintsOneSheetInTheFormatsOrientation) {
    Click(kPrint);
    const test::ImagePrinter& printer = world_.Twins().printer;
    EXPECT_EQ(printer.setUps, QStringList{app_->creation.landscape ? "landscape" : "portrait"});
    EXPECT_EQ(printer.documents, QStringList{"Velmora"});
}

}  // namespace
}  // namespace velmora

// The framing screen's Save as JPG, Wallpaper, E-mail and Print buttons in the started program
// reach their outputs and, through them, the program's services (here their twins): the
// warning of a photo too coarse for the print before saving at the print size and before
// printing, and the notice of a print made smaller to fit the sheet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "imaging/image.h"
#include "output/photo_resolution.h"
#include "output/wallpaper_file.h"
#include "screens/framing_screen.h"
#include "shell_test_world.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// Inside each button's press area.
constexpr QPoint kSaveAs(230, 525);
constexpr QPoint k10x8(610, 35);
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
    // A photo of 120 x 80 pixels: some 20 pixels an inch on a 6 x 4 inch print.
    void LoadCoarsePhoto() {
        QImage photo(120, 80, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        SetCreationPhoto(app_->creation, Image(photo));
    }
    QStringList SavedInInstallDirectory() const {
        return QDir(app_->installDirectory.path).entryList({"*.jpg", "*.JPG"}, QDir::Files);
    }
    const test::DialogQuestion& LastQuestion() { return world_.Twins().dialogs.Questions().back(); }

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

TEST_F(OutputButtons, ACoarsePhotoIsNamedBeforeSavingAtThePrintSize) {
    LoadCoarsePhoto();
    const std::optional<QString> warning = SoftPrintWarning(app_->creation);
    ASSERT_TRUE(warning);
    ASSERT_EQ(app_->settings.outputResolution, 300);  // the print size unless the person chose
    test::ScriptedDialogs& dialogs = world_.Twins().dialogs;

    // Cancel: no file dialog and no file, not even a numbered one.
    dialogs.AnswerMessage(platform::MessageAnswer::Cancel);
    Click(kSaveAs);
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_EQ(LastQuestion().kind, test::DialogKind::Message);
    EXPECT_EQ(LastQuestion().title, "Photo resolution");
    EXPECT_EQ(LastQuestion().text, *warning);
    EXPECT_EQ(LastQuestion().buttons, platform::MessageButtons::ContinueCancel);
    EXPECT_EQ(LastQuestion().icon, platform::MessageIcon::Warning);
    EXPECT_TRUE(SavedInInstallDirectory().isEmpty());

    // Continue: saved as asked, at the print size.
    const QString path = pictures_.filePath("soft.jpg");
    dialogs.AnswerMessage(platform::MessageAnswer::Continue);
    dialogs.AnswerSaveFile(path);
    Click(kSaveAs);
    EXPECT_EQ(dialogs.Questions().size(), 3u);
    EXPECT_EQ(DecodeImageFile(path).Picture().size(), QSize(1800, 1200));
}

TEST_F(OutputButtons, AtTheScreenSizeSaveAsksNothingOfTheSamePhoto) {
    LoadCoarsePhoto();
    app_->settings.outputResolution = 100;  // as the options screen sets it
    const QString path = pictures_.filePath("screen.jpg");
    world_.Twins().dialogs.AnswerSaveFile(path);
    Click(kSaveAs);
    EXPECT_EQ(world_.Twins().dialogs.Questions().size(), 1u);
    EXPECT_EQ(DecodeImageFile(path).Picture().size(), QSize(600, 400));
}

TEST_F(OutputButtons, ACoarsePhotoIsNamedBeforePrinting) {
    LoadCoarsePhoto();
    app_->settings.outputResolution = 100;  // the print warns whatever the picture size
    test::ScriptedDialogs& dialogs = world_.Twins().dialogs;
    const test::ImagePrinter& printer = world_.Twins().printer;
    dialogs.AnswerMessage(platform::MessageAnswer::Cancel);
    Click(kPrint);
    EXPECT_EQ(LastQuestion().title, "Photo resolution");
    EXPECT_EQ(LastQuestion().text, SoftPrintWarning(app_->creation).value_or(QString()));
    EXPECT_TRUE(printer.setUps.isEmpty());  // not even the print dialog

    dialogs.AnswerMessage(platform::MessageAnswer::Continue);
    Click(kPrint);
    EXPECT_EQ(printer.setUps.size(), 1);
    EXPECT_EQ(printer.documents, QStringList{"Velmora"});
}

// The twin's sheet is 8.5 x 11 inches, not turned, with a tenth of an inch of margin: a 10 x 8
// inch print is made smaller, and the person told once before it is printed.
TEST_F(OutputButtons, APrintLargerThanTheSheetIsToldBeforeItIsPrinted) {
    Click(k10x8);
    world_.Twins().dialogs.AnswerMessage(platform::MessageAnswer::Ok);
    Click(kPrint);
    ASSERT_EQ(world_.Twins().dialogs.Questions().size(), 1u);
    EXPECT_EQ(LastQuestion().title, "Print size");
    EXPECT_EQ(LastQuestion().text,
              "The printable area of this sheet is 8.30 x 10.80 in; the 10 x 8 in print is made "
              "8.30 x 6.64 in.");
    EXPECT_EQ(LastQuestion().buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(world_.Twins().printer.documents, QStringList{"Velmora"});
}

TEST_F(OutputButtons, PrintPrintsOneSheetInTheFormatsOrientation) {
    Click(kPrint);
    const test::ImagePrinter& printer = world_.Twins().printer;
    EXPECT_EQ(printer.setUps, QStringList{app_->creation.landscape ? "landscape" : "portrait"});
    EXPECT_EQ(printer.documents, QStringList{"Velmora"});
}

}  // namespace
}  // namespace velmora

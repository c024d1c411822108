// The framing screen driven with the mouse as a person would: its buttons' commands on the
// creation, the rotate hold, the dialogs it asks and the hooks it calls.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "frames/frame_list.h"
#include "pack/pack_layer.h"
#include "platform/settings.h"
#include "screens/canvas_window.h"
#include "screens/framing_screen.h"
#include "skin/screen_switcher.h"
#include "support/counting_click_sound.h"
#include "support/loop_watchdog.h"
#include "support/scripted_dialogs.h"
#include "support/settle.h"
#include "support/solid_skin.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::Settle;

// Inside each button's press area.
constexpr QPoint kGrow(740, 120);
constexpr QPoint kShrink(740, 190);
constexpr QPoint kRotate(70, 440);
constexpr QPoint k8x10(530, 35);
constexpr QPoint k10x8(610, 35);
constexpr QPoint k4x6(685, 35);
constexpr QPoint k6x4(760, 35);
constexpr QPoint kSaveAs(230, 525);
constexpr QPoint kEmail(440, 525);
constexpr QPoint kPickMatte(70, 140);
constexpr QPoint kFlipH(70, 290);
constexpr QPoint kLoadPhoto(740, 350);
constexpr QPoint kBack(740, 560);
constexpr QPoint kNowhere(300, 580);

class FramingScreenTest : public ::testing::Test {
protected:
    FramingScreenTest() : store_(dir_.File("settings.ini")) {
        test::FillSkinScreen(skin_, SkinScreen::Framing);
        dialogs_.SetErrorHandler(
            [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
        layer_.installDirectory = dir_.Path();
        back_.resize(800, 600);
        menu_ = new QWidget(&back_);
        framing_ = new FramingScreen(&back_);
        canvas_ = new CanvasWindow(framing_);
        screens_.SetScreen(ScreenId::MainMenu, menu_);
        screens_.SetScreen(ScreenId::Framing, framing_);
        screens_.SetCanvas(canvas_);
        canvas_->Attach(creation_, nullptr);
        framing_->Attach({.kit = {skin_, click_, screens_},
                          .creation = creation_,
                          .canvas = *canvas_,
                          .packLayer = layer_,
                          .frames = frames_,
                          .dialogs = dialogs_,
                          .store = store_,
                          .settings = settings_,
                          .installDirectory = dir_.Path(),
                          .saveJpeg =
                              [this](const QString& path) {
                                  savedJpegs_ << path;
                                  return OutputResult::Made("the JPEG", path);
                              },
                          .saveProject =
                              [this] {
                                  ++projectSaves_;
                                  return OutputResult::Made("project 1");
                              },
                          .copyToClipboard =
                              [this] {
                                  ++clipboardCopies_;
                                  return OutputResult::Made("the clipboard copy");
                              }});
        back_.show();
        screens_.SwitchTo(ScreenId::Framing);
        Settle();
    }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(framing_, button, {}, at);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(framing_, button, {}, at);
        Settle();
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Press(at, button);
        Release(at, button);
    }
    QColor Pixel(QPoint at) const { return framing_->Surface().pixelColor(at); }
    TextObject& ActiveText() {
        TextObject& object = creation_.textObjects[0];
        object.state = kTextObjectInUse;
        object.font.height = 24;
        creation_.selectedText = 0;
        creation_.textActive = true;
        return object;
    }

    test::TempInstallDir dir_;
    platform::SettingsStore store_;
    platform::StartupSettings settings_;
    test::ScriptedDialogs dialogs_;
    test::CountingClickSound click_;
    Skin skin_;
    PackLayer layer_;
    FrameList frames_;
    Creation creation_;
    ScreenSwitcher screens_;
    QWidget back_;
    QWidget* menu_ = nullptr;
    FramingScreen* framing_ = nullptr;
    CanvasWindow* canvas_ = nullptr;
    QStringList savedJpegs_;
    int projectSaves_ = 0;
    int clipboardCopies_ = 0;
};

TEST_F(FramingScreenTest, TenByEightMovesTheCanvasAndStaysLit) {
    creation_.frameImages[FindPrintSize(kPrintSize10x8)->index] =
        test::SolidImage(1000, 800, Qt::red);
    Click(k10x8);
    EXPECT_EQ(creation_.printSize, kPrintSize10x8);
    EXPECT_EQ(canvas_->geometry(), QRect(164, 82, 500, 400));
    ASSERT_TRUE(creation_.canvasFrame.HasPicture());
    EXPECT_EQ(creation_.canvasFrame.Picture().size(), QSize(500, 400));
    const QPoint picture = LayoutOf(SkinScreen::Framing).Button("10x8").position + QPoint(5, 5);
    const QPoint other = LayoutOf(SkinScreen::Framing).Button("6x4").position + QPoint(5, 5);
    EXPECT_EQ(Pixel(picture), test::kSkinPressed);
    EXPECT_EQ(Pixel(other), test::kSkinNormal);
    EXPECT_EQ(click_.PlayCount(), 0);  // this screen makes no sound
}

TEST_F(FramingScreenTest, EachFormatMovesTheCanvasToItsLayout) {
    struct Case {
        QPoint button;
        int32_t code;
        QRect canvas;
    };
    const Case cases[] = {{k8x10, kPrintSize8x10, QRect(238, 82, 320, 400)},
                          {k4x6, kPrintSize4x6, QRect(256, 82, 268, 400)},
                          {k6x4, kPrintSize6x4, QRect(164, 116, 500, 332)},
                          {k10x8, kPrintSize10x8, QRect(164, 82, 500, 400)}};
    for (const Case& c : cases) {
        Click(c.button);
        EXPECT_EQ(creation_.printSize, c.code);
        EXPECT_EQ(canvas_->geometry(), c.canvas) << c.code;
    }
}

// A project opened or a creation started elsewhere changes the layout while the screen is
// hidden; the canvas takes its place when the screen shows again.
TEST_F(FramingScreenTest, TheCanvasFollowsALayoutChangedWhileTheScreenWasHidden) {
    screens_.SwitchTo(ScreenId::MainMenu);
    ApplyCanvasLayout(creation_, kPrintSize4x6);
    creation_.printSize = kPrintSize4x6;
    EXPECT_FALSE(canvas_->isVisible());

    screens_.SwitchTo(ScreenId::Framing);
    Settle();

    EXPECT_EQ(canvas_->geometry(), QRect(256, 82, 268, 400));
    EXPECT_TRUE(canvas_->isVisible());
}

TEST_F(FramingScreenTest, AFormatWithoutAFrameLeavesTheCanvasWithoutOne) {
    creation_.canvasFrame = test::SolidImage(500, 332, Qt::blue);
    Click(k10x8);
    Click(k6x4);
    EXPECT_EQ(creation_.printSize, kPrintSize6x4);
    EXPECT_TRUE(creation_.canvasFrame.IsNone());
}

TEST_F(FramingScreenTest, GrowAndShrinkStepThePhotoOrTheActiveText) {
    settings_.growStep = 3;
    Click(kGrow);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.03);
    Click(kGrow, Qt::RightButton);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.04);
    Click(kShrink);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.01);

    TextObject& text = ActiveText();
    Click(kGrow);
    EXPECT_EQ(text.font.height, 26);
    EXPECT_EQ(text.font.width, 2);
    Click(kShrink, Qt::RightButton);
    EXPECT_EQ(text.font.height, 25);
    EXPECT_EQ(text.font.width, 1);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.01);
}

TEST_F(FramingScreenTest, HoldingRotateTurnsThePhotoUntilTheButtonComesUp) {
    settings_.rotStep = 3;
    test::LoopWatchdog watchdog(5000);  // a hold that never ends fails instead of hanging
    for (const auto& [button, sign] :
         {std::pair{Qt::LeftButton, -1}, std::pair{Qt::RightButton, 1}}) {
        creation_.rotation = 0.0f;
        // The release arrives while the hold waits between its steps, as a person's would.
        QTimer::singleShot(350, framing_, [this, button = button] {
            QTest::mouseRelease(framing_, button, {}, kRotate);
        });
        Press(kRotate, button);
        EXPECT_FALSE(framing_->RotateHolding());
        const float turned = creation_.rotation * static_cast<float>(sign);
        EXPECT_GE(turned, 6.0f) << "at least two steps in 350 ms";
        EXPECT_EQ(static_cast<int>(turned) % 3, 0);
    }
}

TEST_F(FramingScreenTest, AReleaseAnywhereEndsTheHold) {
    test::LoopWatchdog watchdog(5000);
    QTimer::singleShot(150, framing_,
                       [this] { QTest::mouseRelease(framing_, Qt::LeftButton, {}, kNowhere); });
    Press(kRotate);
    EXPECT_FALSE(framing_->RotateHolding());
    const float turned = creation_.rotation;
    Settle();
    EXPECT_EQ(creation_.rotation, turned);
}

TEST_F(FramingScreenTest, APressOnOneButtonAndAReleaseOnAnotherRunsTheSecond) {
    Press(kGrow);
    EXPECT_EQ(Pixel(kGrow), test::kSkinPressed);
    Release(kFlipH);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.0);
    EXPECT_EQ(Pixel(kGrow), test::kSkinNormal);
}

TEST_F(FramingScreenTest, ACancelledSaveWritesTheNextNumberedFile) {
    for (const char* name : {"FRAME_0.jpg", "FRAME_1.jpg"}) {
        QFile file(dir_.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    dialogs_.Cancel(test::DialogKind::SaveFile);
    Click(kSaveAs);
    EXPECT_EQ(savedJpegs_, QStringList{dir_.File("FRAME_2.jpg")});
    const test::DialogQuestion& asked = dialogs_.Questions().back();
    EXPECT_EQ(asked.filter, "JPG files (*.JPG)");
    EXPECT_EQ(asked.defaultSuffix, "JPG");

    dialogs_.AnswerSaveFile(dir_.File("beach.JPG"));
    Click(kSaveAs);
    EXPECT_EQ(savedJpegs_.back(), dir_.File("beach.JPG"));
}

TEST_F(FramingScreenTest, PickMatteChoosesTheColourUnlessATextIsActive) {
    dialogs_.AnswerColour(0x00336699);
    Click(kPickMatte);
    EXPECT_EQ(creation_.matteColour, 0x00336699u);
    ActiveText();
    dialogs_.AnswerColour(0x000000FF);
    Click(kPickMatte);
    EXPECT_EQ(creation_.matteColour, 0x00336699u);
    EXPECT_EQ(dialogs_.Questions().size(), 2u);  // shown all the same
}

TEST_F(FramingScreenTest, EmailCopiesThenExplains) {
    dialogs_.AnswerMessage(platform::MessageAnswer::Ok);
    Click(kEmail);
    EXPECT_EQ(clipboardCopies_, 1);
    const test::DialogQuestion& asked = dialogs_.Questions().back();
    EXPECT_EQ(asked.title, "Velmora Copy to Clipboard");
    EXPECT_TRUE(asked.text.startsWith("   There are two ways to email"));
    EXPECT_TRUE(asked.text.contains(QString::fromUtf8("computer\u2019s clipboard.  You can")));
    EXPECT_TRUE(asked.text.contains("method described below. \n \n   A second option"));
    EXPECT_TRUE(asked.text.contains(QString::fromUtf8("\u201cattach\u201d or \u201cinsert\u201d")));
    EXPECT_TRUE(asked.text.endsWith("compression ratio on the Options page."));
}

TEST_F(FramingScreenTest, LoadPhotoResetsThePlacementAndKeepsTheRest) {
    const QString photo = dir_.File("beach.png");
    ASSERT_TRUE(test::SolidImage(60, 40, Qt::green).Picture().save(photo));
    creation_.photoX = 20;
    creation_.zoom = 1.5;
    creation_.rotation = 9.0f;
    creation_.flipVertical = true;
    creation_.matteColour = 0x00112233;
    creation_.canvasFrame = test::SolidImage(500, 332, Qt::blue);
    ActiveText();
    dialogs_.AnswerOpenFile(photo);
    Click(kLoadPhoto);
    EXPECT_EQ(creation_.photo.Width(), 60);
    EXPECT_EQ(creation_.photoPath, photo.toStdString());
    EXPECT_EQ(creation_.photoX, 0);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.0);
    EXPECT_EQ(creation_.rotation, 0.0f);
    EXPECT_FALSE(creation_.flipVertical);
    EXPECT_EQ(creation_.matteColour, 0x00112233u);
    EXPECT_TRUE(creation_.canvasFrame.HasPicture());
    EXPECT_EQ(creation_.textObjects[0].state, kTextObjectInUse);
    EXPECT_TRUE(canvas_->hasFocus() || QApplication::focusWidget() == nullptr);

    // A file that is no picture keeps the photo and its path.
    const QString broken = dir_.File("notes.txt");
    ASSERT_TRUE(test::WriteFileBytes(broken, "not a picture"));
    dialogs_.AnswerOpenFile(broken);
    Click(kLoadPhoto);
    EXPECT_EQ(creation_.photo.Width(), 60);
    EXPECT_EQ(creation_.photoPath, photo.toStdString());
}

// Drops reach the framing screen whether they land on its canvas or around it.
TEST_F(FramingScreenTest, ADroppedPhotoLoadsAsLoadPhotoWouldAndOtherDropsAreIgnored) {
    const QString photo = dir_.File("dropped.png");
    ASSERT_TRUE(test::SolidImage(30, 20, Qt::green).Picture().save(photo));
    const QString notes = dir_.File("notes.txt");
    ASSERT_TRUE(test::WriteFileBytes(notes, "not a picture"));
    creation_.zoom = 1.5;
    const auto drop = [this](const QList<QUrl>& urls, QPoint at) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(framing_, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(framing_, &dropped);
        return enter.isAccepted();
    };

    EXPECT_TRUE(drop({QUrl::fromLocalFile(photo)}, QPoint(400, 250)));
    EXPECT_EQ(creation_.photo.Width(), 30);
    EXPECT_EQ(creation_.photoPath, photo.toStdString());
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.0);

    // A file that is no picture, several files and a remote address change nothing.
    const struct {
        const char* what;
        QList<QUrl> urls;
        bool taken;
    } ignored[] = {
        {"no picture", {QUrl::fromLocalFile(notes)}, true},
        {"two files", {QUrl::fromLocalFile(photo), QUrl::fromLocalFile(photo)}, false},
        {"remote", {QUrl("https://example.com/a.png")}, false},
    };
    creation_.zoom = 2.0;
    for (const auto& c : ignored) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drop(c.urls, QPoint(60, 60)), c.taken);
        EXPECT_EQ(creation_.photoPath, photo.toStdString());
        EXPECT_DOUBLE_EQ(creation_.zoom, 2.0);
    }
}

TEST_F(FramingScreenTest, TheFirstPhotoDialogOpensInThePhotoFolder) {
    {
        platform::SettingsStore before(dir_.File("settings2.ini"));
        before.EnsureExists();
        before.WriteText(platform::setting::kPhotoPath, "/home/me/Pictures");
    }
    // The store notes at its making whether the file existed.
    platform::SettingsStore existing(dir_.File("settings2.ini"));
    FramingScreen screen(&back_);
    screen.Attach({.kit = {skin_, click_, screens_},
                   .creation = creation_,
                   .canvas = *canvas_,
                   .packLayer = layer_,
                   .frames = frames_,
                   .dialogs = dialogs_,
                   .store = existing,
                   .settings = settings_,
                   .installDirectory = dir_.Path()});
    dialogs_.Cancel(test::DialogKind::OpenFile);
    dialogs_.Cancel(test::DialogKind::OpenFile);
    screen.LoadPhoto();
    screen.LoadPhoto();
    ASSERT_EQ(dialogs_.Questions().size(), 2u);
    EXPECT_EQ(dialogs_.Questions()[0].startFolder, "/home/me/Pictures");
    EXPECT_EQ(dialogs_.Questions()[0].filter,
              "All (*.*);;JPEG (*jpg);;Bitmap (*.bmp);;Tiff (*.tif);;PNG (*.png)");
    EXPECT_EQ(dialogs_.Questions()[1].startFolder, "");
}

TEST_F(FramingScreenTest, BackSavesTheProjectReleasesTheImagesAndShowsTheMenu) {
    creation_.photo = test::SolidImage(10, 10, Qt::red);
    Click(kBack);
    EXPECT_EQ(projectSaves_, 1);
    EXPECT_TRUE(creation_.photo.IsNone());
    EXPECT_TRUE(framing_->isHidden());
    EXPECT_TRUE(canvas_->isHidden());
    EXPECT_FALSE(menu_->isHidden());
}

TEST_F(FramingScreenTest, AScreenReaderFindsTheCanvasAndNamesEveryButton) {
    QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(framing_);
    ASSERT_NE(screen, nullptr);
    QStringList buttons;
    QAccessibleInterface* canvas = nullptr;
    for (int i = 0; i < screen->childCount(); ++i) {
        QAccessibleInterface* child = screen->child(i);
        if (child->object() == canvas_) canvas = child;
        if (child->role() != QAccessible::Button) continue;
        buttons << child->text(QAccessible::Name);
        EXPECT_EQ(child->text(QAccessible::Description), framing_->windowTitle());
    }
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->text(QAccessible::Name), "Canvas");
    EXPECT_FALSE(canvas->text(QAccessible::Description).isEmpty());
    // The format row first, reading from the left; every button by its words.
    ASSERT_GE(buttons.size(), 4);
    EXPECT_EQ(buttons.mid(0, 4), QStringList({"Print format 8x10", "Print format 10x8",
                                              "Print format 4x6", "Print format 6x4"}));
    for (const char* words : {"Grow", "Shrink", "Save JPG", "Print", "Back", "Next frame"}) {
        EXPECT_TRUE(buttons.contains(words)) << words;
    }
}

TEST_F(FramingScreenTest, TabFromTheCanvasReachesTheButtonsAndEnterClicksOne) {
    back_.activateWindow();
    canvas_->setFocus();
    Settle();
    QTest::keyClick(canvas_, Qt::Key_Tab);
    Settle();
    ASSERT_TRUE(framing_->hasFocus());
    EXPECT_EQ(framing_->KeyboardButtonWords(framing_->KeyboardFocus()), "Print format 8x10");
    // Back before the first button is the canvas again, and on from it the first button.
    QTest::keyClick(framing_, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(canvas_->hasFocus());
    EXPECT_EQ(framing_->KeyboardFocus(), -1);
    QTest::keyClick(canvas_, Qt::Key_Tab);
    QTest::keyClick(framing_, Qt::Key_Tab);
    QTest::keyClick(framing_, Qt::Key_Return);
    Settle();
    EXPECT_EQ(creation_.printSize, kPrintSize10x8);
}

}  // namespace
}  // namespace velmora

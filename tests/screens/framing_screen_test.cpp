// The framing screen driven with the mouse and the keyboard as a person would: its buttons'
// commands on the creation, the rotate hold, the dialogs it asks, the hooks it calls and the
// undo history of its changes.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frames/frame_list.h"
#include "pack/pack_reader.h"
#include "platform/settings.h"
#include "screens/canvas_window.h"
#include "screens/framing_screen.h"
#include "screens/output_notice.h"
#include "screens/output_words.h"
#include "screens/photo_folders.h"
#include "skin/screen_switcher.h"
#include "support/counting_click_sound.h"
#include "support/log_capture.h"
#include "support/loop_watchdog.h"
#include "support/scripted_dialogs.h"
#include "support/settle.h"
#include "support/solid_skin.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/creation_history.h"
#include "workspace/photo_box.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::Settle;

// Inside each button's press area.
constexpr QPoint kGrow(740, 120);
// Mouse positions in the framing screen's own coordinates. They must stay inside the buttons'
// areas in the skin layout, since the tests click by position and not by name.
constexpr QPoint kShrink(740, 190);
constexpr QPoint kRotate(70, 440);
constexpr QPoint k8x10(530, 35);
constexpr QPoint k10x8(610, 35);
constexpr QPoint k4x6(685, 35);
constexpr QPoint k6x4(760, 35);
constexpr QPoint kSaveAs(230, 525);
constexpr QPoint kWallpaper(340, 525);
constexpr QPoint kEmail(440, 525);
constexpr QPoint kPrint(540, 525);
constexpr QPoint kPickMatte(70, 140);
constexpr QPoint kFlipH(70, 290);
constexpr QPoint kLoadPhoto(740, 350);
constexpr QPoint kBack(740, 560);
constexpr QPoint kLoadFrame(740, 285);
constexpr QPoint kFit(70, 514);
constexpr QPoint kUndo(200, 35);
constexpr QPoint kRedo(270, 35);
// Used for a release that comes up far from the button that was pressed.
constexpr QPoint kNowhere(300, 580);

// A complete framing screen with a real creation, history, settings store and screen switcher.
// Only the edges are replaced: dialogs give scripted answers, the click sound is counted, and the
// output hooks record their calls and report success without writing, copying or printing.
class FramingScreenTest : public ::testing::Test {
protected:
    // store_ takes its path from dir_, so dir_ has to stay declared before it. The screen is
    // attached before it is first shown, because showing it already uses what it was given.
    FramingScreenTest() : store_(dir_.File("settings.ini")) {
        test::FillSkinScreen(skin_, SkinScreen::Framing);
        // An error the scripted dialogs report is turned into a failure of the running test, so it
        // cannot go unnoticed.
        dialogs_.SetErrorHandler(
            [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
        reader_.installDirectory = dir_.Path();
        back_.resize(800, 600);
        // A bare widget plays the main menu, so that leaving the framing screen has somewhere to
        // go.
        menu_ = new QWidget(&back_);
        framing_ = new FramingScreen(&back_);
        // The canvas is a child of the framing screen and not of the window, so its geometry is in
        // the screen's coordinates.
        canvas_ = new CanvasWindow(framing_);
        screens_.SetScreen(ScreenId::MainMenu, menu_);
        screens_.SetScreen(ScreenId::Framing, framing_);
        screens_.SetCanvas(canvas_);
        // Canvas and screen get the same creation and the same history, so a drag on the canvas
        // and a click on a button land in one undo order.
        canvas_->Attach(creation_, nullptr, &history_);
        // Designated initialisers have to follow the order in which the members are declared. No
        // wallpaper hook is given here; the test that needs one attaches a screen of its own.
        framing_->Attach({.kit = {skin_, click_, screens_},
                          .creation = creation_,
                          .canvas = *canvas_,
                          .packReader = reader_,
                          .frames = frames_,
                          .dialogs = dialogs_,
                          .store = store_,
                          .settings = settings_,
                          .installDirectory = dir_.Path(),
                          .saveJpeg =
                              [this](const QString& path) {
                                  // Only the path is noted and no file appears, so a save in a
                                  // test does not use up a FRAME number for the next one.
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
                                  // Read at each call and not when the hook is made, so a test can
                                  // set clipboardResult_ to a failure after the fixture is built.
                                  return clipboardResult_;
                              },
                          .print =
                              [this] {
                                  ++prints_;
                                  return OutputResult::Made("the print");
                              },
                          .history = &history_});
        back_.show();
        screens_.SwitchTo(ScreenId::Framing);
        Settle();
    }

    // Does not settle the event loop, so a test can look at the screen while the button is down.
    // On Rotate the call returns only once the hold is over, so the release has to be arranged
    // beforehand.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(framing_, button, {}, at);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(framing_, button, {}, at);
        Settle();
    }
    // The press is sent first and not settled; Release then runs the event loop, so the command's
    // effects and repaints are done when this returns.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Press(at, button);
        Release(at, button);
    }
    // Reads the screen's own painted surface, where the buttons' normal and pressed pictures show.
    QColor Pixel(QPoint at) const { return framing_->Surface().pixelColor(at); }
    // Puts slot 0 in use and makes it both selected and active, which turns Grow and Shrink from
    // the photo to the text. Like all direct writes to the creation it adds no undo step.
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
    PackReader reader_;
    FrameList frames_;
    Creation creation_;
    CreationHistory history_{creation_};
    ScreenSwitcher screens_;
    // Owns the menu, the screen and, through the screen, the canvas; the pointers below own
    // nothing. It is declared after the creation, the history, the store and the switcher, so the
    // widgets are destroyed before the objects they were attached to.
    QWidget back_;
    QWidget* menu_ = nullptr;
    FramingScreen* framing_ = nullptr;
    CanvasWindow* canvas_ = nullptr;
    QStringList savedJpegs_;
    int projectSaves_ = 0;
    int clipboardCopies_ = 0;
    int prints_ = 0;
    OutputResult clipboardResult_ = OutputResult::Made("the clipboard copy");
};

TEST_F(FramingScreenTest, TenByEightMovesTheCanvasAndStaysLit) {
    // Frame images are kept by the print size's index, not by its code. This one is twice the
    // canvas's size, 1000 x 800, to show that the canvas gets a copy reduced to 500 x 400.
    creation_.frameImages[FindPrintSize(kPrintSize10x8)->index] =
        test::SolidImage(1000, 800, Qt::red);
    Click(k10x8);
    EXPECT_EQ(creation_.printSize, kPrintSize10x8);
    EXPECT_EQ(canvas_->geometry(), QRect(164, 82, 500, 400));
    ASSERT_TRUE(creation_.canvasFrame.HasPicture());
    EXPECT_EQ(creation_.canvasFrame.Picture().size(), QSize(500, 400));
    // The lit state is read 5 pixels inside the button's drawn picture, found from the skin
    // layout, because the press area used for clicking need not match the picture.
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
    // Portrait canvases are 400 high and landscape ones 500 wide. 320 x 400 is exactly 8 to 10,
    // but 268 x 400 and 500 x 332 only come near 4 to 6 and 6 to 4, so the expected rectangles are
    // written out and not computed.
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
    // This changes only the creation; the canvas widget still has its old place, and no button was
    // clicked that would move it.
    ApplyCanvasLayout(creation_, kPrintSize4x6);
    creation_.printSize = kPrintSize4x6;
    EXPECT_FALSE(canvas_->isVisible());

    screens_.SwitchTo(ScreenId::Framing);
    Settle();

    EXPECT_EQ(canvas_->geometry(), QRect(256, 82, 268, 400));
    EXPECT_TRUE(canvas_->isVisible());
}

TEST_F(FramingScreenTest, AFormatWithoutAFrameLeavesTheCanvasWithoutOne) {
    // A frame left from an earlier format. No frame image is set for any format, so choosing one
    // has to clear this frame and not keep it at the wrong size.
    creation_.canvasFrame = test::SolidImage(500, 332, Qt::blue);
    Click(k10x8);
    Click(k6x4);
    EXPECT_EQ(creation_.printSize, kPrintSize6x4);
    EXPECT_TRUE(creation_.canvasFrame.IsNone());
}

TEST_F(FramingScreenTest, GrowAndShrinkStepThePhotoOrTheActiveText) {
    // The setting is in hundredths and applies to the left button, while the right button always
    // steps by 0.01 here: 1.00 + 0.03 = 1.03, + 0.01 = 1.04, - 0.03 = 1.01.
    settings_.growStep = 3;
    Click(kGrow);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.03);
    Click(kGrow, Qt::RightButton);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.04);
    Click(kShrink);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.01);

    TextObject& text = ActiveText();
    // A text does not use growStep: the left button adds 2 to the font's height and width and the
    // right button takes 1 off, so the height goes 24, 26, 25 and the width 0, 2, 1. The zoom
    // stays at 1.01 throughout.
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
    // The left button turns the photo towards negative angles and the right towards positive.
    // Multiplying by the sign makes both turns positive, so the same checks serve for both.
    for (const auto& [button, sign] :
         {std::pair{Qt::LeftButton, -1}, std::pair{Qt::RightButton, 1}}) {
        creation_.rotation = 0.0f;
        // The release arrives while the hold waits between its steps, as a person's would.
        QTimer::singleShot(350, framing_, [this, button = button] {
            QTest::mouseRelease(framing_, button, {}, kRotate);
        });
        // This call runs the whole hold. The timer has to be started before it, since the code
        // after it is reached only when the release has arrived.
        Press(kRotate, button);
        EXPECT_FALSE(framing_->RotateHolding());
        const float turned = creation_.rotation * static_cast<float>(sign);
        EXPECT_GE(turned, 6.0f) << "at least two steps in 350 ms";
        // The turn is made of whole steps of rotStep, so it is a multiple of 3 however many steps
        // fitted into the time.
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
    // Gives a step still waiting in the event loop the chance to run; the rotation must not change
    // any more once the hold has ended.
    Settle();
    EXPECT_EQ(creation_.rotation, turned);
}

TEST_F(FramingScreenTest, APressOnOneButtonAndAReleaseOnAnotherRunsTheSecond) {
    Press(kGrow);
    // The press only lights the button; the zoom changes on a release over it. Let go over another
    // button, Grow has to go dark again and leave the zoom at 1.0.
    EXPECT_EQ(Pixel(kGrow), test::kSkinPressed);
    Release(kFlipH);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.0);
    EXPECT_EQ(Pixel(kGrow), test::kSkinNormal);
}

TEST_F(FramingScreenTest, ACancelledSaveWritesTheNextNumberedFile) {
    // Empty files are enough, because only the names being taken matters: 0 and 1 exist, so the
    // next free number is 2.
    for (const char* name : {"FRAME_0.jpg", "FRAME_1.jpg"}) {
        QFile file(dir_.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    dialogs_.Cancel(test::DialogKind::SaveFile);
    // Cancelling the dialog does not cancel the save. The picture goes to a numbered file in the
    // install directory instead.
    Click(kSaveAs);
    EXPECT_EQ(savedJpegs_, QStringList{dir_.File("FRAME_2.jpg")});
    const test::DialogQuestion& asked = dialogs_.Questions().back();
    EXPECT_EQ(asked.filter, "JPG files (*.JPG *.jpg *.jpeg)");
    EXPECT_EQ(asked.defaultSuffix, "JPG");

    // A name the person chose is passed on as it is, its capital suffix kept and no second one
    // added.
    dialogs_.AnswerSaveFile(dir_.File("beach.JPG"));
    Click(kSaveAs);
    EXPECT_EQ(savedJpegs_.back(), dir_.File("beach.JPG"));
}

// The save dialog opens in the photo's folder, then in the folder saved in last; with
// neither, in Pictures (never the program's folder).
TEST_F(FramingScreenTest, TheSaveDialogOpensWhereTheLastSaveOrThePhotoIs) {
    QDir().mkpath(dir_.File("photos"));
    QDir().mkpath(dir_.File("saved"));
    // The first save has neither a photo nor an earlier folder to go by. Its numbered file goes to
    // the install directory, but that must not count as the folder saved in last, or the second
    // dialog would open there.
    dialogs_.Cancel(test::DialogKind::SaveFile);
    Click(kSaveAs);
    creation_.photoPath = dir_.File("photos/beach.png").toStdString();
    dialogs_.AnswerSaveFile(dir_.File("saved/beach.jpg"));
    Click(kSaveAs);
    dialogs_.Cancel(test::DialogKind::SaveFile);
    Click(kSaveAs);
    const auto& asked = dialogs_.Questions();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].startFolder, PicturesFolder());
    EXPECT_EQ(asked[1].startFolder, dir_.File("photos"));
    // The photo still lies in "photos", so this shows that the folder of the last chosen save goes
    // before the photo's.
    EXPECT_EQ(asked[2].startFolder, dir_.File("saved"));
}

// After each output, its word in the notice over the canvas, told to screen readers as an
// alert named by it.
TEST_F(FramingScreenTest, EachOutputLeavesItsWordInTheNotice) {
    // These two results are captured by reference in the hooks, so they are declared before the
    // screen and outlive it.
    OutputResult printed = OutputResult::Made("the print");
    printed.destination = "Office_Laser";
    OutputResult cannotSet =
        OutputResult::Failed("cannot set the wallpaper /w/wall.bmp: no way", "/w/wall.bmp");
    // Marks a desktop that cannot be set at all, as opposed to an attempt that failed. The notice
    // then says where the picture is and leaves out the error's own words.
    cannotSet.unsupported = true;
    // A second screen is needed because the hooks are handed over once, in Attach, and these give
    // other results than the fixture's. It shares the fixture's creation, canvas and dialogs.
    FramingScreen screen(&back_);
    screen.Attach(
        {.kit = {skin_, click_, screens_},
         .creation = creation_,
         .canvas = *canvas_,
         .packReader = reader_,
         .frames = frames_,
         .dialogs = dialogs_,
         .store = store_,
         .settings = settings_,
         .installDirectory = dir_.Path(),
         .saveJpeg = [](const QString& path) { return OutputResult::Made("the JPEG", path); },
         .setWallpaper = [&cannotSet] { return cannotSet; },
         .copyToClipboard = [] { return OutputResult::Failed("the clipboard is gone"); },
         .print = [&printed] { return printed; }});
    screen.resize(800, 600);
    screen.show();
    Settle();
    // The notice is a child the screen makes for itself, so it is found by its object name. It has
    // to exist from the start but stay hidden until there is something to say.
    OutputNotice* notice = screen.findChild<OutputNotice*>("outputNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible());
    struct Case {
        QPoint button;
        std::function<void()> answer;
        QString said;
    };
    // Each case queues the answers its button's dialogs need before the click. Wallpaper and Print
    // ask nothing here, so their step is empty.
    const std::vector<Case> cases = {
        {kSaveAs, [this] { dialogs_.AnswerSaveFile(dir_.File("beach.jpg")); },
         "Saved beach.jpg in " + FolderInWords(dir_.Path())},
        {kSaveAs, [this] { dialogs_.Cancel(test::DialogKind::SaveFile); },
         "Saved as FRAME_0.jpg in " + FolderInWords(dir_.Path())},
        {kWallpaper, [] {},
         "This desktop cannot be set from Velmora; the picture is at /w/wall.bmp"},
        {kPrint, [] {}, "Sent to Office_Laser"},
        {kEmail, [this] { dialogs_.AnswerMessage(platform::MessageAnswer::Ok); },
         "Not copied: the clipboard is gone"},
    };
    for (const Case& c : cases) {
        c.answer();
        // Sent to the local screen directly, since Click works on the fixture's one.
        QTest::mousePress(&screen, Qt::LeftButton, {}, c.button);
        QTest::mouseRelease(&screen, Qt::LeftButton, {}, c.button);
        Settle();
        EXPECT_TRUE(notice->isVisible()) << c.said.toStdString();
        // The notice may still be visible from the case before, so it is the changed text that
        // shows this output was reported.
        EXPECT_EQ(notice->Text(), c.said);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notice);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->role(), QAccessible::AlertMessage);
        EXPECT_EQ(told->text(QAccessible::Name), c.said);
    }
}

TEST_F(FramingScreenTest, PickMatteChoosesTheColourUnlessATextIsActive) {
    dialogs_.AnswerColour(0x00336699);
    Click(kPickMatte);
    EXPECT_EQ(creation_.matteColour, 0x00336699u);
    ActiveText();
    // An answer is queued although it will be ignored, because the dialog is shown with a text
    // active too. The matte keeps the first colour.
    dialogs_.AnswerColour(0x000000FF);
    Click(kPickMatte);
    EXPECT_EQ(creation_.matteColour, 0x00336699u);
    EXPECT_EQ(dialogs_.Questions().size(), 2u);  // shown all the same
}

TEST_F(FramingScreenTest, EmailCopiesThenExplains) {
    dialogs_.AnswerMessage(platform::MessageAnswer::Ok);
    Click(kEmail);
    // The copy has already been made when the message explains how to paste it.
    EXPECT_EQ(clipboardCopies_, 1);
    const test::DialogQuestion& asked = dialogs_.Questions().back();
    EXPECT_EQ(asked.title, "Velmora Copy to Clipboard");
    // The checks take pieces from the start, the middle and the end of the long text, with its
    // double spaces, line breaks and curly quotes, which are given as UTF-8.
    EXPECT_TRUE(asked.text.startsWith("   There are two ways to email"));
    EXPECT_TRUE(asked.text.contains(QString::fromUtf8("computer\u2019s clipboard.  You can")));
    EXPECT_TRUE(asked.text.contains("method described below. \n \n   A second option"));
    EXPECT_TRUE(asked.text.contains(QString::fromUtf8("\u201cattach\u201d or \u201cinsert\u201d")));
    EXPECT_TRUE(asked.text.endsWith("compression ratio on the Options page."));
}

TEST_F(FramingScreenTest, AFailedCopySaysSoInsteadOfHowToPaste) {
    // The hook reads this at the click, so setting it after the fixture was built is enough.
    clipboardResult_ = OutputResult::Failed("cannot write /x/Clip.bmp: it is a directory");
    dialogs_.AnswerMessage(platform::MessageAnswer::Ok);
    Click(kEmail);
    EXPECT_EQ(clipboardCopies_, 1);
    const test::DialogQuestion& asked = dialogs_.Questions().back();
    EXPECT_EQ(asked.title, "Velmora Copy to Clipboard");
    EXPECT_TRUE(
        asked.text.startsWith("The picture could not be copied to the clipboard: "
                              "cannot write /x/Clip.bmp: it is a directory."))
        << asked.text.toStdString();
    // Instructions for pasting would mislead when nothing was copied. The title stays the same,
    // but the icon becomes a warning and the reason is put into the sentence.
    EXPECT_FALSE(asked.text.contains("Paste"));
    EXPECT_EQ(asked.icon, platform::MessageIcon::Warning);
}

TEST_F(FramingScreenTest, LoadPhotoFitsThePhotoToTheFramesOpeningAndKeepsTheRest) {
    const QString photo = dir_.File("beach.png");
    ASSERT_TRUE(test::SolidImage(60, 40, Qt::green).Picture().save(photo));
    ApplyCanvasLayout(creation_, kPrintSize6x4);
    // Position, zoom, rotation and flip start from values a fresh photo must not inherit. Matte,
    // frame and text are set as well, to show that those are kept.
    creation_.photoX = 20;
    creation_.zoom = 1.5;
    creation_.rotation = 9.0f;
    creation_.flipVertical = true;
    creation_.matteColour = 0x00112233;
    const QRect opening(60, 50, 300, 150);
    creation_.canvasFrame = test::FrameWithOpening(QSize(500, 332), opening);
    ActiveText();
    dialogs_.AnswerOpenFile(photo);
    Click(kLoadPhoto);
    EXPECT_EQ(creation_.photo.Width(), 60);
    EXPECT_EQ(creation_.photoPath, photo.toStdString());
    // Fitted, centred, over the opening: 60 x 40 needs 302 x 201 or more, centred on it.
    const QRect placed = PhotoRect(creation_);
    // The photo is 3 to 2 and the opening 2 to 1, so the width decides: 300 wide would be 200
    // high, more than the 150 needed. The limit of 310 catches a photo that covers the opening but
    // is much too large.
    EXPECT_TRUE(placed.contains(opening));
    EXPECT_LE(std::abs(placed.center().x() - opening.center().x()), 1);
    EXPECT_LE(std::abs(placed.center().y() - opening.center().y()), 1);
    EXPECT_LT(placed.width(), 310);
    EXPECT_EQ(creation_.rotation, 0.0f);
    EXPECT_FALSE(creation_.flipVertical);
    EXPECT_EQ(creation_.matteColour, 0x00112233u);
    EXPECT_TRUE(creation_.canvasFrame.HasPicture());
    EXPECT_EQ(creation_.textObjects[0].state, kTextObjectInUse);
    // Where the platform gives the window no focus at all, no widget has it; otherwise it must be
    // on the canvas, so that the arrow keys work at once.
    EXPECT_TRUE(canvas_->hasFocus() || QApplication::focusWidget() == nullptr);

    // A file that is no picture keeps the photo and its path.
    const QString broken = dir_.File("notes.txt");
    ASSERT_TRUE(test::WriteFileBytes(broken, "not a picture"));
    dialogs_.AnswerOpenFile(broken);
    Click(kLoadPhoto);
    EXPECT_EQ(creation_.photo.Width(), 60);
    EXPECT_EQ(creation_.photoPath, photo.toStdString());
}

// A photo that does not open keeps the photo there was and says why: in the notice over the
// canvas, and in the log with its whole path.
TEST_F(FramingScreenTest, APhotoThatDoesNotOpenSaysWhyInTheNoticeAndTheLog) {
    const QString photo = dir_.File("beach.png");
    ASSERT_TRUE(test::SolidImage(60, 40, Qt::green).Picture().save(photo));
    // A good photo comes first, so that each failure below has something to keep.
    ASSERT_TRUE(framing_->LoadPhotoFile(photo));
    const QString notes = dir_.File("notes.jpg");
    ASSERT_TRUE(test::WriteFileBytes(notes, "not a picture"));
    // Folder and text file both carry a .jpg suffix, so the reason has to come from what is really
    // there and not from the name.
    const QString folder = dir_.MakeDir("folder.jpg");
    OutputNotice* notice = framing_->findChild<OutputNotice*>("outputNotice");
    ASSERT_NE(notice, nullptr);
    struct Case {
        QString path;
        QString reason;
    };
    for (const Case& c : {
             Case{dir_.File("gone.jpg"), "there is no such file"},
             Case{folder, "it is a directory"},
             Case{notes, "it is not a JPEG, PNG, BMP, TIFF, GIF or WebP picture"},
         }) {
        SCOPED_TRACE(c.path.toStdString());
        // Made anew for each case, so exactly one warning is expected each time.
        const test::LogCapture log;
        dialogs_.AnswerOpenFile(c.path);
        Click(kLoadPhoto);
        // The notice gives only the file's name, to stay short, while the log below gives the
        // whole path.
        EXPECT_EQ(notice->Text(),
                  "Photo not opened: " + QFileInfo(c.path).fileName() + ": " + c.reason);
        EXPECT_TRUE(notice->isVisible());
        const std::vector<test::LoggedMessage> warnings = log.Warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].category, "velmora.photo");
        EXPECT_EQ(warnings[0].text, c.path + ": " + c.reason);
        EXPECT_EQ(creation_.photo.Width(), 60);
        EXPECT_EQ(creation_.photoPath, photo.toStdString());
    }
}

// Drops reach the framing screen whether they land on its canvas or around it.
TEST_F(FramingScreenTest, ADroppedPhotoLoadsAsLoadPhotoWouldAndOtherDropsAreIgnored) {
    const QString photo = dir_.File("dropped.png");
    ASSERT_TRUE(test::SolidImage(30, 20, Qt::green).Picture().save(photo));
    const QString notes = dir_.File("notes.txt");
    ASSERT_TRUE(test::WriteFileBytes(notes, "not a picture"));
    creation_.zoom = 1.5;
    // Sends the drag's entry and then the drop in any case, even if the entry was refused, so a
    // refused drag must change nothing on the drop either. Returns whether the entry was accepted.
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
    // Without a frame the photo covers the whole canvas.
    EXPECT_TRUE(
        PhotoRect(creation_).contains(QRect(0, 0, creation_.canvasWidth, creation_.canvasHeight)));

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
    // A load would fit the photo again and so change the zoom. This is what would show a wrongly
    // accepted pair of files, since both are the photo already loaded and its path would stay the
    // same.
    creation_.zoom = 2.0;
    for (const auto& c : ignored) {
        SCOPED_TRACE(c.what);
        // A single local file is accepted on entry whatever it holds, and is found to be no
        // picture only when it is opened after the drop. Two files or a remote address are refused
        // on entry.
        EXPECT_EQ(drop(c.urls, QPoint(60, 60)), c.taken);
        EXPECT_EQ(creation_.photoPath, photo.toStdString());
        EXPECT_DOUBLE_EQ(creation_.zoom, 2.0);
    }
}

TEST_F(FramingScreenTest, TheFirstPhotoDialogOpensInThePhotoFolder) {
    QDir().mkpath(dir_.File("photos"));
    {
        // The block ends this store before the next one opens the same file, so the second finds a
        // file that already exists with the photo folder in it.
        platform::SettingsStore before(dir_.File("settings2.ini"));
        before.EnsureExists();
        before.WriteText(platform::setting::kPhotoPath, dir_.File("photos").toStdString());
    }
    // The store notes at its making whether the file existed.
    platform::SettingsStore existing(dir_.File("settings2.ini"));
    FramingScreen screen(&back_);
    screen.Attach({.kit = {skin_, click_, screens_},
                   .creation = creation_,
                   .canvas = *canvas_,
                   .packReader = reader_,
                   .frames = frames_,
                   .dialogs = dialogs_,
                   .store = existing,
                   .settings = settings_,
                   .installDirectory = dir_.Path()});
    const QString photo = dir_.File("holiday/beach.png");
    QDir().mkpath(dir_.File("holiday"));
    ASSERT_TRUE(test::SolidImage(6, 4, Qt::green).Picture().save(photo));
    // Answers are used in the order they are queued, one for each of the four calls below: two
    // cancels, one photo, one more cancel.
    dialogs_.Cancel(test::DialogKind::OpenFile);
    dialogs_.Cancel(test::DialogKind::OpenFile);
    dialogs_.AnswerOpenFile(photo);
    dialogs_.Cancel(test::DialogKind::OpenFile);
    for (int i = 0; i < 4; ++i) screen.LoadPhoto();
    const auto& asked = dialogs_.Questions();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].startFolder, dir_.File("photos"));
    EXPECT_EQ(asked[0].filter, "All (*.*);;JPEG (*jpg);;Bitmap (*.bmp);;Tiff (*.tif);;PNG (*.png)");
    // Later: the last photo's folder, and before any photo of this run, Pictures.
    EXPECT_EQ(asked[1].startFolder, PicturesFolder());
    EXPECT_EQ(asked[2].startFolder, PicturesFolder());
    EXPECT_EQ(asked[3].startFolder, dir_.File("holiday"));
}

TEST_F(FramingScreenTest, BackSavesTheProjectReleasesTheImagesAndShowsTheMenu) {
    creation_.photo = test::SolidImage(10, 10, Qt::red);
    Click(kBack);
    EXPECT_EQ(projectSaves_, 1);
    EXPECT_TRUE(creation_.photo.IsNone());
    EXPECT_TRUE(framing_->isHidden());
    // isHidden tells whether a widget was itself hidden, not whether its parent is, so the canvas
    // must be hidden in its own right.
    EXPECT_TRUE(canvas_->isHidden());
    EXPECT_FALSE(menu_->isHidden());
}

// Load photo, Grow, Fit: each one step; Undo and Redo walk them back and forth.
TEST_F(FramingScreenTest, FitUndoAndRedoButtons) {
    ApplyCanvasLayout(creation_, kPrintSize6x4);
    const QRect opening(60, 50, 300, 150);
    creation_.canvasFrame = test::FrameWithOpening(QSize(500, 332), opening);
    const QString photo = dir_.File("beach.png");
    ASSERT_TRUE(test::SolidImage(60, 40, Qt::green).Picture().save(photo));
    // Loaded through the screen and not set in the creation, so that the load becomes the first
    // step in the history.
    ASSERT_TRUE(framing_->LoadPhotoFile(photo));
    const QRect fitted = PhotoRect(creation_);
    Click(kGrow);
    Click(kGrow);
    const double grown = creation_.zoom;
    // Without a difference here the check after Fit would hold even if Fit did nothing.
    ASSERT_NE(PhotoRect(creation_), fitted);
    Click(kFit);
    EXPECT_EQ(PhotoRect(creation_), fitted);

    // The history now holds four steps: load, Grow, Grow and Fit. The first undo takes back Fit,
    // the next two the Grows, and the fourth the load itself.
    Click(kUndo);
    EXPECT_DOUBLE_EQ(creation_.zoom, grown);
    Click(kUndo);
    Click(kUndo);
    EXPECT_EQ(PhotoRect(creation_), fitted);
    Click(kUndo);
    EXPECT_FALSE(creation_.photo.HasPicture()) << "the photo load is undone too";
    EXPECT_TRUE(creation_.photoPath.empty());
    Click(kUndo);  // nothing more to undo
    // Three redos bring back the load and both Grows, which gives the grown zoom again; the fourth
    // brings back Fit.
    for (int step = 0; step < 3; ++step) Click(kRedo);
    EXPECT_DOUBLE_EQ(creation_.zoom, grown);
    Click(kRedo);
    EXPECT_EQ(PhotoRect(creation_), fitted);
    EXPECT_EQ(creation_.photoPath, photo.toStdString());
}

// The undo keys, and Ctrl+O, Ctrl+S and Ctrl+P, from the canvas that has the keyboard.
TEST_F(FramingScreenTest, ShortcutsRunTheirCommands) {
    back_.activateWindow();
    // Shortcuts are matched only in the active window, so the test stops here if the window does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&back_));
    canvas_->setFocus();
    const auto keys = [this](int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(canvas_, static_cast<Qt::Key>(key), modifiers);
        Settle();
    };
    ApplyCanvasLayout(creation_, kPrintSize6x4);
    // Gives the undo keys one step to work on, from 6x4 to 10x8.
    Click(k10x8);
    ASSERT_EQ(creation_.printSize, kPrintSize10x8);
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(creation_.printSize, kPrintSize6x4);
    // Undo has to move the canvas widget as well as set the creation's print size back.
    EXPECT_EQ(canvas_->geometry(), FindPrintSize(kPrintSize6x4)->canvas);
    const QPoint lit = LayoutOf(SkinScreen::Framing).Button("6x4").position + QPoint(5, 5);
    EXPECT_EQ(Pixel(lit), test::kSkinPressed) << "the format undone to shows lit";
    keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(creation_.printSize, kPrintSize10x8);
    EXPECT_EQ(canvas_->geometry(), FindPrintSize(kPrintSize10x8)->canvas);
    // Undone once more so that Ctrl+Y has something to redo; both it and Ctrl+Shift+Z must work.
    keys(Qt::Key_Z, Qt::ControlModifier);
    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(creation_.printSize, kPrintSize10x8);

    dialogs_.Cancel(test::DialogKind::OpenFile);
    keys(Qt::Key_O, Qt::ControlModifier);
    dialogs_.Cancel(test::DialogKind::SaveFile);
    keys(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs_.Questions().size(), 2u);
    EXPECT_EQ(dialogs_.Questions()[0].kind, test::DialogKind::OpenFile);
    EXPECT_EQ(dialogs_.Questions()[1].kind, test::DialogKind::SaveFile);
    // Ctrl+S behaves as the button does: a cancelled dialog still saves under the next free
    // number.
    EXPECT_EQ(savedJpegs_, QStringList{dir_.File("FRAME_0.jpg")});
    keys(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(prints_, 1);

    // Another screen showing, the keys do nothing here.
    screens_.SwitchTo(ScreenId::MainMenu);
    menu_->setFocus();
    // There is still a step that Ctrl+Z could undo, so an unchanged print size shows that the
    // shortcut did not run.
    QTest::keyClick(menu_, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(menu_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(prints_, 1);
    EXPECT_EQ(creation_.printSize, kPrintSize10x8);
}

TEST_F(FramingScreenTest, AHoldOfRotateIsOneStep) {
    test::LoopWatchdog watchdog(5000);
    QTimer::singleShot(350, framing_,
                       [this] { QTest::mouseRelease(framing_, Qt::LeftButton, {}, kRotate); });
    Press(kRotate);
    // Makes sure the hold really turned the photo, so that the undo to 0 below means something.
    ASSERT_LT(creation_.rotation, -1.0f);
    Click(kUndo);
    EXPECT_EQ(creation_.rotation, 0.0f);
    EXPECT_FALSE(history_.CanUndo());
}

// What the frame browser chose, between leaving for it and coming back, is one step.
TEST_F(FramingScreenTest, AFrameChosenInTheBrowserIsOneStep) {
    // Set directly, so it is the state before the first step and not a step itself.
    creation_.frameName = "oak.png";
    Click(kLoadFrame);
    screens_.SwitchTo(ScreenId::MainMenu);  // the browser shows instead
    // The browser would write these two fields straight into the creation, without the history.
    // The change is found by comparing what the screen left behind with what it finds on coming
    // back.
    creation_.frameName = "walnut.png";
    creation_.framePosition = 3;
    screens_.SwitchTo(ScreenId::Framing);
    Settle();
    Click(kUndo);
    EXPECT_EQ(creation_.frameName, "oak.png");
    // Name and position were changed separately but go back together; -1 is the position from
    // before the browser.
    EXPECT_EQ(creation_.framePosition, -1);
    Click(kRedo);
    EXPECT_EQ(creation_.frameName, "walnut.png");
}

TEST_F(FramingScreenTest, BackEndsTheHistory) {
    Click(kGrow);
    // Shows that there was a step to lose, so that the empty history after Back is Back's doing.
    ASSERT_TRUE(history_.CanUndo());
    Click(kBack);
    EXPECT_FALSE(history_.CanUndo());
}

TEST_F(FramingScreenTest, AScreenReaderFindsTheCanvasAndNamesEveryButton) {
    QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(framing_);
    ASSERT_NE(screen, nullptr);
    QStringList buttons;
    QAccessibleInterface* canvas = nullptr;
    for (int i = 0; i < screen->childCount(); ++i) {
        QAccessibleInterface* child = screen->child(i);
        // The canvas is picked out before the role check, because that check skips whatever is not
        // a button.
        if (child->object() == canvas_) canvas = child;
        if (child->role() != QAccessible::Button) continue;
        buttons << child->text(QAccessible::Name);
        EXPECT_EQ(child->text(QAccessible::Description), "Velmora Create");
    }
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->text(QAccessible::Name), "Canvas");
    EXPECT_FALSE(canvas->text(QAccessible::Description).isEmpty());
    // The top row first, reading from the left: Undo and Redo, then the formats; every button by
    // its words.
    ASSERT_GE(buttons.size(), 6);
    // The order of the children is the order in which a screen reader steps through them, so the
    // first six are compared as a list. Of the buttons after them only the presence of some is
    // checked.
    EXPECT_EQ(buttons.mid(0, 6),
              QStringList({"Undo", "Redo", "Print format 8x10", "Print format 10x8",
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
    // The buttons are not widgets of their own. The screen takes the keyboard focus and keeps an
    // index of the button that has it.
    ASSERT_TRUE(framing_->hasFocus());
    EXPECT_EQ(framing_->KeyboardButtonWords(framing_->KeyboardFocus()), "Undo");
    // Back before the first button is the canvas again, and on from it the first button.
    QTest::keyClick(framing_, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(canvas_->hasFocus());
    // -1 means that no button has the keyboard, as it must be once the focus is back on the
    // canvas.
    EXPECT_EQ(framing_->KeyboardFocus(), -1);
    // Enters at Undo again, not at the button after it, so three more steps end on 10x8.
    QTest::keyClick(canvas_, Qt::Key_Tab);
    for (int i = 0; i < 3; ++i) QTest::keyClick(framing_, Qt::Key_Tab);  // Redo, 8x10, 10x8
    EXPECT_EQ(framing_->KeyboardButtonWords(framing_->KeyboardFocus()), "Print format 10x8");
    // Return has to run the same command as a mouse click on the button.
    QTest::keyClick(framing_, Qt::Key_Return);
    Settle();
    EXPECT_EQ(creation_.printSize, kPrintSize10x8);
}

}  // namespace
}  // namespace velmora

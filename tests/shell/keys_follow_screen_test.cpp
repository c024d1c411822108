// The keyboard follows the screen shown. After every way from one screen to another, Tab,
// Enter and the shortcuts act on the screen that shows, never on the one just left; and each
// framing shortcut is its button's click, warning and notice included.
#include "shell_test_world.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <string>
#include <vector>

#include "imaging/image.h"
#include "output/photo_resolution.h"
#include "screens/canvas_window.h"
#include "screens/frame_browser_screen.h"
#include "screens/framing_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/options_screen.h"
#include "screens/output_notice.h"
#include "screens/project_browser_screen.h"
#include "screens/text_editor_window.h"
#include "shell/back_window.h"
#include "skin/button_words.h"
#include "support/keyboard_words.h"
#include "support/settle.h"
#include "workspace/creation.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::Settle;

enum class Mode { Windowed, FullScreen };
// How a person presses a button: a mouse click, which leaves the keyboard where it was, or Tab
// to the button and Return.
enum class Press { Mouse, Keyboard };

struct Step {
    ScreenId screen;
    const char* button;  // a row of the screen's layout, or "continue" for the preview box
};

SkinnedScreen& ScreenWindow(App& app, ScreenId id) {
    return *static_cast<SkinnedScreen*>(app.screens.Screen(id));
}

// Whether the keyboard is on the screen or a window inside it (the framing screen's canvas). In
// full screen the view has the program's focus and hands the keys to the interface's own.
bool KeyboardOn(App& app, ScreenId id) {
    const QWidget* keyboard = app.windows.back->focusWidget();
    const QWidget* screen = app.screens.Screen(id);
    return keyboard != nullptr && keyboard->hasFocus() &&
           (keyboard == screen || screen->isAncestorOf(keyboard));
}

QPoint Inside(const HitRect& area) {
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// The main menu's preview box, which has no row in the layout.
constexpr HitRect kContinueBox{75, 226, 430, 439};

class Person {
public:
    explicit Person(Mode mode = Mode::Windowed) {
        if (mode == Mode::FullScreen) world_.WriteSetting(platform::setting::kFullScreen, 1);
        app_ = &world_.Start();
        app_->windows.mainMenu->SetSplashMilliseconds(0);
        Settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !app_->windows.mainMenu->InSplash(); }, 5000));
        QWidget* top = app_->windows.topLevel.get();
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        Settle();
    }

    App& app() { return *app_; }
    test::ScriptedDialogs& Dialogs() { return world_.Twins().dialogs; }
    const test::ImagePrinter& Printer() { return world_.Twins().printer; }

    // A key as the person types it: to whatever has the keyboard, shortcuts first.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
        Settle();
    }

    void Click(ScreenId id, const char* button) {
        const HitRect area = std::string(button) == "continue"
                                 ? kContinueBox
                                 : LayoutOf(static_cast<SkinScreen>(id)).Button(button).release;
        QTest::mouseClick(app_->screens.Screen(id), Qt::LeftButton, {}, Inside(area));
        Settle();
    }

    // Tab until the keyboard's ring is on the button, every Tab landing on the screen shown,
    // then Return.
    void TabAndReturn(ScreenId id, const char* button) {
        SkinnedScreen& screen = ScreenWindow(*app_, id);
        const QString words = ButtonWords(button);
        const int most = 2 * (screen.KeyboardButtonCount() + 8);
        for (int i = 0; i < most && screen.KeyboardButtonWords(screen.KeyboardFocus()) != words;
             ++i) {
            Key(Qt::Key_Tab);
            ASSERT_TRUE(KeyboardOn(*app_, id)) << "Tab " << i + 1 << " left the screen shown";
        }
        ASSERT_EQ(screen.KeyboardButtonWords(screen.KeyboardFocus()), words);
        Key(Qt::Key_Return);
    }

    void Take(Step step, Press press) {
        ASSERT_EQ(app_->screens.Current(), step.screen) << step.button;
        if (press == Press::Mouse || std::string(step.button) == "continue") {
            Click(step.screen, step.button);
        } else {
            TabAndReturn(step.screen, step.button);
        }
    }

private:
    test::ShellTestWorld world_;
    App* app_ = nullptr;
};

// Frame photo shows the open dialog, which the person cancels.
const Step kFramePhoto{ScreenId::MainMenu, "frame_photo"};

struct Route {
    const char* name;
    std::vector<Step> steps;
    ScreenId shown;
};

const Route kRoutes[] = {
    {"menu to framing", {kFramePhoto}, ScreenId::Framing},
    {"framing Back to menu", {kFramePhoto, {ScreenId::Framing, "Back"}}, ScreenId::MainMenu},
    {"framing to frame browser",
     {kFramePhoto, {ScreenId::Framing, "load_frame"}},
     ScreenId::FrameBrowser},
    {"frame browser Back to framing",
     {kFramePhoto, {ScreenId::Framing, "load_frame"}, {ScreenId::FrameBrowser, "Back"}},
     ScreenId::Framing},
    {"menu to frame browser", {{ScreenId::MainMenu, "view_frames"}}, ScreenId::FrameBrowser},
    {"frame browser Back to menu",
     {{ScreenId::MainMenu, "view_frames"}, {ScreenId::FrameBrowser, "Back"}},
     ScreenId::MainMenu},
    {"continue without a project to frame browser",
     {{ScreenId::MainMenu, "continue"}},
     ScreenId::FrameBrowser},
    {"menu to project browser", {{ScreenId::MainMenu, "view_projects"}}, ScreenId::ProjectBrowser},
    {"project browser Back to menu",
     {{ScreenId::MainMenu, "view_projects"}, {ScreenId::ProjectBrowser, "Back"}},
     ScreenId::MainMenu},
    {"menu to options", {{ScreenId::MainMenu, "options"}}, ScreenId::Options},
    {"options Back to menu",
     {{ScreenId::MainMenu, "options"}, {ScreenId::Options, "Back"}},
     ScreenId::MainMenu},
};

// Every route, pressed with the mouse and with the keyboard, in a window and full screen: the
// keyboard is on the screen shown, every Tab stays there, and Return there leaves the screens
// left as they were (no text editor opens, the creation keeps its format).
TEST(KeysFollowScreen, EveryScreenChangeTakesTheKeyboardAlong) {
    for (const Mode mode : {Mode::Windowed, Mode::FullScreen}) {
        for (const Press press : {Press::Mouse, Press::Keyboard}) {
            for (const Route& route : kRoutes) {
                SCOPED_TRACE(std::string(route.name) +
                             (press == Press::Mouse ? ", mouse" : ", keyboard") +
                             (mode == Mode::Windowed ? ", window" : ", full screen"));
                Person person(mode);
                App& app = person.app();
                for (const Step& step : route.steps) {
                    if (step.button == kFramePhoto.button) {
                        person.Dialogs().Cancel(test::DialogKind::OpenFile);
                    }
                    person.Take(step, press);
                    if (::testing::Test::HasFatalFailure()) return;
                }
                ASSERT_EQ(app.screens.Current(), route.shown);
                EXPECT_TRUE(KeyboardOn(app, route.shown));
                if (route.shown == ScreenId::Framing) {
                    EXPECT_TRUE(app.windows.canvas->hasFocus());
                }
                const int32_t format = app.creation.printSize;
                for (int i = 0; i < 8; ++i) {
                    Person::Key(Qt::Key_Tab);
                    ASSERT_TRUE(KeyboardOn(app, route.shown)) << "Tab " << i + 1;
                    for (int other = 0; other < kScreenCount; ++other) {
                        const auto id = static_cast<ScreenId>(other);
                        if (id != route.shown) {
                            EXPECT_EQ(ScreenWindow(app, id).KeyboardFocus(), -1);
                        }
                    }
                }
                // Return where it only leads on or changes a setting (on the menu it may start a
                // creation, on the framing screen any command runs, rightly).
                const bool shownHasTheCreation = route.shown == ScreenId::Framing;
                if (route.shown != ScreenId::MainMenu && !shownHasTheCreation) {
                    Person::Key(Qt::Key_Return);
                }
                EXPECT_FALSE(app.windows.textEditor->isVisible());
                if (!shownHasTheCreation) {
                    EXPECT_EQ(app.creation.printSize, format);
                }
            }
        }
    }
}

// As the fault was found: the framing screen, Back, then Tab eight times and Return on the
// main menu. The keys walk the menu (the eighth Tab is on View frames); the text editor of the
// framing screen left behind stays shut.
TEST(KeysFollowScreen, TabAndReturnAfterBackActOnTheMainMenu) {
    Person person;
    App& app = person.app();
    person.Dialogs().Cancel(test::DialogKind::OpenFile);
    person.Click(ScreenId::MainMenu, "frame_photo");
    person.Click(ScreenId::Framing, "Back");
    for (int i = 0; i < 8; ++i) Person::Key(Qt::Key_Tab);
    MainMenuScreen& menu = *app.windows.mainMenu;
    EXPECT_EQ(menu.KeyboardButtonWords(menu.KeyboardFocus()), "View frames");
    Person::Key(Qt::Key_Return);
    EXPECT_FALSE(app.windows.textEditor->isVisible());
    EXPECT_EQ(app.screens.Current(), ScreenId::FrameBrowser);
}

// The second case found: 8X10 chosen, Choose frame, then Tab and Return act on the frame
// browser (its Back, which returns to the framing screen), not on the hidden format buttons.
TEST(KeysFollowScreen, TabAndReturnOnTheFrameBrowserLeaveTheHiddenFormat) {
    Person person;
    App& app = person.app();
    person.Dialogs().Cancel(test::DialogKind::OpenFile);
    person.Click(ScreenId::MainMenu, "frame_photo");
    person.Click(ScreenId::Framing, "8x10");
    ASSERT_EQ(app.creation.printSize, kPrintSize8x10);
    person.Click(ScreenId::Framing, "load_frame");
    Person::Key(Qt::Key_Tab);
    // No page arrows without packs: Back is the only button.
    FrameBrowserScreen& browser = *app.windows.frameBrowser;
    EXPECT_EQ(test::KeyboardWords(browser), QStringList{"Back"});
    EXPECT_EQ(browser.KeyboardFocus(), 0);
    Person::Key(Qt::Key_Return);
    EXPECT_EQ(app.creation.printSize, kPrintSize8x10);
    EXPECT_EQ(app.screens.Current(), ScreenId::Framing);
    EXPECT_TRUE(app.windows.canvas->hasFocus());
}

// The framing screen, with a photo of 120 x 80 pixels: some 20 pixels an inch on a 6 x 4 inch
// print, too coarse for it.
void FrameCoarsePhoto(Person& person) {
    person.Dialogs().Cancel(test::DialogKind::OpenFile);
    person.Click(ScreenId::MainMenu, "frame_photo");
    QImage photo(120, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    SetCreationPhoto(person.app().creation, Image(photo));
}

QString NoticeText(App& app) {
    const auto* notice = app.windows.framing->findChild<OutputNotice*>();
    return notice && notice->isVisible() ? notice->Text() : QString();
}

// What a person is asked and told when printing a coarse photo, cancelling at the warning
// first, then going on.
struct PrintAccount {
    std::vector<test::DialogQuestion> questions;
    QStringList documentsAfterCancel;
    QString noticeAfterCancel;
    QStringList documents;
    QString notice;
};

PrintAccount PrintCoarsePhoto(Mode mode, const std::function<void(Person&)>& print) {
    Person person(mode);
    FrameCoarsePhoto(person);
    PrintAccount account;
    person.Dialogs().AnswerMessage(platform::MessageAnswer::Cancel);
    print(person);
    account.documentsAfterCancel = person.Printer().documents;
    account.noticeAfterCancel = NoticeText(person.app());
    person.Dialogs().AnswerMessage(platform::MessageAnswer::Continue);
    print(person);
    account.documents = person.Printer().documents;
    account.notice = NoticeText(person.app());
    account.questions = person.Dialogs().Questions();
    return account;
}

// Ctrl+P is the Print button: the same warning of a coarse photo (cancelling it prints
// nothing), then the same print and the same notice of it.
TEST(KeysFollowScreen, CtrlPWarnsOfACoarsePhotoAsThePrintButtonDoes) {
    for (const Mode mode : {Mode::Windowed, Mode::FullScreen}) {
        SCOPED_TRACE(mode == Mode::Windowed ? "window" : "full screen");
        const PrintAccount button = PrintCoarsePhoto(
            mode, [](Person& person) { person.Click(ScreenId::Framing, "print"); });
        const PrintAccount shortcut =
            PrintCoarsePhoto(mode, [](Person&) { Person::Key(Qt::Key_P, Qt::ControlModifier); });

        // The open dialog of Frame photo, then the warning each time.
        ASSERT_EQ(button.questions.size(), 3u);
        for (size_t i = 1; i < button.questions.size(); ++i) {
            EXPECT_EQ(button.questions[i].title, "Photo resolution");
            EXPECT_EQ(button.questions[i].buttons, platform::MessageButtons::ContinueCancel);
            EXPECT_EQ(button.questions[i].icon, platform::MessageIcon::Warning);
        }
        EXPECT_TRUE(button.documentsAfterCancel.isEmpty());
        EXPECT_EQ(button.documents, QStringList{"Velmora"});
        EXPECT_FALSE(button.notice.isEmpty());

        ASSERT_EQ(shortcut.questions.size(), button.questions.size());
        for (size_t i = 0; i < button.questions.size(); ++i) {
            EXPECT_EQ(shortcut.questions[i].kind, button.questions[i].kind) << i;
            EXPECT_EQ(shortcut.questions[i].title, button.questions[i].title) << i;
            EXPECT_EQ(shortcut.questions[i].text, button.questions[i].text) << i;
            EXPECT_EQ(shortcut.questions[i].buttons, button.questions[i].buttons) << i;
            EXPECT_EQ(shortcut.questions[i].icon, button.questions[i].icon) << i;
        }
        EXPECT_EQ(shortcut.documentsAfterCancel, button.documentsAfterCancel);
        EXPECT_EQ(shortcut.noticeAfterCancel, button.noticeAfterCancel);
        EXPECT_EQ(shortcut.documents, button.documents);
        EXPECT_EQ(shortcut.notice, button.notice);
    }
}

// The framing shortcuts act only while the keyboard is on the framing screen: not once it is
// left, nor while the text editor open over it has the keyboard (in full screen a window inside
// the same interface). Closing the editor gives them back.
TEST(KeysFollowScreen, FramingShortcutsWaitForTheFramingScreen) {
    for (const Mode mode : {Mode::Windowed, Mode::FullScreen}) {
        SCOPED_TRACE(mode == Mode::Windowed ? "window" : "full screen");
        Person person(mode);
        App& app = person.app();
        FrameCoarsePhoto(person);
        person.Click(ScreenId::Framing, "10x8");
        ASSERT_EQ(app.creation.printSize, kPrintSize10x8);

        person.Click(ScreenId::Framing, "edit_text");
        ASSERT_TRUE(app.windows.textEditor->isVisible());
        if (mode == Mode::Windowed) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(app.windows.textEditor));
            Settle();
        }
        // The keys go into its text field.
        Person::Key(Qt::Key_H);
        ASSERT_EQ(app.windows.textEditor->TextField()->toPlainText(), "h");
        Person::Key(Qt::Key_P, Qt::ControlModifier);
        Person::Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(person.Dialogs().Questions().size() == 1u);  // the open dialog only
        EXPECT_EQ(app.creation.printSize, kPrintSize10x8);

        // Escape closes the editor; the keyboard is back on the canvas and Ctrl+Z undoes 10X8.
        Person::Key(Qt::Key_Escape);
        EXPECT_FALSE(app.windows.textEditor->isVisible());
        if (mode == Mode::Windowed) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(app.windows.topLevel.get()));
            Settle();
        }
        EXPECT_TRUE(app.windows.canvas->hasFocus());
        Person::Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_NE(app.creation.printSize, kPrintSize10x8);
        Person::Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(app.creation.printSize, kPrintSize10x8);

        // Back on the menu the framing keys do nothing.
        person.Click(ScreenId::Framing, "Back");
        Person::Key(Qt::Key_P, Qt::ControlModifier);
        Person::Key(Qt::Key_S, Qt::ControlModifier);
        Person::Key(Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(person.Dialogs().Questions().size(), 1u);
        EXPECT_TRUE(person.Printer().documents.isEmpty());
    }
}

// Leaving the framing screen with the text editor open closes it unchanged: it neither stays
// over the screen shown nor takes its keys.
TEST(KeysFollowScreen, LeavingTheFramingScreenClosesTheTextEditor) {
    for (const Mode mode : {Mode::Windowed, Mode::FullScreen}) {
        for (const char* leave : {"Back", "load_frame"}) {
            SCOPED_TRACE(std::string(leave) +
                         (mode == Mode::Windowed ? ", window" : ", full screen"));
            Person person(mode);
            App& app = person.app();
            person.Dialogs().Cancel(test::DialogKind::OpenFile);
            person.Click(ScreenId::MainMenu, "frame_photo");
            person.Click(ScreenId::Framing, "edit_text");
            ASSERT_TRUE(app.windows.textEditor->isVisible());
            person.Click(ScreenId::Framing, leave);
            EXPECT_FALSE(app.windows.textEditor->isVisible());
            const ScreenId shown =
                std::string(leave) == "Back" ? ScreenId::MainMenu : ScreenId::FrameBrowser;
            EXPECT_EQ(app.screens.Current(), shown);
            EXPECT_TRUE(KeyboardOn(app, shown));
            Person::Key(Qt::Key_H);
            EXPECT_TRUE(app.windows.textEditor->TextField()->toPlainText().isEmpty());
        }
    }
}

}  // namespace
}  // namespace velmora

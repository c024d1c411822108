// A skinned screen for assistive technology and the keyboard: Qt's accessibility interface
// names every button by its words and the screen by its title, and Tab, Shift+Tab and Enter
// work through the buttons in reading order.
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "skin/button_words.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "skin/skinned_screen.h"
#include "support/counting_click_sound.h"
#include "support/settle.h"
#include "support/solid_image.h"

namespace velmora {
namespace {

// A framing screen with three of its buttons, added out of reading order.
class KeyboardScreen : public SkinnedScreen {
public:
    explicit KeyboardScreen(const ScreenKit& kit)
        : SkinnedScreen(SkinScreen::Framing, "FRAME_WORK", "Aldervue Create", nullptr), kit_(kit) {
        AttachSkin(kit_, PressFeedback::PictureOnly);
        AddButton("load_frame", [this] { actions.push_back("load_frame"); });
        AddButton("pick_matte", [this] { actions.push_back("pick_matte"); });
        // The look is a callback that reads nextHidden each time it is asked, so a test can hide
        // the button by setting the flag without adding the button again.
        AddButton("next_frame", [this] { actions.push_back("next_frame"); }, {.look = [this] {
                      return nextHidden ? ButtonLook::Hidden : ButtonLook::Normal;
                  }});
    }

    std::vector<std::string> actions;
    bool nextHidden = false;

private:
    ScreenKit kit_;
};

// Shows a KeyboardScreen with plain pictures and drives it by key events and through the
// accessibility interface. The skin, click sound and switcher are passed to the screen's
// constructor, so they are declared before it and destroyed after it.
class SkinKeyboardTest : public ::testing::Test {
protected:
    SkinKeyboardTest() : screen_({skin_, click_, screens_}) {
        // The pictures are filled in after screen_ was built, so the screen has to read them from
        // this skin when it draws.
        skin_.Background(SkinScreen::Framing) = test::SolidImage(800, 600, Qt::darkGray);
        for (const char* name : {"load_frame", "pick_matte", "next_frame"}) {
            SkinPicture& pictures = skin_.Button(SkinScreen::Framing, name);
            pictures.normal = test::SolidImage(60, 40, Qt::gray);
            pictures.pressed = test::SolidImage(60, 40, Qt::red);
        }
        screen_.show();
        // The window has to be active for keyboard focus to work, and Settle lets showing and
        // activation take effect before a test begins.
        screen_.activateWindow();
        test::Settle();
    }
    // Sends the press straight to the screen, whichever widget has the focus. No release follows,
    // so the buttons have to answer to the press alone.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&screen_, &press);
        test::Settle();
    }
    QAccessibleInterface* Accessible() { return QAccessible::queryAccessibleInterface(&screen_); }
    // The accessible children that are buttons, by name.
    QStringList ButtonNames() {
        QStringList names;
        QAccessibleInterface* screen = Accessible();
        for (int i = 0; i < screen->childCount(); ++i) {
            // The screen may have accessible children of other kinds, so they are filtered by
            // role. The order is kept, since the tests check it.
            if (screen->child(i)->role() == QAccessible::Button)
                names << screen->child(i)->text(QAccessible::Name);
        }
        return names;
    }
    QString FocusedName() {
        QAccessibleInterface* focus = Accessible()->focusChild();
        // An empty name means that no button has been reached.
        return focus ? focus->text(QAccessible::Name) : QString();
    }

    Skin skin_;
    test::CountingClickSound click_;
    ScreenSwitcher screens_;
    KeyboardScreen screen_;
};

TEST_F(SkinKeyboardTest, TheScreenAndEachButtonHaveANameAndADescription) {
    QAccessibleInterface* screen = Accessible();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->text(QAccessible::Name), "Velmora Create");
    EXPECT_EQ(screen->text(QAccessible::Description), "Velmora Create");
    // Reading order: the matte button (y 116), the frame button (267), the next arrow (419).
    EXPECT_EQ(ButtonNames(), QStringList({"Matte colour", "Choose frame", "Next frame"}));
    // The three buttons are the last accessible children, so they are counted from the end: -3 is
    // the matte button, -2 the frame button, -1 the next arrow.
    QAccessibleInterface* frame = screen->child(screen->childCount() - 2);
    EXPECT_EQ(frame->text(QAccessible::Description), "Velmora Create");
    EXPECT_EQ(frame->parent(), screen);
    EXPECT_EQ(screen->indexOfChild(frame), screen->childCount() - 2);
    const ButtonLayout& place = LayoutOf(SkinScreen::Framing).Button("load_frame");
    // Press bounds are exclusive, while a QRect built from two corners includes both, so each side
    // moves in by one: an area from 10 to 40 becomes 11 to 39.
    const QRect press(QPoint(place.press.left + 1, place.press.top + 1),
                      QPoint(place.press.right - 1, place.press.bottom - 1));
    // Accessible rectangles are in global screen coordinates, hence the shift by the screen's own
    // origin.
    EXPECT_EQ(frame->rect(), press.translated(screen_.mapToGlobal(QPoint(0, 0))));
    // A hidden button is not there to be reached.
    screen_.nextHidden = true;
    // The accessible children follow the look as it is now: no redraw or event is needed after the
    // flag changes.
    EXPECT_EQ(ButtonNames(), QStringList({"Matte colour", "Choose frame"}));
}

TEST_F(SkinKeyboardTest, TabAndShiftTabStepThroughTheButtonsAndEnterClicksTheOneReached) {
    Key(Qt::Key_Tab);
    // Focus stays on the screen widget itself; which button has been reached is told by the
    // accessibility interface.
    ASSERT_TRUE(screen_.hasFocus());
    EXPECT_EQ(FocusedName(), "Matte colour");
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "Choose frame");
    EXPECT_TRUE(Accessible()->focusChild()->state().focused);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // round again from the last
    EXPECT_EQ(FocusedName(), "Matte colour");
    // Qt reports Shift+Tab as Key_Backtab. From the first button it goes round to the last.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), "Next frame");
    EXPECT_TRUE(screen_.actions.empty());
    // Moving about has run nothing so far. Return clicks the next arrow, one step back reaches the
    // frame button, and Enter on the number pad clicks that one, so both keys are covered.
    Key(Qt::Key_Return);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Enter);
    EXPECT_EQ(screen_.actions, (std::vector<std::string>{"next_frame", "load_frame"}));
}

TEST_F(SkinKeyboardTest, TheKeyboardRingShowsOnlyOnceTabIsPressed) {
    const ButtonLayout& place = LayoutOf(SkinScreen::Framing).Button("pick_matte");
    // Pixels of the picture on the row where the ring goes (round the press area) that are no
    // longer the picture's grey.
    auto marked = [&] {
        int count = 0;
        // Runs from just inside the press area to the right end of the 60 pixel wide picture. The
        // row is press.top, which exclusive bounds leave outside the press area though the picture
        // covers it.
        for (int x = place.press.left + 1; x < place.position.x() + 60; ++x) {
            const QPoint at(x, place.press.top);
            if (screen_.Surface().pixelColor(at) != QColor(Qt::gray)) ++count;
        }
        return count;
    };
    EXPECT_EQ(marked(), 0);
    Key(Qt::Key_Tab);
    // More than ten changed pixels are enough, so a ring with gaps in it passes too.
    EXPECT_GT(marked(), 10);
    // Losing the focus has to remove the ring and restore the picture below it.
    screen_.clearFocus();
    test::Settle();
    EXPECT_EQ(marked(), 0);
}

TEST_F(SkinKeyboardTest, ThePressActionOfTheAccessibilityInterfaceClicksTheButton) {
    QAccessibleInterface* screen = Accessible();
    // Third from the end is the first of the three buttons in reading order, the matte button.
    QAccessibleActionInterface* action = screen->child(screen->childCount() - 3)->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList({QAccessibleActionInterface::pressAction()}));
    // Runs the button's action with no mouse or key event and without the button having been
    // reached by Tab first.
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(screen_.actions, (std::vector<std::string>{"pick_matte"}));
}

TEST(ButtonWords, EveryButtonOfTheLayoutHasWordsAPersonWouldSay) {
    for (const ScreenLayout& layout : ScreenLayouts()) {
        for (const ButtonLayout& button : layout.buttons) {
            // A button without words gets its own name back. Such a name is caught below by its
            // underscore or its small first letter, so the loop finds layout names that nobody has
            // given words to.
            const QString words = ButtonWords(button.name);
            EXPECT_FALSE(words.isEmpty()) << button.name;
            EXPECT_FALSE(words.contains('_')) << button.name;
            EXPECT_TRUE(words.front().isUpper() || words.front().isDigit()) << button.name;
        }
    }
    EXPECT_EQ(ButtonWords("next_frame"), "Next frame");
    // An unknown name is returned unchanged and not as an empty text.
    EXPECT_EQ(ButtonWords("no_such"), "no_such");
}

}  // namespace
}  // namespace velmora

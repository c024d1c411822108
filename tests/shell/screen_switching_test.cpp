// Screen switching: one screen shows at a time; the framing screen brings its canvas, focused.
#include "shell_test_world.h"

#include "screens/canvas_window.h"
#include "screens/options_screen.h"
#include "shell/back_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

namespace velmora {
namespace {

// Starts the whole program in a test world for each test, switches screens through app.screens and
// checks the real widgets: which screens are visible, whether the canvas shows and who has the
// keyboard focus. The helper here collects the visible screens in id order, so comparing its
// result with a one-element list proves both that the target shows and that no other does. Focus
// tests first activate the window, since a widget in an inactive window has no focus.
std::vector<ScreenId> VisibleScreens(const App& app) {
    std::vector<ScreenId> visible;
    for (int i = 0; i < kScreenCount; ++i) {
        const auto id = static_cast<ScreenId>(i);
        // isVisible is true only while the widget's parents are shown too.
        if (app.screens.Screen(id)->isVisible()) visible.push_back(id);
    }
    return visible;
}

TEST(ScreenSwitching, StartsOnTheMainMenu) {
    test::ShellTestWorld world;
    App& app = world.Start();
    EXPECT_EQ(VisibleScreens(app), std::vector<ScreenId>{ScreenId::MainMenu});
    EXPECT_EQ(app.screens.Current(), ScreenId::MainMenu);
}

TEST(ScreenSwitching, ExactlyOneScreenShowsAfterEverySwitch) {
    test::ShellTestWorld world;
    App& app = world.Start();
    // Holds pointers, so the comparison at the end needs the same widgets in the same order, not
    // just as many.
    const QList<QWidget*> windowsBefore = app.windows.back->findChildren<QWidget*>();
    // Every screen reached from every other, including itself.
    for (int from = 0; from < kScreenCount; ++from) {
        for (int to = 0; to < kScreenCount; ++to) {
            const auto source = static_cast<ScreenId>(from);
            const auto target = static_cast<ScreenId>(to);
            // Sets the starting point of the pair. When from equals to, the second call switches
            // to the screen already showing.
            app.screens.SwitchTo(source);
            app.screens.SwitchTo(target);
            EXPECT_EQ(VisibleScreens(app), std::vector<ScreenId>{target}) << from << " -> " << to;
            EXPECT_EQ(app.screens.Current(), target);
        }
    }
    // Windows are neither created nor destroyed by switching.
    EXPECT_EQ(app.windows.back->findChildren<QWidget*>(), windowsBefore);
}

TEST(ScreenSwitching, FramingScreenShowsTheCanvasWithTheKeyboardFocus) {
    test::ShellTestWorld world;
    App& app = world.Start();
    QWidget* back = app.windows.back;
    back->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(back));
    EXPECT_FALSE(app.windows.canvas->isVisible());

    app.screens.SwitchTo(ScreenId::Framing);
    EXPECT_TRUE(app.windows.canvas->isVisible());
    // focusWidget gives the window's own record of its focus child, while hasFocus also needs the
    // window to be active.
    EXPECT_EQ(back->focusWidget(), app.windows.canvas);
    EXPECT_TRUE(app.windows.canvas->hasFocus());

    // Away and back again: the canvas gets the focus each time.
    app.screens.SwitchTo(ScreenId::Options);
    EXPECT_FALSE(app.windows.canvas->isVisible());
    // Takes the focus off the canvas, so that finding it there again must be the work of the
    // switch.
    app.windows.options->setFocus();
    app.screens.SwitchTo(ScreenId::Framing);
    EXPECT_TRUE(app.windows.canvas->hasFocus());
}

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        // False lets the event go on to the canvas, so counting doesn't change how keys are
        // handled.
        return false;
    }
};

TEST(ScreenSwitching, FullScreenKeysReachTheCanvasAfterSwitchingToTheFramingScreen) {
    test::ShellTestWorld world;
    // Written before Start, so that start-up finds it.
    world.WriteSetting(platform::setting::kFullScreen, 1);
    App& app = world.Start();
    QWidget* top = app.windows.topLevel.get();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));

    KeyCounter counter;
    app.windows.canvas->installEventFilter(&counter);
    app.screens.SwitchTo(ScreenId::Framing);
    EXPECT_TRUE(app.windows.canvas->hasFocus());
    // The first key goes to the focus widget, the second straight to the top-level window, which
    // has to pass it on. Each click is one press and one release, and only presses count, so two
    // clicks give 2.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : top, Qt::Key_Space);
    QTest::keyClick(top, Qt::Key_Delete);
    EXPECT_EQ(counter.presses, 2);
}

TEST(ScreenSwitching, OtherScreensLeaveTheCanvasHidden) {
    test::ShellTestWorld world;
    App& app = world.Start();
    // Framing is left out, being the one screen that shows the canvas.
    for (ScreenId target : {ScreenId::MainMenu, ScreenId::FrameBrowser, ScreenId::ProjectBrowser,
                            ScreenId::Options}) {
        app.screens.SwitchTo(target);
        EXPECT_FALSE(app.windows.canvas->isVisible());
    }
}

}  // namespace
}  // namespace velmora

// Ending the program: the back window closed by the system ends the message loop with 0, also
// while a PumpMessagesFor wait is running.
#include "shell_test_world.h"

#include "platform/pump.h"
#include "shell/back_window.h"
#include "shell/full_screen_view.h"
#include "support/loop_watchdog.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>

namespace velmora {
namespace {

// The test proves that the back window itself ends the program, not Qt's last-window rule.
class NoQuitOnLastWindow {
public:
    NoQuitOnLastWindow() { QApplication::setQuitOnLastWindowClosed(false); }
    ~NoQuitOnLastWindow() { QApplication::setQuitOnLastWindowClosed(true); }
};

TEST(Quit, ClosingTheBackWindowDuringASplashWaitEndsTheProgram) {
    NoQuitOnLastWindow rule;
    test::ShellTestWorld world;
    App& app = world.Start();
    test::LoopWatchdog watchdog;
    std::optional<bool> waitRanItsFullTime;
    bool loopContinuedAfterWait = false;
    // The timers die with the test: the last one, which must not run in this loop, would
    // otherwise run in the next test's and write into this finished frame.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        QTimer::singleShot(20, &scope, [&] { app.windows.back->close(); });
        waitRanItsFullTime = platform::PumpMessagesFor(60'000);
        QTimer::singleShot(0, &scope, [&] { loopContinuedAfterWait = true; });
    });
    EXPECT_EQ(RunMessageLoop(), 0);
    ASSERT_TRUE(waitRanItsFullTime.has_value());
    EXPECT_FALSE(*waitRanItsFullTime);
    EXPECT_FALSE(loopContinuedAfterWait);
}

TEST(Quit, ClosingTheFullScreenViewEndsTheProgram) {
    NoQuitOnLastWindow rule;
    test::ShellTestWorld world;
    world.WriteSetting(platform::setting::kFullScreen, 1);
    App& app = world.Start();
    test::LoopWatchdog watchdog;
    QTimer::singleShot(0, [&] { app.windows.fullScreenView->close(); });
    EXPECT_EQ(RunMessageLoop(), 0);
}

}  // namespace
}  // namespace velmora

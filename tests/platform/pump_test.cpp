/*
 * Checks a wait that goes on dispatching Qt events for a given time, and a quit request that ends
 * such waits and the main loop. A wait returns true when its time ran out and false when the
 * request cut it short. Waits and main loop share the request: it stays pending through further
 * waits until QApplication::exec has returned, and later waits then run in full.
 */
#include "platform/pump.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include "support/loop_watchdog.h"

namespace velmora::platform {
namespace {

class EventCounter : public QObject {
public:
    int received = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        ++received;
        return true;
    }
};

TEST(PumpTest, ZeroMillisecondsDispatchesNothing) {
    EventCounter counter;
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    EXPECT_TRUE(PumpMessagesFor(0));
    EXPECT_EQ(counter.received, 0);
    // Delivering by hand shows that the zero wait left the event in the queue and did not lose it.
    QCoreApplication::sendPostedEvents(&counter);
    EXPECT_EQ(counter.received, 1);
}

TEST(PumpTest, DispatchesEventsUntilTheTimeHasPassed) {
    EventCounter counter;
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    int timerRuns = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++timerRuns; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(PumpMessagesFor(120));
    EXPECT_GE(clock.elapsed(), 120);
    EXPECT_EQ(counter.received, 1);
    // A 10 ms timer could run about 12 times in 120 ms; asking for 2 leaves room for a busy
    // machine.
    EXPECT_GE(timerRuns, 2);
}

TEST(PumpTest, QuitDuringAWaitEndsItAndTheMainLoopReturnsZero) {
    test::LoopWatchdog watchdog;
    // Stays -1 if the callback never gets to its end, which the check for at least 0 then reports.
    qint64 waited = -1;
    bool firstResult = true;
    bool secondResult = true;
    QTimer::singleShot(0, [&] {
        // Started from inside the running main loop, so the request arrives while the first wait
        // is dispatching, nested in that loop.
        QTimer::singleShot(50, [] { QuitProgram(); });
        QElapsedTimer clock;
        clock.start();
        firstResult = PumpMessagesFor(4000);
        // The request stays pending: a further wait ends at once as well.
        secondResult = PumpMessagesFor(4000);
        waited = clock.elapsed();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(firstResult);
    EXPECT_FALSE(secondResult);
    EXPECT_GE(waited, 0);
    EXPECT_LT(waited, 2000);
}

TEST(PumpTest, QuitBeforeTheMainLoopEndsItWhenItStarts) {
    test::LoopWatchdog watchdog;
    QuitProgram();
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(PumpTest, QuitDuringAWaitBeforeTheMainLoopStaysForIt) {
    test::LoopWatchdog watchdog;
    QTimer::singleShot(30, [] { QuitProgram(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(PumpMessagesFor(4000));
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(PumpTest, AMainLoopAfterAnEndedOneRunsNormally) {
    test::LoopWatchdog watchdog;
    QTimer::singleShot(0, [] { QuitProgram(); });
    ASSERT_EQ(QApplication::exec(), 0);
    // A later wait is not cut short by the earlier request.
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(PumpMessagesFor(60));
    EXPECT_GE(clock.elapsed(), 60);
}

}  // namespace
}  // namespace velmora::platform

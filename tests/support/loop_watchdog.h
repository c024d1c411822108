#pragma once
// Guards a test that runs a main loop the code under test should end: if the loop is still
// running after the given time, the test fails with a message saying so and the loop is left
// with exit code 99, instead of the test hanging until ctest's timeout.
#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora::test {

class LoopWatchdog {
public:
    explicit LoopWatchdog(int milliseconds = 10000) {
        QTimer::singleShot(milliseconds, &guard_, [milliseconds] {
            ADD_FAILURE() << "the main loop was still running after " << milliseconds
                          << " ms; it was ended with exit code 99";
            QCoreApplication::exit(99);
        });
    }

private:
    QObject guard_;  // destroyed with the watchdog, which cancels the timer
};

}  // namespace velmora::test

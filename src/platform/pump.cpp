#include "platform/pump.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

namespace velmora::platform {
namespace {

// QCoreApplication::exit() tells every running event loop to end, the main one included, and
// makes loops started afterwards end at once; but QApplication::exec() starts afresh, so a
// request made while it is not running is queued for it instead.
void KeepQuitForMainLoop() {
    if (QThread::currentThread()->loopLevel() > 0) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

}  // namespace

bool PumpMessagesFor(uint32_t ms) {
    if (ms == 0) return true;
    if (QCoreApplication::instance() == nullptr) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return true;
    }
    QElapsedTimer clock;
    clock.start();
    const qint64 total = ms;
    for (;;) {
        const qint64 left = total - clock.elapsed();
        if (left <= 0) return true;
        // A local loop waits in the event dispatcher (no spinning) and is woken by the timer
        // or by any event; it ends early only when the application is told to exit.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        bool timeUp = false;
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timeUp = true;
            loop.quit();
        });
        timer.start(static_cast<int>(std::min<qint64>(left, INT_MAX)));
        loop.exec();
        if (!timeUp) {
            KeepQuitForMainLoop();
            return false;
        }
    }
}

void QuitProgram() {
    if (QCoreApplication::instance() == nullptr) return;
    // exit() rather than quit(): quit() first asks every window to close and can be refused;
    // the program's quit request is unconditional.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    } else {
        KeepQuitForMainLoop();
    }
}

}  // namespace velmora::platform

#include "support/named_pipe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace velmora::test {

namespace {

// Opening a pipe for writing lets a reader waiting in open() go on; closing it at once gives
// that reader an end of file. Without a waiting reader the non-blocking open simply fails.
void ReleasePipes(const QStringList& pipes) {
    for (const QString& pipe : pipes) {
        const int descriptor =
            ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0) ::close(descriptor);
    }
}

}  // namespace

bool MakeNamedPipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool ReturnsInTime(const QString& what, const std::function<void()>& read, const QStringList& pipes,
                   int timeoutMs) {
    std::promise<void> returned;
    std::future<void> done = returned.get_future();
    std::thread reader([&] {
        read();
        returned.set_value();
    });
    const auto limit = std::chrono::milliseconds(timeoutMs);
    const bool inTime = done.wait_for(limit) == std::future_status::ready;
    if (!inTime) {
        ADD_FAILURE() << what.toStdString() << " had not returned after " << timeoutMs
                      << " ms: it waits on a named pipe";
        const auto giveUp = std::chrono::steady_clock::now() + limit;
        while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            if (std::chrono::steady_clock::now() > giveUp) {
                std::fprintf(stderr, "%s still waits after its pipes were written to; ending\n",
                             qPrintable(what));
                std::_Exit(EXIT_FAILURE);
            }
            ReleasePipes(pipes);
        }
    }
    reader.join();
    return inTime;
}

}  // namespace velmora::test

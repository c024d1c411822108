/*
 * Diverts messages of the "velmora." categories into a shared list while a capture exists, and
 * passes others to the handler that was installed before.
 */
#include "support/log_capture.h"

#include <mutex>

namespace velmora::test {

namespace {

// The one capture that is on; messages may come from any thread.
std::mutex gMutex;
LogCapture* gCapture = nullptr;
std::vector<LoggedMessage> gCaught;

}  // namespace

LogCapture::LogCapture() {
    const std::lock_guard lock(gMutex);
    gCapture = this;
    gCaught.clear();
    // The lock is still held here, so a message arriving from another thread waits until previous_
    // is set.
    previous_ = qInstallMessageHandler(&LogCapture::Handle);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous_);
    const std::lock_guard lock(gMutex);
    gCapture = nullptr;
    gCaught.clear();
}

void LogCapture::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const QString category = QString::fromUtf8(context.category ? context.category : "");
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard lock(gMutex);
        if (gCapture && category.startsWith("velmora.")) {
            gCaught.push_back({type, category, text});
            return;
        }
        previous = gCapture ? gCapture->previous_ : nullptr;
    }
    // Called after the lock is released, since a handler that logs would otherwise come back to a
    // mutex its thread already holds.
    if (previous) previous(type, context, text);
}

std::vector<LoggedMessage> LogCapture::Messages() const {
    const std::lock_guard lock(gMutex);
    return gCaught;
}

std::vector<LoggedMessage> LogCapture::Warnings() const {
    std::vector<LoggedMessage> warnings;
    // Messages() takes the lock and returns a copy, so this method must not lock the mutex itself.
    for (const LoggedMessage& message : Messages()) {
        if (message.type == QtWarningMsg) warnings.push_back(message);
    }
    return warnings;
}

void LogCapture::Clear() {
    const std::lock_guard lock(gMutex);
    gCaught.clear();
}

}  // namespace velmora::test

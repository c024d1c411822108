/*
 * Turns signals into ordinary event-loop work: the handler, where little more than a write is
 * allowed, puts a byte into a socket pair, and the notifier on the other end runs `end`.
 */
#include "shell/termination_signals.h"

#include "platform/pump.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace velmora {

namespace {

// The handler only writes a byte into this socket; the event loop reads it.
int signalSockets[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(signalSockets[0], &byte, 1);
}

}  // namespace

bool QuitOnTerminationSignals(QObject* owner, std::function<void()> end) {
    // A later call changes nothing: its owner and `end` are dropped and the first ones stay.
    if (signalSockets[0] != -1) return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
        return false;
    }
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, [end = std::move(end)] {
        char bytes[16];
        // Reading until nothing is left lets several signals that came together run `end` once;
        // the non-blocking socket ends the loop.
        while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
        }
        if (end) {
            end();
        } else {
            platform::QuitProgram();
        }
    });

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    return true;
}

}  // namespace velmora

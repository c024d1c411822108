#pragma once
// A termination request from the system (SIGTERM at logout or shutdown, SIGINT, SIGHUP) ends the
// program the way closing its window does: the creation on the framing screen is kept as its
// project first, and the message loop returns 0 instead of the process being killed mid-way.
#include <functional>

class QObject;

namespace velmora {

// Installs the handlers; the notifier that runs `end` is a child of owner. An empty `end` just
// ends the message loop (platform::QuitProgram). Once only.
bool QuitOnTerminationSignals(QObject* owner, std::function<void()> end);

}  // namespace velmora

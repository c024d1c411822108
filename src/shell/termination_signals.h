#pragma once
// A termination request from the system (SIGTERM at logout or shutdown, SIGINT, SIGHUP) ends the
// program the same way the Exit button does, so the message loop returns 0 instead of the
// process being killed mid-way.
class QObject;

namespace velmora {

// Installs the handlers; the notifier that runs QuitProgram is a child of owner. Once only.
bool QuitOnTerminationSignals(QObject* owner);

}  // namespace velmora

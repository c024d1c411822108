#pragma once
// A photo named from outside the program: on its command line, or handed over by a second
// start (instance_socket.h).
#include <QString>

namespace velmora {

struct App;

// Brings the program's window to the front. A photo path (empty: none) then opens as follows:
// on the main menu, and during the splash once it ends, as Frame photo with that file in place
// of the dialog's answer; on the framing screen as Load photo would load it; on any other
// screen it is left alone, so no work there is cut short.
void OpenOutsidePhoto(App& app, const QString& path);

}  // namespace velmora

#pragma once
// The program's own platform services, the bundle main hands to start-up.
#include <memory>

#include "skin/services.h"

namespace velmora {

struct App;

// Every service, the real one: the Qt dialogs, the skin's click sound, the desktop's web
// opener, the process command runner, the Qt clipboard, the Qt printer (through the dialogs) and
// the desktop wallpaper (through the command runner).
//
// The bundle is made before the App it goes into, but two services need what start-up makes
// later: the dialogs are centred on the top-level window and the click is read from the install
// directory. Both look these up through `app` when they are first used, which is after StartUp
// has returned (start-up itself shows no dialog and plays no click). The pointer `app` itself
// must outlive the bundle.
Services RealServices(const std::unique_ptr<App>& app);

}  // namespace velmora

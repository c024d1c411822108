#pragma once
// The program's logging categories, one for each area whose failures are logged. Warnings are
// on by default; QT_LOGGING_RULES="velmora.*=true" shows every message of them.
#include <QLoggingCategory>

namespace velmora {

Q_DECLARE_LOGGING_CATEGORY(lcOutput)     // "velmora.output": the saved JPEG
Q_DECLARE_LOGGING_CATEGORY(lcWallpaper)  // "velmora.wallpaper": its bitmap and the desktop
Q_DECLARE_LOGGING_CATEGORY(lcClipboard)  // "velmora.clipboard": the e-mail copy
Q_DECLARE_LOGGING_CATEGORY(lcPrint)      // "velmora.print"
Q_DECLARE_LOGGING_CATEGORY(lcProjects)   // "velmora.projects": the project save
Q_DECLARE_LOGGING_CATEGORY(lcSettings)   // "velmora.settings": a settings file not used
Q_DECLARE_LOGGING_CATEGORY(lcPhoto)      // "velmora.photo": a photo that does not open

}  // namespace velmora

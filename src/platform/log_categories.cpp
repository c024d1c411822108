/*
 * Defines the logging categories once, for every source that logs through the header's
 * declarations.
 */
#include "platform/log_categories.h"

namespace velmora {

// Logging rules match the quoted string, so changing it breaks existing filters.
Q_LOGGING_CATEGORY(lcOutput, "velmora.output")
Q_LOGGING_CATEGORY(lcWallpaper, "velmora.wallpaper")
Q_LOGGING_CATEGORY(lcClipboard, "velmora.clipboard")
Q_LOGGING_CATEGORY(lcPrint, "velmora.print")
Q_LOGGING_CATEGORY(lcProjects, "velmora.projects")
Q_LOGGING_CATEGORY(lcSettings, "velmora.settings")
Q_LOGGING_CATEGORY(lcPhoto, "velmora.photo")

}  // namespace velmora

#pragma once
// The desktop's wallpaper. The program is handed it at start-up: DesktopWallpaper
// (desktop_wallpaper.h), or a test's twin.
#include <QString>

#include "platform/output_result.h"

namespace velmora::platform {

class Wallpaper {
public:
    virtual ~Wallpaper() = default;

    // Makes the picture file at `picturePath` the desktop wallpaper through the running
    // desktop's own mechanism, leaving the desktop's placement style as it is. Made when the
    // desktop took it; otherwise the reason, unlogged (the wallpaper output logs it).
    virtual OutputResult Set(const QString& picturePath) = 0;
};

}  // namespace velmora::platform

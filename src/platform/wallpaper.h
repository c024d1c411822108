#pragma once
// The desktop's wallpaper. The program is handed it at start-up: DesktopWallpaper
// (desktop_wallpaper.h), or a test's twin.
#include <QString>

namespace velmora::platform {

class Wallpaper {
public:
    virtual ~Wallpaper() = default;

    // Makes the picture file at `picturePath` the desktop wallpaper through the running
    // desktop's own mechanism, leaving the desktop's placement style as it is. True when the
    // desktop took it.
    virtual bool Set(const QString& picturePath) = 0;
};

}  // namespace velmora::platform

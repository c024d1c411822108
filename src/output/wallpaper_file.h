#pragma once
// Where the wallpaper picture is written. The WallpaperPath setting names the file; by default
// it is FrameWallpaper.bmp in the user's data folder ($XDG_DATA_HOME/velmora/).
//
// Desktops keep a picture they show by its path: GSettings and xfconf announce no change when
// the same path is set again, and Plasma's image cache goes by the path, so rewriting one file
// and setting it again would leave the previous creation on screen. Each use therefore writes
// under the name the desktop does not show now, alternating between the setting's path and a
// twin beside it ("FrameWallpaper.bmp", "FrameWallpaper-2.bmp"); the other one is removed once
// the desktop has taken the new picture.
#include <QString>

namespace velmora {

namespace platform {
class SettingsStore;
}

// The WallpaperPath setting, or the default when it is missing or empty; empty when the
// setting is longer than a setting holds (a path cut short would name another file).
QString WallpaperSettingPath(const platform::SettingsStore& store);

// The twin of a wallpaper path: "-2" before its suffix.
QString WallpaperTwinPath(const QString& settingPath);

struct WallpaperFiles {
    QString write;  // where this use writes the picture and points the desktop
    QString stale;  // the other name, removed once the desktop has the new picture
};

// The name of the two that does not exist, or the older when both do; the setting's path when
// neither does.
WallpaperFiles NextWallpaperFiles(const QString& settingPath);

}  // namespace velmora

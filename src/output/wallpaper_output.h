#pragma once
// The creation as the desktop wallpaper: drawn at the saved picture's size into a BMP file,
// which the desktop is then asked to show (see wallpaper_file.h for its names).
#include <QString>

#include "platform/output_result.h"

namespace velmora {

class ReducedPhotoCache;
struct Creation;

namespace platform {
class Wallpaper;
}

// Draws the creation into a 32-bit bitmap of its format's output size (fonts: height times s,
// width as stored) and writes it as a BMP, aside first and then renamed over the path, so a
// failed write leaves whatever file was there. Made: "the wallpaper picture" at `path`; a
// failure is logged in velmora.wallpaper.
OutputResult RenderCreationToBmp(const Creation& creation, const QString& path,
                                 ReducedPhotoCache* photoCache = nullptr);

// Writes the picture under the wallpaper name the desktop does not show now (`settingPath`
// or its twin) and sets it as the wallpaper; once the desktop took it, the other name is
// removed. A render that fails sets nothing. Made: "the wallpaper" at the file the desktop
// shows; a failure (the render's, or the desktop's refusal) is logged in velmora.wallpaper. An
// empty settingPath is a WallpaperPath setting refused for its length: nothing is written.
OutputResult SetCreationAsWallpaper(const Creation& creation, platform::Wallpaper& wallpaper,
                                    const QString& settingPath,
                                    ReducedPhotoCache* photoCache = nullptr);

}  // namespace velmora

/*
 * Draws a creation into a BMP file and can have the desktop show it. Two inner functions do the
 * work and return their results unlogged; the public functions wrap them in Logged, so a failed
 * render inside the wallpaper path is not logged twice. Setting the wallpaper picks a file name,
 * writes the picture, points the desktop at it and only then removes the other file.
 */
#include "output/wallpaper_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "imaging/image.h"
#include "output/draw_creation.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "output/wallpaper_file.h"
#include "platform/log_categories.h"
#include "platform/settings.h"
#include "platform/wallpaper.h"
#include "workspace/creation.h"

namespace velmora {

namespace {

// RenderCreationToBmp, its failure not logged yet.
OutputResult WriteWallpaperBmp(const Creation& creation, const QString& path,
                               ReducedPhotoCache* photoCache) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize);
    Image bitmap =
        geometry ? NewArgbBitmap(geometry->size.width(), geometry->size.height()) : Image::Failed();
    // Covers both a format without geometry and a bitmap that could not be allocated. Past this
    // check geometry is not null, which the dereference below relies on.
    if (!bitmap.HasPicture()) {
        return OutputResult::Failed(UndrawnPictureReason(creation.printSize, path), path);
    }
    RenderTarget target = WallpaperTarget(*geometry);
    target.photoCache = photoCache;
    {
        // The inner scope ends the painter before the bitmap is encoded, so painting is finished
        // by then.
        QPainter painter(&bitmap.Picture());
        DrawCreation(painter, creation, target);
    }
    OutputResult written = EncodeImage(bitmap, path, "image/bmp");
    if (written) written.made = "the wallpaper picture";
    return written;
}

// SetCreationAsWallpaper, its failure not logged yet.
OutputResult ShowAsWallpaper(const Creation& creation, platform::Wallpaper& wallpaper,
                             const QString& settingPath, ReducedPhotoCache* photoCache) {
    if (settingPath.isEmpty()) {
        return OutputResult::Failed(
            QString("cannot set the wallpaper: the WallpaperPath setting is longer than %1 bytes")
                .arg(platform::kMaxSettingText));
    }
    const WallpaperFiles files = NextWallpaperFiles(settingPath);
    // The folder may not exist yet, for example on the first use of the default path.
    QDir().mkpath(QFileInfo(files.write).absolutePath());
    OutputResult written = WriteWallpaperBmp(creation, files.write, photoCache);
    if (!written) return written;
    OutputResult shown = wallpaper.Set(files.write);
    if (!shown) return shown;
    // This must stay after the successful Set: until then the desktop may still be showing the
    // stale file, and the early returns above leave it in place.
    QFile::remove(files.stale);
    return OutputResult::Made("the wallpaper", files.write);
}

}  // namespace

OutputResult RenderCreationToBmp(const Creation& creation, const QString& path,
                                 ReducedPhotoCache* photoCache) {
    return Logged(lcWallpaper(), WriteWallpaperBmp(creation, path, photoCache));
}

OutputResult SetCreationAsWallpaper(const Creation& creation, platform::Wallpaper& wallpaper,
                                    const QString& settingPath, ReducedPhotoCache* photoCache) {
    return Logged(lcWallpaper(), ShowAsWallpaper(creation, wallpaper, settingPath, photoCache));
}

}  // namespace velmora

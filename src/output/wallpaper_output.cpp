#include "output/wallpaper_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include "imaging/image.h"
#include "output/draw_creation.h"
#include "output/output_geometry.h"
#include "output/output_targets.h"
#include "output/wallpaper_file.h"
#include "platform/wallpaper.h"
#include "workspace/creation.h"

namespace velmora {

bool RenderCreationToBmp(const Creation& creation, const QString& path,
                         ReducedPhotoCache* photoCache) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize);
    if (geometry == nullptr) return false;
    Image bitmap = NewArgbBitmap(geometry->size.width(), geometry->size.height());
    if (!bitmap.HasPicture()) return false;
    RenderTarget target = WallpaperTarget(*geometry);
    target.photoCache = photoCache;
    {
        QPainter painter(&bitmap.Picture());
        DrawCreation(painter, creation, target);
    }
    return EncodeImage(bitmap, path, "image/bmp");
}

bool SetCreationAsWallpaper(const Creation& creation, platform::Wallpaper& wallpaper,
                            const QString& settingPath, ReducedPhotoCache* photoCache) {
    const WallpaperFiles files = NextWallpaperFiles(settingPath);
    QDir().mkpath(QFileInfo(files.write).absolutePath());
    if (!RenderCreationToBmp(creation, files.write, photoCache)) return false;
    if (!wallpaper.Set(files.write)) return false;
    QFile::remove(files.stale);
    return true;
}

}  // namespace velmora

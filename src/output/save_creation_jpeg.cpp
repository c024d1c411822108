#include "output/save_creation_jpeg.h"

#include <QPainter>

#include "output/draw_creation.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "platform/log_categories.h"
#include "workspace/creation.h"

namespace velmora {

Image RenderSavedPicture(const Creation& creation, ReducedPhotoCache* photoCache) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize);
    if (geometry == nullptr) return Image::Failed();
    Image bitmap = NewArgbBitmap(geometry->size.width(), geometry->size.height());
    if (!bitmap.HasPicture()) return bitmap;
    RenderTarget target = SavedPictureTarget(*geometry);
    target.photoCache = photoCache;
    QPainter painter(&bitmap.Picture());
    DrawCreation(painter, creation, target);
    return bitmap;
}

OutputResult SaveCreationJpeg(const Creation& creation, const QString& path, int quality,
                              ReducedPhotoCache* photoCache) {
    const Image picture = RenderSavedPicture(creation, photoCache);
    if (!picture.HasPicture()) {
        return Logged(lcOutput(),
                      OutputResult::Failed(UndrawnPictureReason(creation.printSize, path), path));
    }
    OutputResult written = EncodeImage(picture, path, "image/jpeg", quality);
    if (written) written.made = "the JPEG";
    return Logged(lcOutput(), std::move(written));
}

}  // namespace velmora

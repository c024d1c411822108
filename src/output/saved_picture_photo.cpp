#include "output/saved_picture_photo.h"

#include "output/creation_layout.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "workspace/creation.h"
#include "workspace/photo_box.h"

namespace velmora {

Image DecodePhotoForSavedPicture(const QString& path, const Creation& creation) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize);
    if (geometry == nullptr) return DecodeImageFile(path);
    const RenderTarget target = SavedPictureTarget(*geometry);
    return DecodeImageFileReduced(path, [&](const QSize& full, const QSize& reduced) {
        const QSize box = PhotoBox(creation, full.width(), full.height());
        const QSize drawn = DrawnPhotoSize(box, target);
        return reduced.width() >= drawn.width() && reduced.height() >= drawn.height() &&
               PhotoBox(creation, reduced.width(), reduced.height()) == box;
    });
}

}  // namespace velmora

#include "output/saved_picture_photo.h"

#include "output/creation_layout.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "workspace/creation.h"
#include "workspace/photo_box.h"

namespace velmora {

Image DecodePhotoForSavedPicture(const QString& path, const Creation& creation, int32_t ppi,
                                 QSize* fullSize) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize, ppi);
    QSize full;
    Image photo;
    if (geometry == nullptr) {
        photo = DecodeImageFile(path);
    } else {
        const RenderTarget target = SavedPictureTarget(*geometry);
        photo = DecodeImageFileReduced(path, [&](const QSize& upright, const QSize& reduced) {
            full = upright;
            const QSize box = PhotoBox(creation, upright.width(), upright.height());
            const QSize drawn = DrawnPhotoSize(box, target);
            return reduced.width() >= drawn.width() && reduced.height() >= drawn.height() &&
                   PhotoBox(creation, reduced.width(), reduced.height()) == box;
        });
    }
    if (fullSize) {
        // A picture read in full never asked about reduced sizes: its own size is the full one.
        if (full.isEmpty()) full = photo.Picture().size();
        *fullSize = photo.HasPicture() ? full : QSize();
    }
    return photo;
}

}  // namespace velmora

#include "output/saved_picture_photo.h"

#include <functional>

#include "output/creation_layout.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "workspace/creation.h"
#include "workspace/photo_box.h"
#include "workspace/photo_fit.h"

namespace velmora {

namespace {

// The photo read at the smallest scale that keeps its box at the zoom zoomOf gives for the full
// picture's size; *fullSize, when given, is that size (empty on failure).
Image DecodeForSavedPicture(const QString& path, const Creation& creation, int32_t ppi,
                            const std::function<double(const QSize&)>& zoomOf, QSize* fullSize) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize, ppi);
    QSize full;
    Image photo;
    if (geometry == nullptr) {
        photo = DecodeImageFile(path);
    } else {
        const RenderTarget target = SavedPictureTarget(*geometry);
        const int canvasWidth = creation.canvasWidth;
        const int canvasHeight = creation.canvasHeight;
        photo = DecodeImageFileReduced(path, [&](const QSize& upright, const QSize& reduced) {
            full = upright;
            const double zoom = zoomOf(upright);
            const QSize box =
                PhotoBox(upright.width(), upright.height(), zoom, canvasWidth, canvasHeight);
            const QSize drawn = DrawnPhotoSize(box, target);
            return reduced.width() >= drawn.width() && reduced.height() >= drawn.height() &&
                   PhotoBox(reduced.width(), reduced.height(), zoom, canvasWidth, canvasHeight) ==
                       box;
        });
    }
    if (fullSize) {
        // A picture read in full never asked about reduced sizes: its own size is the full one.
        if (full.isEmpty()) full = photo.Picture().size();
        *fullSize = photo.HasPicture() ? full : QSize();
    }
    return photo;
}

}  // namespace

Image DecodePhotoForSavedPicture(const QString& path, const Creation& creation, int32_t ppi,
                                 QSize* fullSize) {
    return DecodeForSavedPicture(
        path, creation, ppi, [&creation](const QSize&) { return creation.zoom; }, fullSize);
}

Image DecodeFittedPhotoForSavedPicture(const QString& path, const Creation& creation,
                                       QSize* fullSize, int32_t ppi) {
    const QRect opening = CreationOpening(creation);
    const QSize canvas(creation.canvasWidth, creation.canvasHeight);
    return DecodeForSavedPicture(
        path, creation, ppi,
        [&](const QSize& full) {
            const std::optional<PhotoFit> fit = FitPhotoBox(full, opening, canvas);
            return fit ? fit->zoom : creation.zoom;
        },
        fullSize);
}

}  // namespace velmora

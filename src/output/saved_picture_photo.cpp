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
// picture's size; *fullSize is that size.
Image DecodeForSavedPicture(const QString& path, const Creation& creation,
                            const std::function<double(const QSize&)>& zoomOf, QSize* fullSize) {
    *fullSize = QSize();
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize);
    Image photo;
    if (geometry == nullptr) {
        photo = DecodeImageFile(path);
    } else {
        const RenderTarget target = SavedPictureTarget(*geometry);
        const int canvasWidth = creation.canvasWidth;
        const int canvasHeight = creation.canvasHeight;
        photo = DecodeImageFileReduced(path, [&](const QSize& full, const QSize& reduced) {
            *fullSize = full;
            const double zoom = zoomOf(full);
            const QSize box =
                PhotoBox(full.width(), full.height(), zoom, canvasWidth, canvasHeight);
            const QSize drawn = DrawnPhotoSize(box, target);
            return reduced.width() >= drawn.width() && reduced.height() >= drawn.height() &&
                   PhotoBox(reduced.width(), reduced.height(), zoom, canvasWidth, canvasHeight) ==
                       box;
        });
    }
    // Decoded in full: the picture is its own full size.
    if (fullSize->isEmpty()) *fullSize = photo.Picture().size();
    return photo;
}

}  // namespace

Image DecodePhotoForSavedPicture(const QString& path, const Creation& creation) {
    QSize fullSize;
    return DecodeForSavedPicture(
        path, creation, [&creation](const QSize&) { return creation.zoom; }, &fullSize);
}

Image DecodeFittedPhotoForSavedPicture(const QString& path, const Creation& creation,
                                       QSize* fullSize) {
    const QRect opening = CreationOpening(creation);
    const QSize canvas(creation.canvasWidth, creation.canvasHeight);
    return DecodeForSavedPicture(
        path, creation,
        [&](const QSize& full) {
            const std::optional<PhotoFit> fit = FitPhotoBox(full, opening, canvas);
            return fit ? fit->zoom : creation.zoom;
        },
        fullSize);
}

}  // namespace velmora

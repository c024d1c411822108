#include "output/saved_picture_photo.h"

#include <functional>

#include "output/creation_layout.h"
#include "output/output_geometry.h"
#include "output/reduced_photo.h"
#include "output/render_targets.h"
#include "workspace/creation.h"
#include "workspace/photo_box.h"
#include "workspace/photo_fit.h"

namespace velmora {

namespace {

// Whether a photo read at `reduced` keeps the box of the full picture at that zoom and has at
// least the pixels the saved picture draws that box with.
bool ReducedSuits(const QSize& full, const QSize& reduced, double zoom, const Creation& creation,
                  const RenderTarget& target) {
    const QSize box =
        PhotoBox(full.width(), full.height(), zoom, creation.canvasWidth, creation.canvasHeight);
    const QSize drawn = DrawnPhotoSize(box, target);
    return reduced.width() >= drawn.width() && reduced.height() >= drawn.height() &&
           PhotoBox(reduced.width(), reduced.height(), zoom, creation.canvasWidth,
                    creation.canvasHeight) == box;
}

// The zoom that fits a photo of that size to the opening, the creation's own zoom when none does.
double FittedZoom(const QSize& full, const QRect& opening, const Creation& creation) {
    const std::optional<PhotoFit> fit =
        FitPhotoBox(full, opening, QSize(creation.canvasWidth, creation.canvasHeight));
    return fit ? fit->zoom : creation.zoom;
}

// The reduced sizes that keep the photo's box at the zoom zoomOf gives for the full picture's
// size, with at least the pixels the saved picture draws that box with. Null without geometry.
ReducedSizeFilter SuitingScales(const Creation& creation, int32_t ppi,
                                std::function<double(const QSize&)> zoomOf) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize, ppi);
    if (geometry == nullptr) return {};
    return [&creation, target = SavedPictureTarget(*geometry), zoomOf = std::move(zoomOf)](
               const QSize& upright, const QSize& reduced) {
        return ReducedSuits(upright, reduced, zoomOf(upright), creation, target);
    };
}

std::function<double(const QSize&)> AnyFitZoom(const Creation& laidOut) {
    return [&laidOut](const QSize& full) {
        return FittedZoom(full, QRect(0, 0, laidOut.canvasWidth, laidOut.canvasHeight), laidOut);
    };
}

// The photo read at the smallest scale that keeps its box at the zoom zoomOf gives for the full
// picture's size; *fullSize, when given, is that size (empty on failure). Unless the full
// picture may be read, a JPEG that needs it is not read at all.
Image DecodeForSavedPicture(const QString& path, const Creation& creation, int32_t ppi,
                            std::function<double(const QSize&)> zoomOf, QSize* fullSize,
                            bool fullAllowed = true) {
    const ReducedSizeFilter suits = SuitingScales(creation, ppi, std::move(zoomOf));
    QSize full;
    Image photo;
    if (!suits) {
        photo = DecodeImageFile(path);
    } else {
        const ReducedSizeFilter accept = [&](const QSize& upright, const QSize& reduced) {
            full = upright;
            return suits(upright, reduced);
        };
        photo = fullAllowed ? DecodeImageFileReduced(path, accept)
                            : DecodeImageFileIfReduced(path, accept);
    }
    if (fullSize) {
        // A picture read in full never asked about reduced sizes: its own size is the full one.
        if (full.isEmpty()) full = photo.Picture().size();
        *fullSize = photo.HasPicture() || photo.IsNone() ? full : QSize();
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
    return DecodeForSavedPicture(
        path, creation, ppi, [&](const QSize& full) { return FittedZoom(full, opening, creation); },
        fullSize);
}

Image DecodePhotoForAnyFit(const QString& path, const Creation& laidOut, QSize* fullSize,
                           int32_t ppi) {
    return DecodeForSavedPicture(path, laidOut, ppi, AnyFitZoom(laidOut), fullSize, false);
}

ReducedSizeFilter EarlyReadScales(const Creation& laidOut, int32_t ppi) {
    const ReducedSizeFilter anyFit = SuitingScales(laidOut, ppi, AnyFitZoom(laidOut));
    if (!anyFit) return {};
    return [anyFit](const QSize& full, const QSize& reduced) {
        return anyFit(full, reduced) || reduced == HalfSize(full);
    };
}

QSize HalfSize(const QSize& full) {
    return QSize((full.width() + 1) / 2, (full.height() + 1) / 2);
}

Image DecodePhotoAtHalfSize(const QString& path, QSize* fullSize) {
    QSize full;
    Image photo = DecodeImageFileReduced(path, [&](const QSize& upright, const QSize& reduced) {
        full = upright;
        return reduced == HalfSize(upright);
    });
    if (fullSize) {
        if (full.isEmpty()) full = photo.Picture().size();
        *fullSize = photo.HasPicture() ? full : QSize();
    }
    return photo;
}

bool PhotoSuitsFit(const QSize& decodedSize, const QSize& fullSize, const Creation& creation,
                   const QRect& opening, int32_t ppi) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize, ppi);
    if (geometry == nullptr || decodedSize.isEmpty() || fullSize.isEmpty()) return false;
    // The full picture is what the fitted read gives when no reduced scale will do.
    if (decodedSize == fullSize) return true;
    const double zoom = FittedZoom(fullSize, opening, creation);
    return ReducedSuits(fullSize, decodedSize, zoom, creation, SavedPictureTarget(*geometry));
}

QSize SavedPhotoCopySize(const Creation& creation, int32_t ppi) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize, ppi);
    if (geometry == nullptr) return {};
    const RenderTarget target = SavedPictureTarget(*geometry);
    const std::optional<PhotoLayout> photo = LayOutCreation(creation, target).photo;
    if (!photo) return {};
    return ResampledPhotoSize(creation.photo.Picture().size(), photo->rect.size(),
                              target.area.size());
}

}  // namespace velmora

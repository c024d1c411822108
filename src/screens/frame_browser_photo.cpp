#include "screens/frame_browser_photo.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

#include "workspace/photo_box.h"
#include "workspace/photo_fit.h"

namespace velmora {

namespace {
// The fit covers the opening grown by this on every side, and the box may be a pixel longer
// than that for its truncation.
constexpr int kFitMargin = 2;

// The reduced copy at the box's size when it is reduced further: Qt's smooth scaling averages
// the pixels of each target pixel, so a small opening shows no false pattern, and it runs on
// this thread in a fraction of a millisecond at this size. A box larger than the copy (a small
// photo) is left to the painter, which stretches only the pixels that show.
QImage DrawnPhoto(const QImage& reducedPhoto, QSize box) {
    if (box.width() > reducedPhoto.width() || box.height() > reducedPhoto.height()) {
        return reducedPhoto;
    }
    return reducedPhoto.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QSize ReducedThumbnailPhotoSize(QSize photoSize, QSize thumbnailSize) {
    if (photoSize.isEmpty() || thumbnailSize.isEmpty()) return QSize();
    // The largest box covers the whole thumbnail: the photo scaled so both its sides reach it.
    const double scale =
        std::min(1.0, std::max(double(thumbnailSize.width() + kFitMargin) / photoSize.width(),
                               double(thumbnailSize.height() + kFitMargin) / photoSize.height()));
    // A side that is whole but for rounding is not taken a pixel longer.
    const auto side = [scale](int length) {
        return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-6)));
    };
    return QSize(side(photoSize.width()), side(photoSize.height()));
}

Image ThumbnailWithPhoto(const Image& thumbnail, const QImage& reducedPhoto, QSize photoSize) {
    if (!thumbnail.HasPicture() || reducedPhoto.isNull()) return thumbnail;
    // An opaque picture hides any photo behind it.
    if (!thumbnail.Picture().hasAlphaChannel()) return thumbnail;
    const QSize size = thumbnail.Picture().size();
    const std::optional<PhotoFit> fit =
        FitPhotoBox(photoSize, FindFrameOpening(thumbnail, size), size);
    if (!fit) return thumbnail;
    const QSize box =
        PhotoBox(photoSize.width(), photoSize.height(), fit->zoom, size.width(), size.height());
    if (box.isEmpty()) return thumbnail;
    Image composed = NewArgbBitmap(size.width(), size.height());
    if (!composed.HasPicture()) return thumbnail;
    QPainter painter(&composed.Picture());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(fit->position, box), DrawnPhoto(reducedPhoto, box));
    painter.drawImage(QPoint(0, 0), thumbnail.Picture());
    painter.end();
    return composed;
}

Image ThumbnailPhotos::Compose(const Image& thumbnail, const Image& photo) {
    if (!photo.HasPicture() || !thumbnail.HasPicture()) return thumbnail;
    const QImage& picture = photo.Picture();
    const QSize size = thumbnail.Picture().size();
    const QImage reduced =
        reduced_.Resampled(picture, ReducedThumbnailPhotoSize(picture.size(), size), size);
    return ThumbnailWithPhoto(thumbnail, reduced, picture.size());
}

}  // namespace velmora

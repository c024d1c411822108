/*
 * Works out the photo's size on the canvas from one spanning side, canvas side times zoom, and
 * derives the other from it. Input that gives no usable box ends as an empty size.
 */
#include "workspace/photo_box.h"

#include <optional>

#include "workspace/creation.h"

namespace velmora {

namespace {

// A box side truncated toward zero, or none when it lies outside 0 to kMaxPhotoBoxSide.
std::optional<int> TruncSide(double value) {
    // Written as a negation so that NaN fails too, and tested before the cast, which is undefined
    // for values an int cannot hold.
    if (!(value >= 0.0 && value <= kMaxPhotoBoxSide)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

bool PhotoBoxSpansWidth(int photoWidth, int photoHeight, int canvasWidth, int canvasHeight) {
    return photoWidth > photoHeight || (photoWidth == photoHeight && canvasWidth <= canvasHeight);
}

QSize PhotoBox(int photoWidth, int photoHeight, double zoom, int canvasWidth, int canvasHeight) {
    if (photoWidth <= 0 || photoHeight <= 0 || !(zoom > 0.0)) return QSize(0, 0);
    const bool spanWidth = PhotoBoxSpansWidth(photoWidth, photoHeight, canvasWidth, canvasHeight);
    std::optional<int> width;
    std::optional<int> height;
    if (spanWidth) {
        width = TruncSide(canvasWidth * zoom);
        // The height comes from the truncated width: a 3000 x 2000 photo spanning 550 pixels gets
        // 366, from 366.67.
        if (width) height = TruncSide(*width * (static_cast<double>(photoHeight) / photoWidth));
    } else {
        height = TruncSide(canvasHeight * zoom);
        if (height) width = TruncSide(*height * (static_cast<double>(photoWidth) / photoHeight));
    }
    if (!width || !height) return QSize(0, 0);
    return QSize(*width, *height);
}

QSize PhotoBox(const Creation& creation, int photoWidth, int photoHeight) {
    return PhotoBox(photoWidth, photoHeight, creation.zoom, creation.canvasWidth,
                    creation.canvasHeight);
}

QRect PhotoRect(const Creation& creation) {
    if (!creation.photo.HasPicture()) return QRect();
    const QSize box = PhotoBox(creation, creation.photo.Width(), creation.photo.Height());
    // A rejected zoom still gives a rect at photoX, photoY, but an empty one.
    return QRect(QPoint(creation.photoX, creation.photoY), box);
}

}  // namespace velmora

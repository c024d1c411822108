#pragma once
// The creation's photo in the frame browser's thumbnails: each frame's thumbnail is shown with
// the photo behind it, placed as Fit would place it in that frame (covering the frame's
// opening, centred, unturned; mirrored as the user mirrored it, since a flip mirrors the
// photo's pixels), so a frame is chosen by the result. The thumbnail files are not touched:
// the picture is made for display from the thumbnail and one reduced copy of the photo.
#include <QImage>
#include <QSize>

#include "imaging/image.h"
#include "output/reduced_photo.h"

namespace velmora {

// The size of the photo's reduced copy: the photo's shape, just large enough that the photo box
// covering any opening of a thumbnail of thumbnailSize is drawn from it without enlarging it;
// never larger than the photo. Empty for an empty photo size.
QSize ReducedThumbnailPhotoSize(QSize photoSize, QSize thumbnailSize);

// The thumbnail with the photo behind it: the opening is found in the thumbnail's own alpha
// (FindFrameOpening at the thumbnail's size), the photo box fitted to it (FitPhotoBox, reckoned
// from photoSize, the full photo's) and drawn from reducedPhoto, then the thumbnail over it.
// Pixels the photo box does not reach keep the thumbnail's own. A thumbnail without any pixel to
// see through hides the photo wholly and comes back as it is; so does every thumbnail when the
// fit has no box (no photo pixels, a box beyond the largest side).
Image ThumbnailWithPhoto(const Image& thumbnail, const QImage& reducedPhoto, QSize photoSize);

// The frame browser's source of composed thumbnails: keeps the reduced copy of the photo, made
// once per photo and made anew when the photo or its pixels change (a flip).
class ThumbnailPhotos {
public:
    // ThumbnailWithPhoto for the photo; the thumbnail itself when there is no photo.
    Image Compose(const Image& thumbnail, const Image& photo);

private:
    ReducedPhotoCache reduced_;
};

}  // namespace velmora

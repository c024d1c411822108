#pragma once
// Fitting the photo to the frame: the frame's opening is the see-through region around the
// canvas centre, and the photo is zoomed and placed so its box covers that opening, centred on
// it. The framing screen fits every new photo and its Fit button fits again; velmora-cli frame
// fits unless told a zoom or an offset.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

#include "imaging/image.h"

namespace velmora {

struct Creation;

// The opening of a frame picture, in the pixels of a canvas of canvasSize over which the frame
// is stretched: the bounding box of the not fully opaque pixels connected to the canvas centre
// (edges and diagonals), measured on the frame scaled to the canvas size. When the centre is
// opaque, the box of every not fully opaque pixel; the whole canvas for a frame without picture
// or without any pixel to see through. An empty canvas gives an empty rect.
QRect FindFrameOpening(const Image& frame, QSize canvasSize);

// The opening of the creation's current frame: its format's full-size frame picture, else the
// canvas copy, in the creation's canvas size; the whole canvas without a frame.
QRect CreationOpening(const Creation& creation);

struct PhotoFit {
    QPoint position;  // photoX, photoY
    double zoom = 1.0;
};

// The smallest zoom whose photo box (PhotoBox) covers the opening grown by one canvas pixel on
// every side, with the box centred on the opening; the pixel makes up for the truncation of
// every scaled render. None for a photo size or opening without pixels.
std::optional<PhotoFit> FitPhotoBox(QSize photoSize, QRect opening, QSize canvasSize);

// Puts the fit into the creation, unturned; the flips stay, as they do not move the box.
void ApplyPhotoFit(Creation& creation, const PhotoFit& fit);

// Fits the creation's photo to its current frame's opening (CreationOpening), reckoned from
// photoSize, or from the photo's own size when none is given (a photo decoded at a reduced
// scale is fitted as its full picture). Without a photo nothing changes; false then.
bool FitPhotoToOpening(Creation& creation, std::optional<QSize> photoSize = std::nullopt);

}  // namespace velmora

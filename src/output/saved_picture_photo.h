#pragma once
// Reading a photo that will only be drawn into the saved picture, never shown on the canvas or
// zoomed afterwards (the command line's batch framing): a large JPEG then needs only a fraction
// of its pixels.
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

#include "imaging/image.h"
#include "platform/settings.h"

namespace velmora {

struct Creation;

// The photo at the path, upright (EXIF orientation applied). A JPEG is decoded at the smallest
// of libjpeg's reduced scales that still has at least the pixels the saved picture draws it
// with, and whose photo box is the full picture's, so the layout is exactly that of the full
// photo; other formats decode in full. The creation's zoom, canvas size and format, and `ppi`,
// must be those it will be saved with. Image::Failed() when the file cannot be read as a
// picture. `fullSize`, when given, receives the photo's full upright size (empty on failure).
Image DecodePhotoForSavedPicture(const QString& path, const Creation& creation,
                                 int32_t ppi = platform::kScreenResolution,
                                 QSize* fullSize = nullptr);

// The same for a photo that will be fitted to the creation's frame opening (photo_fit.h): each
// scale is judged at the zoom that fits the full picture, the creation's frame loaded. Sets
// *fullSize to the full picture's upright size, by which the photo is then fitted
// (FitPhotoToOpening), so the fit is that of the full photo.
Image DecodeFittedPhotoForSavedPicture(const QString& path, const Creation& creation,
                                       QSize* fullSize, int32_t ppi = platform::kScreenResolution);

// The same before the frame is known: the creation laid out for its format, without frame. Each
// scale is judged at the zoom that fits the full picture to the whole canvas, the largest box any
// frame's opening can ask for, so the photo suits the fit to whichever frame is loaded meanwhile
// (PhotoSuitsFit says so). A JPEG that only its full picture would suit so is not read: none
// (IsNone()) then, with *fullSize the full size its header tells; it is read for the frame's own
// opening once that is known, or at half its size (DecodePhotoAtHalfSize).
Image DecodePhotoForAnyFit(const QString& path, const Creation& laidOut, QSize* fullSize,
                           int32_t ppi = platform::kScreenResolution);

// The scales DecodePhotoForAnyFit reads at, else half the size: the one read of a JPEG that can
// start before the frame is known (with ReadJpegFileInRows, unless the full picture is allowed).
// Null when the format has no saved picture. The creation must outlive the filter.
ReducedSizeFilter EarlyReadScales(const Creation& laidOut, int32_t ppi);

// A JPEG read at half its size (HalfSize of its full upright size), upright; other formats in full.
// The largest reduced read: for a photo DecodePhotoForAnyFit leaves unread it suits many frames'
// fits at the print resolution, which PhotoSuitsFit tells. *fullSize as there.
Image DecodePhotoAtHalfSize(const QString& path, QSize* fullSize);
QSize HalfSize(const QSize& full);

// Whether a photo of `fullSize` read at `decodedSize` serves the creation's fit to its frame's
// opening (CreationOpening's, given) as DecodeFittedPhotoForSavedPicture's photo would: it has at
// least the pixels the saved picture draws the fitted photo with, and the fitted photo's box.
bool PhotoSuitsFit(const QSize& decodedSize, const QSize& fullSize, const Creation& creation,
                   const QRect& opening, int32_t ppi = platform::kScreenResolution);

// The size of the copy of the creation's photo, placed as it is, that the saved picture at `ppi`
// is drawn from (ResampledPhotoSize); the photo's own size when it is drawn from its own pixels,
// empty when no photo is drawn.
QSize SavedPhotoCopySize(const Creation& creation, int32_t ppi);

}  // namespace velmora

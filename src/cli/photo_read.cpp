#include "cli/photo_read.h"

#include <QFile>
#include <QFileInfo>

#include <tuple>
#include <utility>

#include "output/saved_picture_photo.h"
#include "workspace/photo_fit.h"
#include "workspace/photo_placement.h"

namespace velmora::cli {

namespace {

// Reads the job's photo for the saved picture with the usual decode: placed as asked, at once;
// fitted to the frame's opening, at once at a scale that suits any opening (DecodePhotoForAnyFit),
// and again for the frame's own opening when that read does not suit it (a photo that cannot be
// read is not tried again). When only the full picture suits any opening (a large print), the
// half-size read, which suits many, starts meanwhile on a thread of its own and is taken when it
// suits the frame's fit. False when there is no frame to fit to.
bool ReadPhotoInFull(const FrameRequest& request, const Creation& laidOut,
                     const PendingFraming& framed, const QString& path, int32_t ppi,
                     ReadPhotoResult& read) {
    Image& photo = read.photo;
    QSize& fullSize = read.fullSize;
    if (!request.fit) {
        photo = DecodePhotoForSavedPicture(path, laidOut, ppi, &fullSize);
        return true;
    }
    photo = DecodePhotoForAnyFit(path, laidOut, &fullSize, ppi);
    std::future<std::pair<Image, QSize>> half;
    if (photo.IsNone()) {
        half = std::async(std::launch::async, [path] {
            QSize full;
            Image decoded = DecodePhotoAtHalfSize(path, &full);
            return std::pair(std::move(decoded), full);
        });
    }
    // An unused half-size read is waited for as `half` goes: it began first and reads fewer
    // pixels than the read that replaces it.
    const std::optional<Framing>& framing = framed.get();
    if (!framing) return false;
    if (half.valid() &&
        PhotoSuitsFit(HalfSize(fullSize), fullSize, framing->creation, framing->opening, ppi)) {
        std::tie(photo, fullSize) = half.get();
        return true;
    }
    const bool unreadable = !photo.IsNone() && !photo.HasPicture();
    if (!unreadable &&
        (photo.IsNone() || !PhotoSuitsFit(photo.Picture().size(), fullSize, framing->creation,
                                          framing->opening, ppi))) {
        photo = DecodeFittedPhotoForSavedPicture(path, framing->creation, &fullSize, ppi);
    }
    return true;
}

}  // namespace

// The prepared creation with the photo loaded as the program loads one: fitted to the frame's
// opening (given) by its full size, or placed as asked; then turned and mirrored.
Creation PlacedCreation(const FrameRequest& request, Creation creation, const QRect& opening,
                        Image photo, const QSize& fullSize, const QString& path) {
    creation.photoPath = QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
    SetCreationPhoto(creation, std::move(photo));
    if (request.fit) {
        // As FitPhotoToOpening, with the opening measured once.
        const std::optional<PhotoFit> fit =
            FitPhotoBox(fullSize, opening, QSize(creation.canvasWidth, creation.canvasHeight));
        if (fit) ApplyPhotoFit(creation, *fit);
    } else {
        creation.zoom = request.zoom;
        creation.photoX = request.offset.x();
        creation.photoY = request.offset.y();
    }
    creation.rotation = request.rotation;
    if (request.flipHorizontal) FlipPhoto(creation, FlipDirection::Horizontal);
    if (request.flipVertical) FlipPhoto(creation, FlipDirection::Vertical);
    return creation;
}

// The row-by-row read of a photo fitted to the frame's opening, started; none for a photo placed
// as asked.
std::unique_ptr<StreamedJpegRead> StartStreamedRead(const FrameRequest& request,
                                                    const Creation& laidOut, const QString& path,
                                                    int32_t ppi) {
    const ReducedSizeFilter early = request.fit ? EarlyReadScales(laidOut, ppi) : nullptr;
    if (!early) return nullptr;
    return std::make_unique<StreamedJpegRead>(path, early, false);
}

// Reads the job's photo for the saved picture into `read` as early as it can. A plain JPEG fitted
// to the frame's opening is read row by row at a scale that suits any opening, else at half its
// size (EarlyReadScales), by `streamed` when that read was started before (else here); once the
// frame is known and that read suits its fit, the copy the saved picture draws is resampled from
// the rows as they are decoded. A read that does not suit is made again for the frame's own
// opening; every other photo is read as ReadPhotoInFull reads it. False when there is no frame to
// fit to.
bool ReadPhoto(const FrameRequest& request, const Creation& laidOut, const PendingFraming& framed,
               const QString& path, int32_t ppi, std::unique_ptr<StreamedJpegRead> started,
               ReadPhotoResult& read) {
    if (!started) started = StartStreamedRead(request, laidOut, path, ppi);
    if (!started) return ReadPhotoInFull(request, laidOut, framed, path, ppi, read);
    StreamedJpegRead& streamed = *started;
    const StreamedJpegRead::Start start = streamed.Started();
    if (start.picture.isNull()) {
        JpegRowsRead ended = streamed.Finish();
        if (!ended.taken) return ReadPhotoInFull(request, laidOut, framed, path, ppi, read);
        read.photo = std::move(ended.picture);  // a JPEG that cannot be read
        return framed.get().has_value();
    }
    const std::optional<Framing>& framing = framed.get();
    if (!framing) return false;
    if (!PhotoSuitsFit(start.picture.size(), start.fullSize, framing->creation, framing->opening,
                       ppi)) {
        // Read again for the frame's own opening, unless it cannot be read at all; the rest of this
        // read is not waited for.
        streamed.Stop();
        const JpegRowsRead ended = streamed.Finish();
        const bool unreadable = !ended.picture.HasPicture() && !ended.picture.IsNone();
        read.photo = unreadable ? ended.picture
                                : DecodeFittedPhotoForSavedPicture(path, framing->creation,
                                                                   &read.fullSize, ppi);
        return true;
    }
    // Placed with the picture being decoded, whose size is all that matters here. A mirrored
    // photo's pixels change when it is placed, so its copy is made from those.
    QSize copySize;
    if (!request.flipHorizontal && !request.flipVertical) {
        copySize = SavedPhotoCopySize(PlacedCreation(request, framing->creation, framing->opening,
                                                     Image(start.picture), start.fullSize, path),
                                      ppi);
    }
    QImage copy;
    JpegRowsRead ended = streamed.Finish(copySize, copySize.isEmpty() ? nullptr : &copy);
    read.photo = std::move(ended.picture);
    read.fullSize = ended.fullSize;
    if (!copy.isNull()) read.copies.Keep(read.photo.Picture(), copySize, std::move(copy));
    return true;
}

}  // namespace velmora::cli

#pragma once
// velmora-cli frame: reading each photo for its saved picture as early as it can, while the batch's
// one thread loads the frame, and placing it in the creation as the program places a photo.
#include <QRect>
#include <QString>

#include <cstdint>
#include <future>
#include <memory>
#include <optional>

#include "cli/frame_arguments.h"
#include "imaging/image.h"
#include "imaging/streamed_jpeg_read.h"
#include "output/reduced_photo.h"
#include "workspace/creation.h"

namespace velmora::cli {

// The creation with its frame and the frame's opening, measured once for the whole batch.
struct Framing {
    Creation creation;
    QRect opening;
};

// What the batch's own thread makes while the photos are read; none when it cannot be made (the
// reason printed then).
using PendingFraming = std::shared_future<std::optional<Framing>>;
using PendingCreation = std::shared_future<std::optional<Creation>>;

// A photo read for the saved picture: the photo as decoded, its full size, and the copies of it
// already resampled for drawing.
struct ReadPhotoResult {
    Image photo;
    QSize fullSize;
    ReducedPhotoCache copies;
};

// The prepared creation with the photo loaded as the program loads one: fitted to the frame's
// opening (given) by its full size, or placed as asked; then turned and mirrored.
Creation PlacedCreation(const FrameRequest& request, Creation creation, const QRect& opening,
                        Image photo, const QSize& fullSize, const QString& path);

// The row-by-row read of a photo fitted to the frame's opening, started; none for a photo placed
// as asked.
std::unique_ptr<StreamedJpegRead> StartStreamedRead(const FrameRequest& request,
                                                    const Creation& laidOut, const QString& path,
                                                    int32_t ppi);

// Reads the job's photo for the saved picture into `read` as early as it can. A plain JPEG fitted
// to the frame's opening is read row by row at a scale that suits any opening, else at half its
// size (EarlyReadScales), by `started` when that read began before (else here); once the frame is
// known and that read suits its fit, the copy the saved picture draws is resampled from the rows
// as they are decoded. A read that does not suit is made again for the frame's own opening. Every
// other photo goes through the usual decode, also as early as it can. False when there is no frame
// to fit to.
bool ReadPhoto(const FrameRequest& request, const Creation& laidOut, const PendingFraming& framed,
               const QString& path, int32_t ppi, std::unique_ptr<StreamedJpegRead> started,
               ReadPhotoResult& read);

}  // namespace velmora::cli

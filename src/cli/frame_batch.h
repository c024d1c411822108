#pragma once
// velmora-cli frame: every photo of the batch framed and saved as a JPEG, several at a time on
// all cores.
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "cli/frame_arguments.h"
#include "imaging/streamed_jpeg_read.h"
#include "workspace/creation.h"

namespace velmora::cli {

// The file a photo is framed into: DIR/BASENAME_framed.jpg.
QString FramedPhotoPath(const QString& outDir, const QString& photo);

// The reads of a batch's first photos, begun before anything else is set up (BeginBatchReads):
// the laid-out creation by which their scales are chosen, and a read for each photo that has one.
struct BatchReads {
    std::unique_ptr<Creation> laidOut;
    std::vector<std::unique_ptr<StreamedJpegRead>> started;
};
// Begins them for the request at `ppi`: as many as the batch reads at once.
BatchReads BeginBatchReads(const FrameRequest& request, int32_t ppi);

// Frames each photo as the program would: the photo loaded into the prepared creation (see
// frame_preparation.h; its placement reset), then zoomed, turned, moved and mirrored as asked,
// and saved with SaveCreationJpeg at the quality and resolution `ppi`. The first photos start
// being read before the frame is loaded and the text laid out, or earlier still (`reads`, begun
// for the same request and `ppi`). A photo that cannot be read or
// written, or whose output name another photo of the batch already takes, is reported on one line
// and skipped; the rest are framed. At the print resolution a photo too coarse for the print is
// framed all the same, with a warning line naming it (SoftPrintWarning). On a terminal a progress
// line counts the photos. Returns kExitOk when every photo was framed, kExitFailure otherwise (also
// when the frame cannot be prepared).
int FramePhotos(const FrameRequest& request, int quality, int32_t ppi, BatchReads reads = {});

}  // namespace velmora::cli

#pragma once
// velmora-cli frame: every photo of the batch framed and saved as a JPEG, several at a time on
// all cores.
#include <QString>

#include <cstdint>

#include "cli/frame_arguments.h"

namespace velmora::cli {

// The file a photo is framed into: DIR/BASENAME_framed.jpg.
QString FramedPhotoPath(const QString& outDir, const QString& photo);

// Frames each photo as the program would: the photo loaded into the prepared creation (see
// frame_preparation.h; its placement reset), then zoomed, turned, moved and mirrored as asked,
// and saved with SaveCreationJpeg at the quality and resolution `ppi`. The first photos start
// being read before the frame is loaded and the text laid out. A photo that cannot be read or
// written, or whose output name another photo of the batch already takes, is reported on one line
// and skipped; the rest are framed. At the print resolution a photo too coarse for the print is
// framed all the same, with a warning line naming it (SoftPrintWarning). On a terminal a progress
// line counts the photos. Returns kExitOk when every photo was framed, kExitFailure otherwise (also
// when the frame cannot be prepared).
int FramePhotos(const FrameRequest& request, int quality, int32_t ppi);

}  // namespace velmora::cli

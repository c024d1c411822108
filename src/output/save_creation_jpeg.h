#pragma once
// The creation saved as a JPEG at print resolution: the bitmap of the format's fixed size (see
// output_geometry.h) drawn by the one renderer, encoded at the CompValue quality.
#include <QString>

#include "imaging/image.h"
#include "platform/output_result.h"

namespace velmora {

class ReducedPhotoCache;
struct Creation;

// The saved picture: a 32-bit bitmap of the format's output size, the creation drawn into it.
// Image::Failed() for a PrintSize outside the table.
Image RenderSavedPicture(const Creation& creation, ReducedPhotoCache* photoCache = nullptr);

// Renders the saved picture and writes it as a JPEG of the given quality (values above 100
// act as 100). The file is written aside and renamed over the path, so a failed or interrupted
// save leaves whatever file was there before. Made: "the JPEG" at `path`; a failure (a picture
// that cannot be drawn or written) is logged in velmora.output.
OutputResult SaveCreationJpeg(const Creation& creation, const QString& path, int quality,
                              ReducedPhotoCache* photoCache = nullptr);

}  // namespace velmora

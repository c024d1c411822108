#pragma once
// The creation saved as a JPEG: the bitmap of the format's fixed size at the screen or the print
// resolution (see output_geometry.h) drawn by the one renderer, encoded at the CompValue quality
// with that resolution as its density, so other programs print it at the format's size.
#include <QString>

#include <cstdint>

#include "imaging/image.h"
#include "output/large_frame.h"
#include "platform/output_result.h"
#include "platform/settings.h"

namespace velmora {

class ReducedPhotoCache;
struct Creation;

// The saved picture: a 32-bit bitmap of the format's output size at `ppi` pixels per inch of the
// print (kScreenResolution or kPrintResolution), the creation drawn into it, its dots per meter
// set to that resolution. A bitmap larger than the full-size frame Image draws the frame the
// source gives instead, when it gives one (FindLargeFrame, logged in velmora.output when not).
// Image::Failed() for a PrintSize or a resolution outside the table.
Image RenderSavedPicture(const Creation& creation, ReducedPhotoCache* photoCache = nullptr,
                         int32_t ppi = platform::kScreenResolution,
                         const LargeFrameSource& largeFrames = {});

// Renders the saved picture and writes it as a JPEG of the given quality (values above 100
// act as 100) whose JFIF density is `ppi` dots per inch. The file is written aside and renamed
// over the path, so a failed or interrupted save leaves whatever file was there before. Made:
// "the JPEG" at `path`; a failure (a picture that cannot be drawn or written) is logged in
// velmora.output.
OutputResult SaveCreationJpeg(const Creation& creation, const QString& path, int quality,
                              ReducedPhotoCache* photoCache = nullptr,
                              int32_t ppi = platform::kScreenResolution,
                              const LargeFrameSource& largeFrames = {});

}  // namespace velmora

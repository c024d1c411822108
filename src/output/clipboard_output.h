#pragma once
// The creation copied to the clipboard for e-mail: drawn at the canvas's size, written as
// Clip.bmp in the install directory, read back by the DIB reader and offered as "image/bmp"
// and as a picture (PNG) that mail programs and image editors paste.
#include <QString>

#include "platform/output_result.h"

namespace velmora {

class ReducedPhotoCache;
struct Creation;

namespace platform {
class Clipboard;
}

// The copy's file name in the install directory.
inline constexpr const char* kClipFileName = "Clip.bmp";

// Draws the creation into a 24-bit bitmap of the canvas size at scale 1, then refits the text
// boxes as the canvas does; writes Clip.bmp (aside, then renamed) in `installDirectory` (ending
// with "/"), reads it back with ReadDibFile and places the result on the clipboard. A failed
// write or read empties the clipboard instead, so a Clip.bmp of an earlier copy never reaches
// it. Made: "the clipboard copy" at Clip.bmp's path; a failure is logged in velmora.clipboard.
OutputResult CopyCreationToClipboard(Creation& creation, platform::Clipboard& clipboard,
                                     const QString& installDirectory,
                                     ReducedPhotoCache* photoCache = nullptr);

}  // namespace velmora

#pragma once
// The current frame drawn for the print resolution, from the pack's print.pak: what a render
// larger than the frame.pak picture draws (output/large_frame.h). The browser, the canvas and
// the thumbnails never read it.
#include <QString>

#include "output/large_frame.h"

namespace velmora {

struct Creation;
struct PackReader;

// print.pak's pictures are bounded on their own, well above their 3000 pixels a side; the
// frame.pak bound stays the decoder's.
inline constexpr int kMaxPrintFrameSide = 4000;
inline constexpr int64_t kMaxPrintFrameBytes = 64 * 1024 * 1024;

// Decodes the creation's frame (frameName) in its current format from install directory +
// FORMAT/packName/print.pak, without the picture's rightmost pixel column. None, with why, when
// the archive (a pack may have none), its entry or the picture is missing, damaged or outside the
// bound. Every archive is closed afterwards.
LargeFrame LoadPrintFrame(PackReader& reader, const Creation& creation);

// A source reading through LoadPrintFrame each time it is asked; for one thread.
LargeFrameSource PrintFrameSource(PackReader& reader);

// A source for renders on several threads that all draw the same frame at one size (a batch):
// the first ask reads it through a reader of its own over installDirectory, every later one
// gets the same answer.
LargeFrameSource SharedPrintFrameSource(const QString& installDirectory);

}  // namespace velmora

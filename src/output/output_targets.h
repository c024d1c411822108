#pragma once
// The renderer's targets of the wallpaper bitmap, the clipboard copy and the print.
#include "output/render_target.h"

namespace velmora {

struct Creation;
struct OutputGeometry;
struct PrintLayout;

// The wallpaper bitmap: the saved picture's fixed size and factor s, the full-size frame
// stretched over it; each font's height times s, its width as stored.
RenderTarget WallpaperTarget(const OutputGeometry& geometry);

// The clipboard copy: the canvas size at scale 1, the full-size frame stretched over it, fonts
// as stored, each text box refitted after it is drawn.
RenderTarget ClipboardTarget(const Creation& creation);

// The print: the calibrated rectangle with its two factors and font factors, everything
// clipped to it, the full-size frame stretched over it.
RenderTarget PrintTarget(const PrintLayout& layout);

}  // namespace velmora

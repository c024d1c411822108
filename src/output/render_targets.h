#pragma once
// The five targets of the one renderer (render_target.h), one builder each: the canvas, the
// saved picture, the wallpaper bitmap, the clipboard copy and the print.
#include "output/render_target.h"

namespace velmora {

struct Creation;
struct OutputGeometry;
struct PrintLayout;

// The canvas at canvas scale: the matte over the canvas, the canvas copy of the frame at its
// own size (at half opacity while the space bar is held, so the photo shows through its
// border), fonts as stored, and every text box refitted before it is drawn.
RenderTarget CanvasTarget(const Creation& creation, bool frameSeeThrough);

// The saved picture of a format: its fixed bitmap size, the one factor s, the format's
// full-size frame stretched over the bitmap, and fonts scaled by f.
RenderTarget SavedPictureTarget(const OutputGeometry& geometry);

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

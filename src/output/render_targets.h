#pragma once
// The targets of the renderer's users built so far: the canvas and the saved picture.
#include "output/render_target.h"

namespace velmora {

struct Creation;
struct OutputGeometry;

// The canvas at canvas scale: the matte over the canvas, the canvas copy of the frame at its
// own size (at half opacity while the space bar is held, so the photo shows through its
// border), fonts as stored, and every text box refitted before it is drawn.
RenderTarget CanvasTarget(const Creation& creation, bool frameSeeThrough);

// The saved picture of a format: its fixed bitmap size, the one factor s, the format's
// full-size frame stretched over the bitmap, and fonts scaled by f.
RenderTarget SavedPictureTarget(const OutputGeometry& geometry);

}  // namespace velmora

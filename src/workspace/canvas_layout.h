#pragma once
// The canvas layout of each PrintSize and the canvas copy of a frame.
#include <cstdint>

#include "imaging/image.h"
#include "workspace/canvas_geometry.h"

namespace velmora {

struct Creation;

// Moves and sizes the canvas to the format's layout (canvas.Place) and sets canvasWidth,
// canvasHeight and landscape. printSize is left to the caller. A code outside the table
// changes nothing and returns false.
bool ApplyCanvasLayout(Creation& creation, int32_t printSizeCode, CanvasGeometry& canvas);

// A new Image: the frame scaled to exactly the current canvas size (canvasWidth x
// canvasHeight), aspect not kept; none when the frame has no picture. The caller releases the
// old canvasFrame and stores the result.
Image MakeCanvasFrame(const Creation& creation, const Image& frame);

}  // namespace velmora

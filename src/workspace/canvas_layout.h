#pragma once
// The canvas layout of each PrintSize and the canvas copy of a frame.
#include <QRect>

#include <cstdint>

#include "imaging/image.h"

namespace velmora {

struct Creation;

// Sets canvasWidth, canvasHeight and landscape to the format's layout. printSize is left to the
// caller, and so is the canvas window, which follows the layout through CanvasRect. A code
// outside the table changes nothing and returns false.
bool ApplyCanvasLayout(Creation& creation, int32_t printSizeCode);

// Where the canvas of the creation's layout sits in the framing screen's client pixels: the
// place of the format whose canvas size is canvasWidth x canvasHeight, or a null rect when no
// format has that size.
QRect CanvasRect(const Creation& creation);

// A new Image: the frame scaled to exactly the current canvas size (canvasWidth x
// canvasHeight), aspect not kept; none when the frame has no picture. The caller releases the
// old canvasFrame and stores the result.
Image MakeCanvasFrame(const Creation& creation, const Image& frame);

}  // namespace velmora

#include "workspace/canvas_paint.h"

#include <QPainter>

#include "platform/colour_ref.h"
#include "workspace/creation.h"

namespace velmora {

// PLACEHOLDER until the one renderer lands: the matte only.
void PaintCanvas(QPainter& painter, Creation& creation, bool) {
    painter.fillRect(0, 0, 1000, 1000, platform::ColourFromRef(creation.matteColour));
}

}  // namespace velmora

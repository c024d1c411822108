/*
 * Sets up the canvas target, draws the creation on it and writes the measured text boxes back, so
 * a paint changes the creation.
 */
#include "screens/canvas_paint.h"

#include "output/draw_creation.h"
#include "output/render_targets.h"
#include "workspace/creation.h"

namespace velmora {

void PaintCanvas(QPainter& painter, Creation& creation, bool spaceHeld,
                 ReducedPhotoCache* photoCache) {
    RenderTarget target = CanvasTarget(creation, spaceHeld);
    target.photoCache = photoCache;
    ApplyRefittedTextBoxes(creation, DrawCreation(painter, creation, target));
}

}  // namespace velmora

#include "output/render_targets.h"

#include "output/output_geometry.h"
#include "workspace/creation.h"

namespace velmora {

RenderTarget CanvasTarget(const Creation& creation, bool frameSeeThrough) {
    RenderTarget target;
    target.area = QRect(0, 0, creation.canvasWidth, creation.canvasHeight);
    target.frame = FrameSource::CanvasCopy;
    target.frameOpacity = frameSeeThrough ? 0.5 : 1.0;
    target.refit = TextRefit::BeforeDrawing;
    return target;
}

RenderTarget SavedPictureTarget(const OutputGeometry& geometry) {
    RenderTarget target;
    target.area = QRect(QPoint(0, 0), geometry.size);
    target.scaleX = geometry.scale;
    target.scaleY = geometry.scale;
    target.frame = FrameSource::FullSize;
    target.fontHeightFactor = geometry.fontScale;
    target.fontWidthFactor = geometry.fontScale;
    return target;
}

}  // namespace velmora

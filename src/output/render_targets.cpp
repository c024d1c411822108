/*
 * Sets up the parameters with which the one renderer draws a creation for its different outputs.
 * Each builder starts from a default RenderTarget, or from another builder's result, and changes
 * only what its output needs, so a field not set here keeps its default. Nothing is drawn here; a
 * caller may still add its photo cache or large frame to the returned target before drawing.
 */
#include "output/render_targets.h"

#include "output/output_geometry.h"
#include "output/print_layout.h"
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

RenderTarget WallpaperTarget(const OutputGeometry& geometry) {
    // The saved picture's target; only its text is scaled otherwise.
    RenderTarget target = SavedPictureTarget(geometry);
    // Both font factors arrive as fontScale from the copied target and are replaced here. With a
    // scale of 2, a font's height doubles while its width factor stays 1.0.
    target.fontHeightFactor = geometry.scale;
    target.fontWidthFactor = 1.0;
    return target;
}

RenderTarget ClipboardTarget(const Creation& creation) {
    RenderTarget target;
    target.area = QRect(0, 0, creation.canvasWidth, creation.canvasHeight);
    target.frame = FrameSource::FullSize;
    target.refit = TextRefit::AfterDrawing;
    return target;
}

RenderTarget PrintTarget(const PrintLayout& layout) {
    RenderTarget target;
    target.area = layout.area;
    target.scaleX = layout.scaleX;
    target.scaleY = layout.scaleY;
    target.clipToArea = true;
    target.frame = FrameSource::FullSize;
    target.fontHeightFactor = layout.fontHeightFactor;
    target.fontWidthFactor = layout.fontWidthFactor;
    return target;
}

}  // namespace velmora

#pragma once
// RenderTarget: what differs between the five users of the one creation renderer (the canvas,
// the saved JPEG, the wallpaper bitmap, the clipboard copy and the print). DrawCreation draws
// the same layers for each: matte, photo turned about its box centre, frame, text layers.
#include <QRect>

namespace velmora {

class Image;
class ReducedPhotoCache;

// Which frame Image is drawn.
enum class FrameSource {
    CanvasCopy,  // canvasFrame, at its own size at the area's top-left corner
    FullSize,    // the current format's full-size frame Image, stretched over the area
};

// Whether, and when, a text layer's box is refitted to its measured text. The renderer never
// changes the creation: it returns the refitted edges and the caller writes them.
enum class TextRefit {
    None,           // drawn into the stored box
    BeforeDrawing,  // refitted first, then drawn into the refitted box (the canvas)
    AfterDrawing,   // drawn into the stored box, then refitted (the clipboard copy)
};

struct RenderTarget {
    // The picture's rectangle in device pixels: the matte fills it and the full-size frame is
    // stretched over it; its top-left corner is the offset of every layer.
    QRect area;
    // Canvas pixels to device pixels; every position and size is truncated toward zero after
    // the product.
    double scaleX = 1.0;
    double scaleY = 1.0;
    // Everything drawn is clipped to the area (the print's calibrated rectangle).
    bool clipToArea = false;
    FrameSource frame = FrameSource::FullSize;
    // Drawn in place of the full-size frame Image when it has a picture: the same frame drawn
    // larger, for a target larger than that Image (large_frame.h). Not owned.
    const Image* largeFrame = nullptr;
    // The frame's opacity: 0.5 on the canvas while the space bar is held.
    double frameOpacity = 1.0;
    // Factors of each text layer's font height and width, truncated toward zero after the
    // product.
    double fontHeightFactor = 1.0;
    double fontWidthFactor = 1.0;
    TextRefit refit = TextRefit::None;
    // Where the photo's reduced copies are kept between draws; none reduces the photo anew
    // each time. Not shared between threads.
    ReducedPhotoCache* photoCache = nullptr;
};

}  // namespace velmora

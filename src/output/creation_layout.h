#pragma once
// Where DrawCreation puts each layer of a creation on a target, as numbers: the photo's
// rectangle and turn, the frame's rectangle, each text layer's font and layout rectangle.
// Drawing and its tests read the same numbers.
#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <optional>
#include <vector>

#include "imaging/log_font.h"
#include "output/render_target.h"
#include "workspace/text_fit.h"

namespace velmora {

class Image;
struct Creation;

struct PhotoLayout {
    // x = trunc(photoX x sx) and w = trunc(box width x sx) (y and h likewise with sy), moved
    // by the area's offset.
    QRect rect;
    // (x + w div 2, y + h div 2): the photo turns about it.
    QPoint centre;
    double rotation = 0.0;  // degrees, clockwise on screen
};

struct FrameLayout {
    const Image* image = nullptr;
    QRect rect;  // the canvas copy at its own size, or the area for a full-size frame
};

struct TextLayerLayout {
    int slot = 0;
    QByteArray text;  // Windows-1252, as the slot stores it
    QColor colour;
    LogFont font;  // the slot's font with height and width scaled by the target's factors
    QRectF rect;   // (left x sx, top x sy, (right - left) x sx, (bottom - top) x sy) + offset
    std::optional<TextBoxEnd> refitted;  // the box's new edges when the target refits
};

struct CreationLayout {
    std::optional<PhotoLayout> photo;    // none without a photo picture
    std::optional<FrameLayout> frame;    // none when the target's frame Image has no picture
    std::vector<TextLayerLayout> texts;  // the slots in use, in slot order
};

CreationLayout LayOutCreation(const Creation& creation, const RenderTarget& target);

// The size a photo box of canvas pixels is drawn at on the target: (trunc(width x sx),
// trunc(height x sy)).
QSize DrawnPhotoSize(const QSize& box, const RenderTarget& target);

}  // namespace velmora

/*
 * Turns a creation and a target into plain numbers without drawing anything. LayOutCreation asks
 * one helper for the photo, one for the frame and one for each text slot in use, and a layer that
 * cannot be shown is left empty or out of the list. Photo coordinates are truncated to whole
 * pixels, while text rectangles keep their fractions. The frame is passed on as a pointer to its
 * image, so the images must outlive the layout.
 */
#include "output/creation_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "imaging/image.h"
#include "workspace/creation.h"
#include "workspace/photo_box.h"
#include "workspace/text_object.h"

namespace velmora {

namespace {

// Positions beyond this lie far outside any surface; clamping keeps the integer arithmetic
// defined for the values a damaged project file can hold.
constexpr double kMaxCoordinate = 100'000'000.0;

// trunc(value x factor), the product in double precision.
int TruncCoordinate(double value, double factor) {
    const double product = value * factor;
    // NaN passes through std::clamp, since its comparisons are false, and converting it to int is
    // undefined.
    if (std::isnan(product)) return 0;
    return static_cast<int>(std::trunc(std::clamp(product, -kMaxCoordinate, kMaxCoordinate)));
}

// Scales a font's height or width towards zero and keeps its sign: -17 x 1.5 = -25.5 gives -25.
// Results beyond int32_t stop at its limits.
int32_t TruncFontField(int32_t value, double factor) {
    const double product = std::trunc(value * factor);
    if (std::isnan(product)) return 0;
    const double low = std::numeric_limits<int32_t>::min();
    const double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(product, low, high));
}

std::optional<PhotoLayout> LayOutPhoto(const Creation& creation, const RenderTarget& target) {
    const Image& photo = creation.photo;
    if (!photo.HasPicture()) return std::nullopt;
    const QSize box = PhotoBox(creation, photo.Width(), photo.Height());
    // The offset is added after truncation, so the rounding does not depend on where the area
    // lies: photoX 25 at scale 0.5 in an area at x 10 gives 10 + 12 = 22.
    const int x = target.area.x() + TruncCoordinate(creation.photoX, target.scaleX);
    const int y = target.area.y() + TruncCoordinate(creation.photoY, target.scaleY);
    const QSize drawn = DrawnPhotoSize(box, target);
    const int w = drawn.width();
    const int h = drawn.height();
    // A small box can truncate to nothing, as 3 canvas pixels do at scale 0.25; the photo is then
    // left out.
    if (w <= 0 || h <= 0) return std::nullopt;
    return PhotoLayout{QRect(x, y, w, h), QPoint(x + w / 2, y + h / 2), creation.rotation};
}

// A target that asks for the canvas copy gets that or no frame, with no fallback to a full-size
// one. Other targets take their own large frame first, then the creation's frame for its print
// size.
std::optional<FrameLayout> LayOutFrame(const Creation& creation, const RenderTarget& target) {
    if (target.frame == FrameSource::CanvasCopy) {
        const Image& copy = creation.canvasFrame;
        if (!copy.HasPicture()) return std::nullopt;
        return FrameLayout{&copy, QRect(target.area.topLeft(), copy.Picture().size())};
    }
    if (target.largeFrame != nullptr && target.largeFrame->HasPicture()) {
        return FrameLayout{target.largeFrame, target.area};
    }
    const Image* full = FrameImageOf(creation, creation.printSize);
    if (full == nullptr || !full->HasPicture()) return std::nullopt;
    return FrameLayout{full, target.area};
}

TextLayerLayout LayOutText(const TextObject& object, int slot, const RenderTarget& target) {
    TextLayerLayout layer;
    layer.slot = slot;
    layer.text = QByteArray::fromStdString(TextObjectText(object));
    layer.colour = ColourFromColourRef(object.colour);
    layer.font = object.font;
    layer.font.height = TruncFontField(object.font.height, target.fontHeightFactor);
    layer.font.width = TruncFontField(object.font.width, target.fontWidthFactor);

    TextBoxEnd end{object.right, object.bottom};
    if (target.refit != TextRefit::None) {
        // Measured on the unscaled object, so the new edges are canvas coordinates that can be
        // stored back in the slot. BeforeDrawing also uses them for this layout; another refit
        // mode lays the text out in the old box and only reports the new one.
        layer.refitted = FittedTextBoxEnd(object, MeasureTextObject(object));
        if (target.refit == TextRefit::BeforeDrawing) end = *layer.refitted;
    }
    const double left = object.left;
    const double top = object.top;
    // Not truncated, unlike the photo: left 3 at scale 0.5 gives 1.5. The box's size comes from
    // the edges chosen above.
    layer.rect =
        QRectF(left * target.scaleX + target.area.x(), top * target.scaleY + target.area.y(),
               (end.right - left) * target.scaleX, (end.bottom - top) * target.scaleY);
    return layer;
}

}  // namespace

// LayOutPhoto takes its size from here too, so both round alike: 101 x 75 at scale 0.5 gives 50 x
// 37.
QSize DrawnPhotoSize(const QSize& box, const RenderTarget& target) {
    return QSize(TruncCoordinate(box.width(), target.scaleX),
                 TruncCoordinate(box.height(), target.scaleY));
}

CreationLayout LayOutCreation(const Creation& creation, const RenderTarget& target) {
    CreationLayout layout;
    layout.photo = LayOutPhoto(creation, target);
    layout.frame = LayOutFrame(creation, target);
    // Unused slots are skipped, so a layer's place in the list can differ from its slot number:
    // with slots 0 and 2 in use, the second entry carries slot 2.
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        const TextObject& object = creation.textObjects[slot];
        if (object.state == kTextObjectInUse)
            layout.texts.push_back(LayOutText(object, slot, target));
    }
    return layout;
}

}  // namespace velmora

/*
 * Builds, copies, transforms and draws pictures on top of QImage, whose pixels are shared between
 * copies until one is changed. Failure travels as a value: a bad size or a null QImage becomes an
 * Image without picture, which the drawing calls and MirrorImage then skip. A caller can therefore
 * chain these calls and test HasPicture() once at the end.
 */
#include "imaging/image.h"

#include <QColorSpace>

#include <utility>

namespace velmora {

// The state is read from the member because the parameter has been moved from. A null QImage, such
// as a scaling that ran out of memory returns, gives NoPicture and not None.
Image::Image(QImage picture) : picture_(std::move(picture)) {
    state_ = picture_.isNull() ? State::NoPicture : State::Picture;
}

Image Image::Failed() {
    return Image(QImage());
}

Image Image::Failed(PictureFailure failure) {
    Image failed = Failed();
    failed.failure_ = std::move(failure);
    return failed;
}

void Image::Reset() {
    picture_ = QImage();
    state_ = State::None;
    failure_.reset();
}

QString NoPictureReason(const Image& image) {
    return image.Failure() ? image.Failure()->text : QString("it cannot be read as a picture");
}

// Failure reasons are not compared, so a missing file and a damaged one give equal Images. The
// same file decoded twice gives unequal ones, since each decode has its own cache key.
bool Image::operator==(const Image& other) const {
    if (state_ != other.state_) return false;
    return !HasPicture() || picture_.cacheKey() == other.picture_.cacheKey();
}

// Taken by value: an Image passed without a move stays referenced by the caller, so isDetached()
// is false and the area is copied.
Image CopyImageArea(Image source, int x, int y, int width, int height) {
    if (!source.HasPicture() || width <= 0 || height <= 0) return Image::Failed();
    const QRect area(x, y, width, height);
    QImage& picture = source.Picture();
    // For a picture 100 wide, x = 90 with width 10 fits, and width 11 is refused.
    if (!picture.rect().contains(area)) return Image::Failed();
    // Pixels shared with another Image, smaller than a byte or given by a colour table are
    // copied: QImage::copy makes a deep copy, so the result no longer depends on the source.
    if (!picture.isDetached() || picture.depth() < 8 || !picture.colorTable().isEmpty()) {
        return Image(picture.copy(area));
    }
    // Otherwise the area is a window on the source's own rows, which live as long as it does.
    auto* owner = new QImage(std::move(picture));
    // With 400 bytes a line and 32-bit pixels, (10, 2) starts at 2 * 400 + 10 * 4 = byte 840.
    uchar* first =
        owner->bits() + qsizetype{y} * owner->bytesPerLine() + qsizetype{x} * (owner->depth() / 8);
    // The window keeps the owner's line length, so each step down skips the pixels outside the
    // area. The owner is deleted with the last QImage sharing the window, so even a small area
    // holds the whole source in memory.
    QImage window(
        first, width, height, owner->bytesPerLine(), owner->format(),
        [](void* held) { delete static_cast<QImage*>(held); }, owner);
    // A QImage laid over existing memory starts with default metadata, whereas copy() carries it
    // along; setting it here makes both paths agree.
    window.setDotsPerMeterX(owner->dotsPerMeterX());
    window.setDotsPerMeterY(owner->dotsPerMeterY());
    window.setDevicePixelRatio(owner->devicePixelRatio());
    window.setColorSpace(owner->colorSpace());
    return Image(std::move(window));
}

void MirrorImage(Image& image, FlipDirection direction) {
    if (!image.HasPicture()) return;
    const bool horizontal = direction == FlipDirection::Horizontal;
    image.Picture().mirror(horizontal, !horizontal);
}

Image MakeThumbnail(const Image& source, int width, int height) {
    if (!source.HasPicture() || width <= 0 || height <= 0) return Image::Failed();
    return Image(
        source.Picture().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Image NewArgbBitmap(int width, int height) {
    if (width <= 0 || height <= 0) return Image::Failed();
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return Image::Failed();
    picture.fill(Qt::transparent);
    // Every picture is drawn in sRGB; a file written from this one says so.
    picture.setColorSpace(QColorSpace::SRgb);
    return Image(std::move(picture));
}

void DrawImage(QPainter& painter, const Image& image, const QRect& target) {
    if (!image.HasPicture()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image.Picture());
    painter.restore();
}

void DrawImageAt(QPainter& painter, const Image& image, int x, int y) {
    if (!image.HasPicture()) return;
    painter.drawImage(QPoint(x, y), image.Picture());
}

void DrawImageWithAlpha(QPainter& painter, const Image& image, const QRect& source,
                        const QRect& target, double alpha) {
    if (!image.HasPicture()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A painter already at 0.5 with alpha 0.5 draws at 0.25.
    painter.setOpacity(painter.opacity() * alpha);
    painter.drawImage(target, image.Picture(), source);
    painter.restore();
}

// 0x0080FF gives red 255, green 128, blue 0; the top byte is ignored.
QColor ColourFromColourRef(uint32_t colourRef) {
    return QColor(colourRef & 0xFF, (colourRef >> 8) & 0xFF, (colourRef >> 16) & 0xFF);
}

uint32_t ColourRefFromColour(const QColor& colour) {
    return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
           (static_cast<uint32_t>(colour.blue()) << 16);
}

void FillRectColourRef(QPainter& painter, const QRect& rect, uint32_t colourRef) {
    painter.fillRect(rect, ColourFromColourRef(colourRef));
}

}  // namespace velmora

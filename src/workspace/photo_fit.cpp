/*
 * Finds the see-through opening of a frame and sizes and centres the photo so that it covers it.
 * CreationOpening picks the frame picture, FindFrameOpening reads its alpha in canvas pixels, and
 * FitPhotoBox searches upwards for a zoom whose PhotoBox is large enough. FitPhotoToOpening chains
 * these and writes position, zoom and rotation together, or leaves the creation untouched when
 * there is no fit.
 */
#include "workspace/photo_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "workspace/creation.h"
#include "workspace/photo_box.h"

namespace velmora {

namespace {

constexpr uchar kOpaque = 255;

// The frame's alpha at the canvas size, one byte a pixel; a null image for a frame that has
// no alpha at all (every pixel opaque).
QImage CanvasAlpha(const Image& frame, QSize canvasSize) {
    if (!frame.Picture().hasAlphaChannel()) return QImage();
    const Image scaled = frame.Picture().size() == canvasSize
                             ? frame
                             : MakeThumbnail(frame, canvasSize.width(), canvasSize.height());
    return scaled.Picture().convertToFormat(QImage::Format_Alpha8);
}

bool SeeThrough(const QImage& alpha, int x, int y) {
    // Partly transparent pixels count as well: alpha 254 is see-through, 255 is not. The read is
    // unchecked, so callers keep x and y inside the image.
    return alpha.constScanLine(y)[x] < kOpaque;
}

// The bounding box of the see-through pixels joined to start by their sides.
QRect FloodBox(const QImage& alpha, QPoint start) {
    const int width = alpha.width();
    const int height = alpha.height();
    std::vector<bool> seen(static_cast<size_t>(width) * height, false);
    // An explicit stack, since an opening can hold far more pixels than recursion could go deep.
    std::vector<QPoint> pending{start};
    seen[static_cast<size_t>(start.y()) * width + start.x()] = true;
    int left = start.x(), right = start.x(), top = start.y(), bottom = start.y();
    while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        left = std::min(left, at.x());
        right = std::max(right, at.x());
        top = std::min(top, at.y());
        bottom = std::max(bottom, at.y());
        const QPoint sides[] = {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1),
                                at - QPoint(0, 1)};
        for (const QPoint& next : sides) {
            // Must come before the index and the alpha read, neither of which checks bounds.
            if (next.x() < 0 || next.y() < 0 || next.x() >= width || next.y() >= height) continue;
            const size_t index = static_cast<size_t>(next.y()) * width + next.x();
            if (seen[index] || !SeeThrough(alpha, next.x(), next.y())) continue;
            // Marked when queued, not when visited, so a pixel with several visited neighbours is
            // queued only once.
            seen[index] = true;
            pending.push_back(next);
        }
    }
    // Both corners belong to the rect: left 10 and right 19 make a width of 10.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The bounding box of every see-through pixel; null when there is none.
QRect SeeThroughBox(const QImage& alpha) {
    // The bounds start inside out, so the first hit sets all four, and right stays -1 when there
    // is no hit.
    int left = alpha.width(), right = -1, top = alpha.height(), bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        for (int x = 0; x < alpha.width(); ++x) {
            if (!SeeThrough(alpha, x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

QRect FindFrameOpening(const Image& frame, QSize canvasSize) {
    if (canvasSize.isEmpty()) return QRect();
    const QRect wholeCanvas(QPoint(0, 0), canvasSize);
    if (!frame.HasPicture()) return wholeCanvas;
    const QImage alpha = CanvasAlpha(frame, canvasSize);
    if (alpha.isNull()) return wholeCanvas;
    const QPoint centre(canvasSize.width() / 2, canvasSize.height() / 2);
    // Flooding from the centre keeps separate holes elsewhere in the frame out of the box.
    if (SeeThrough(alpha, centre.x(), centre.y())) return FloodBox(alpha, centre);
    // With an opaque centre the box spans every hole, including the opaque parts between them.
    const QRect any = SeeThroughBox(alpha);
    return any.isNull() ? wholeCanvas : any;
}

QRect CreationOpening(const Creation& creation) {
    const QSize canvasSize(creation.canvasWidth, creation.canvasHeight);
    // The canvas copy is the cheaper one to read, and it is the current format's frame.
    if (creation.canvasFrame.HasPicture() && creation.canvasFrame.Picture().size() == canvasSize) {
        return FindFrameOpening(creation.canvasFrame, canvasSize);
    }
    // Reached when the canvas copy is absent or of another size; the full-size frame is then
    // scaled for reading. An unknown print size passes an empty Image.
    const Image* frame = FrameImageOf(creation, creation.printSize);
    return FindFrameOpening(frame ? *frame : Image(), canvasSize);
}

std::optional<PhotoFit> FitPhotoBox(QSize photoSize, QRect opening, QSize canvasSize) {
    if (photoSize.isEmpty() || opening.isEmpty() || canvasSize.isEmpty()) return std::nullopt;
    // One pixel more on each side, so the photo reaches under the frame's edge: a 300 x 250
    // opening at (100, 75) becomes 302 x 252 at (99, 74).
    const QRect target = opening.adjusted(-1, -1, 1, 1);
    const int photoWidth = photoSize.width();
    const int photoHeight = photoSize.height();
    const bool spanWidth =
        PhotoBoxSpansWidth(photoWidth, photoHeight, canvasSize.width(), canvasSize.height());
    // The box's spanning side is canvas side x zoom; the other side follows the photo's shape.
    const int canvasSpan = spanWidth ? canvasSize.width() : canvasSize.height();
    const double otherPerSpan = spanWidth ? static_cast<double>(photoHeight) / photoWidth
                                          : static_cast<double>(photoWidth) / photoHeight;
    const int spanNeeded = spanWidth ? target.width() : target.height();
    const int otherNeeded = spanWidth ? target.height() : target.width();
    // The span that the other side calls for. A 4000 x 3000 photo on a 500 x 400 canvas spans the
    // width with a ratio of 0.75, so a height of 252 needs 336, which exceeds the 302 needed
    // across.
    const double spanForOther = std::ceil(otherNeeded / otherPerSpan);
    // Tested as a double, before the cast to int below.
    if (!(spanForOther <= kMaxPhotoBoxSide)) return std::nullopt;
    int span = std::max(spanNeeded, static_cast<int>(spanForOther));
    // The truncations of PhotoBox may leave the box a pixel short: the next span then.
    for (; span <= kMaxPhotoBoxSide; ++span) {
        // Half a pixel over, so the product truncates to the span itself.
        const double zoom = (span + 0.5) / canvasSpan;
        // Asking PhotoBox itself means the size tested is the one the stored zoom will give. Span
        // 336 gives zoom 0.673 and a box of 336 x 252.
        const QSize box =
            PhotoBox(photoWidth, photoHeight, zoom, canvasSize.width(), canvasSize.height());
        // An empty box means no usable size at this zoom, so the search stops instead of growing
        // further.
        if (box.isEmpty()) return std::nullopt;
        if (box.width() < target.width() || box.height() < target.height()) continue;
        // The surplus is split between both sides: (302 - 336) / 2 is -17, which puts the box at x
        // 82, y 74.
        const QPoint position(target.x() + (target.width() - box.width()) / 2,
                              target.y() + (target.height() - box.height()) / 2);
        return PhotoFit{position, zoom};
    }
    return std::nullopt;
}

void ApplyPhotoFit(Creation& creation, const PhotoFit& fit) {
    creation.photoX = fit.position.x();
    creation.photoY = fit.position.y();
    creation.zoom = fit.zoom;
    // The fit was computed for an upright box; a rotated one could uncover corners of the opening.
    creation.rotation = 0.0f;
}

bool FitPhotoToOpening(Creation& creation, std::optional<QSize> photoSize) {
    if (!creation.photo.HasPicture()) return false;
    // A given photoSize takes the place of the loaded picture's own size, though a picture must
    // still be present.
    const std::optional<PhotoFit> fit =
        FitPhotoBox(photoSize.value_or(creation.photo.Picture().size()), CreationOpening(creation),
                    QSize(creation.canvasWidth, creation.canvasHeight));
    if (!fit) return false;
    ApplyPhotoFit(creation, *fit);
    return true;
}

}  // namespace velmora

/*
 * Paints a creation from the numbers of LayOutCreation, bottom to top: matte, photo, frame, texts.
 * The creation is read only while drawing; new text box edges are collected and returned, and the
 * caller stores them with ApplyRefittedTextBoxes. Painter state is saved at the start and restored
 * at the end, so clip and transform changes do not reach the caller.
 */
#include "output/draw_creation.h"

#include <QTransform>

#include "imaging/image.h"
#include "imaging/text.h"
#include "output/creation_layout.h"
#include "output/reduced_photo.h"
#include "workspace/creation.h"

namespace velmora {

namespace {

// Turning about the centre: translate by minus the centre, rotate, translate back, each
// applied after the one before.
QTransform TurnAbout(const QPoint& centre, double degrees) {
    // Qt applies the left factor first. With centre (50, 40) and 90 degrees, the point (60, 40)
    // becomes (10, 0), then (0, 10), then (50, 50).
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(degrees) *
           QTransform::fromTranslate(centre.x(), centre.y());
}

void DrawPhoto(QPainter& painter, const QImage& photo, const PhotoLayout& layout,
               const QSize& pictureSize, ReducedPhotoCache* cache) {
    const QSize drawn = layout.rect.size();
    // The photo is resampled upright to its drawn size; without a cache this work is repeated at
    // every call.
    const QImage resampled = cache ? cache->Resampled(photo, drawn, pictureSize)
                                   : ResamplePhoto(photo, drawn, pictureSize);
    painter.save();
    // `true` combines the turn with the painter's present transform instead of replacing it.
    painter.setWorldTransform(TurnAbout(layout.centre, layout.rotation), true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(layout.rect, resampled);
    painter.restore();
}

void DrawFrame(QPainter& painter, const FrameLayout& layout, double opacity) {
    const Image& frame = *layout.image;
    // Full opacity takes the plain drawing call; below it the whole frame picture is blended into
    // the same rectangle.
    if (opacity >= 1.0) {
        DrawImage(painter, frame, layout.rect);
    } else {
        DrawImageWithAlpha(painter, frame, frame.Picture().rect(), layout.rect, opacity);
    }
}

}  // namespace

std::vector<RefittedTextBox> DrawCreation(QPainter& painter, const Creation& creation,
                                          const RenderTarget& target) {
    const CreationLayout layout = LayOutCreation(creation, target);
    painter.save();
    // Keeps a turned or overhanging photo inside the area. ReplaceClip sets aside the caller's own
    // clip until the restore below.
    if (target.clipToArea) painter.setClipRect(target.area, Qt::ReplaceClip);
    FillRectColourRef(painter, target.area, creation.matteColour);
    if (layout.photo) {
        DrawPhoto(painter, creation.photo.Picture(), *layout.photo, target.area.size(),
                  target.photoCache);
    }
    if (layout.frame) DrawFrame(painter, *layout.frame, target.frameOpacity);

    std::vector<RefittedTextBox> refitted;
    PrepareSmoothing(painter);
    for (const TextLayerLayout& text : layout.texts) {
        DrawString(painter, FontFromLogFont(text.font), text.text, text.rect, text.colour, false);
        // The edges are in canvas coordinates, not the target's, so they can go back into the slot
        // unchanged.
        if (text.refitted) {
            refitted.push_back({text.slot, text.refitted->right, text.refitted->bottom});
        }
    }
    painter.restore();
    return refitted;
}

void ApplyRefittedTextBoxes(Creation& creation, const std::vector<RefittedTextBox>& boxes) {
    for (const RefittedTextBox& box : boxes) {
        // An entry with a slot number out of range is skipped and the rest still apply. Left and
        // top stay, so a box changes only at its right and bottom edges.
        if (box.slot < 0 || box.slot >= kTextSlotCount) continue;
        creation.textObjects[box.slot].right = box.right;
        creation.textObjects[box.slot].bottom = box.bottom;
    }
}

}  // namespace velmora

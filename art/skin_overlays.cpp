/*
 * Draws the skin's small pictures on a transparent ground: two sign cards with an icon above a
 * text, and the empty wells that the browsers' pictures are laid on. Each function paints in shown
 * pixels on a painter scaled by `scale`, while one further stored column at the right is added
 * unscaled. The two cards differ just in colours, icon and words, so they share one routine.
 */
#include "skin_overlays.h"

#include <QPainter>
#include <QPainterPath>

#include "button_art.h"
#include "frames/pack_list.h"
#include "projects/project_cell_picture.h"
#include "skin_base.h"
#include "skin_icons.h"
#include "skin_layout/skin_layout.h"
#include "style.h"

namespace velmora::art {

namespace {

// A near-opaque card, so that at 65 % the picture beneath shows only faintly and the sign
// stays plain to read.
QImage Card(const QColor& fill, const QColor& rim, Icon icon, const QString& text, Tone ink,
            int scale) {
    QImage image(kOverlaySize.width() * scale + 1, kOverlaySize.height() * scale,
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // The card starts 1 in from the top left and ends 2 short of the right and bottom: the 2-wide
    // rim reaches 1 past its edge, and the last pixel is left for the shadow.
    const QRectF card(QPointF(1, 1), QSizeF(kOverlaySize) - QSizeF(3, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(card.translated(kShadowOffset / 2.0), kCornerRadius, kCornerRadius);
    p.setBrush(fill);
    p.setPen(QPen(rim, 2.0));
    p.drawRoundedRect(card, kCornerRadius, kCornerRadius);
    DrawIcon(p, icon, QRectF(card.center().x() - 24, card.top() + 22, 48, 48), ToneColour(ink));
    LabelStyle style;
    style.pixelSize = 20;
    style.bold = true;
    style.ink = ink;
    DrawLabel(p, QRectF(card.left(), card.top() + 78, card.width(), 32), text, style);
    return image;
}

// `size` in shown pixels; `scale` pixels per shown pixel, as the cards are drawn.
QImage Transparent(QSize size, int scale) {
    QImage image(size.width() * scale + 1, size.height() * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage DrawFrameCell(int scale) {
    // The thumbnail's box and its plate below it, as offsets from the thumbnail's corner.
    const QPointF thumbnail = -QPointF(kFrameCellOffset);
    QImage image = Transparent(QSize(242, 176), scale);
    QPainter p(&image);
    p.scale(scale, scale);
    // The well is 3 larger than the thumbnail on each side, so its edge still shows once the
    // thumbnail is drawn over it.
    DrawWell(p,
             QRectF(thumbnail, QSizeF(kThumbnailWidth, kThumbnailHeight)).adjusted(-3, -3, 3, 3));
    // LiveMockup writes its captions into a box of this same offset and size; change both
    // together.
    DrawNameplate(p, QRectF(thumbnail + QPointF(-22, 141), QSizeF(234, 24)));
    return image;
}

QImage DrawProjectCell(int scale) {
    // The offset leads from a project's box to this picture's corner, so its negative is where the
    // box lies in here.
    const QPointF box = -QPointF(kProjectCellOffset);
    QImage image = Transparent(kProjectCellBox + QSize(12, 12), scale);
    QPainter p(&image);
    p.scale(scale, scale);
    DrawWell(p, QRectF(box, QSizeF(kProjectCellBox)).adjusted(-3, -3, 3, 3));
    return image;
}

QImage DrawLoadingOverlay(int scale) {
    QColor fill = ToneColour(Tone::Charcoal);
    fill.setAlpha(235);
    return Card(fill, ToneColour(Tone::Brass), Icon::Hourglass, "Opening\u2026", Tone::Cream,
                scale);
}

QImage DrawDeleteOverlay(int scale) {
    QColor fill = ToneColour(Tone::Alert);
    fill.setAlpha(235);
    return Card(fill, ToneColour(Tone::Cream), Icon::Trash, "Delete?", Tone::Cream, scale);
}

}  // namespace velmora::art

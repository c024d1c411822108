/*
 * Paints the surfaces that the skin's pictures share: a wood wall that darkens outwards, a lit
 * moulding, a brass plate and captions. StudioWall returns a new image, while the other functions
 * paint through the caller's painter in its current coordinates. The moulding and the plate put
 * their work between save and restore, so the caller's pen, brush and hints come back unchanged.
 * DrawScreenTitle goes through DrawCaption, which passes its arguments to DrawLabel as a
 * LabelStyle.
 */
#include "skin_base.h"

#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "style.h"

namespace velmora::art {

QImage StudioWall(QSize size, uint32_t seed, int scale) {
    QImage wall(size * scale, QImage::Format_RGB32);
    FillWalnut(wall, wall.rect(), seed, scale);
    // A soft falloff towards the corners keeps the eye on the middle of the screen.
    const double cx = size.width() / 2.0;
    const double cy = size.height() / 2.0;
    for (int y = 0; y < wall.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(wall.scanLine(y));
        for (int x = 0; x < wall.width(); ++x) {
            // Dividing by scale turns image pixels back into shown pixels, so the falloff has the
            // same shape at a larger scale.
            const double dx = (static_cast<double>(x) / scale - cx) / 520.0;
            const double dy = (static_cast<double>(y) / scale - cy) / 420.0;
            const double r = std::sqrt(dx * dx + dy * dy);
            // The wood keeps its full brightness up to r = 0.45 and falls along a smooth S-curve
            // to a factor of 0.62 at r = 1.15. In an 800 x 600 wall the corner has r of about
            // 1.05, so t is about 0.86 and f about 0.64.
            const double t = std::clamp((r - 0.45) / 0.7, 0.0, 1.0);
            const double f = 1.0 - 0.38 * t * t * (3 - 2 * t);
            const QRgb c = row[x];
            row[x] = qRgb(static_cast<int>(qRed(c) * f), static_cast<int>(qGreen(c) * f),
                          static_cast<int>(qBlue(c) * f));
        }
    }
    return wall;
}

void DrawMoulding(QPainter& painter, const QRectF& inner, double width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = inner.adjusted(-width, -width, width, width);
    // Cast shadow down and right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRect(outer.translated(kShadowOffset * 1.5));

    // Four mitred sides: the top and left face the light, the bottom and right turn away.
    const QPointF o[4] = {outer.topLeft(), outer.topRight(), outer.bottomRight(),
                          outer.bottomLeft()};
    // Both corner arrays run clockwise from the top left, so side n lies between corners n and n +
    // 1. The light values must stay in that same order.
    const QPointF i[4] = {inner.topLeft(), inner.topRight(), inner.bottomRight(),
                          inner.bottomLeft()};
    const double light[4] = {0.85, 0.25, 0.05, 0.6};  // top, right, bottom, left
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        QPolygonF face;
        face << o[side] << o[next] << i[next] << i[side];
        const QPointF outerMid = (o[side] + o[next]) / 2.0;
        const QPointF innerMid = (i[side] + i[next]) / 2.0;
        // The gradient runs across the moulding, from stop 0 on the outer edge to stop 1 at the
        // opening.
        QLinearGradient profile(outerMid, innerMid);
        // Outer bead, a shadowed cove, a lit rounded face, then the drop to the lip.
        const double l = light[side];
        profile.setColorAt(0.0, Mix(Tone::Walnut, Tone::BrassLight, 0.1 + 0.35 * l));
        profile.setColorAt(0.12, Mix(Tone::WalnutDeep, Tone::WalnutLight, 0.3 + 0.6 * l));
        profile.setColorAt(0.35, Mix(Tone::Well, Tone::Walnut, 0.3 + 0.5 * l));
        // The light value widens the contrast between sides: here the top gets 0.2 + 0.8 * 0.85 =
        // 0.88 and the bottom only 0.24.
        profile.setColorAt(0.7, Mix(Tone::Walnut, Tone::WalnutLight, 0.2 + 0.8 * l));
        profile.setColorAt(1.0, Mix(Tone::Well, Tone::Walnut, 0.2 + 0.6 * l));
        painter.setBrush(profile);
        painter.drawPolygon(face);
    }
    // Brass lip: bright where it faces the light.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ToneColour(Tone::BrassDark), 2.0));
    // The pen is two units wide and centred one unit outside inner, so the lip ends at the edge of
    // the opening and does not cover it.
    painter.drawRect(inner.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(ToneColour(Tone::BrassLight), 1.0));
    // The highlight goes on the bottom and right lips because their inward faces look up and left,
    // towards the light.
    painter.drawLine(QPointF(inner.left() - 1.5, inner.bottom() + 1.5),
                     QPointF(inner.right() + 1.5, inner.bottom() + 1.5));
    painter.drawLine(QPointF(inner.right() + 1.5, inner.top() - 1.5),
                     QPointF(inner.right() + 1.5, inner.bottom() + 1.5));
    painter.setPen(QPen(QColor(0, 0, 0, 140), 1.0));
    painter.drawRect(outer.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void DrawNameplate(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    painter.drawRoundedRect(box.translated(kShadowOffset / 2.0), 3, 3);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, ToneColour(Tone::BrassLight));
    fill.setColorAt(1.0, ToneColour(Tone::Brass));
    painter.setBrush(fill);
    painter.setPen(QPen(ToneColour(Tone::BrassDark), 1.0));
    // The half-unit inset keeps the one-unit outline within the box.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // Two screw heads, as on a gallery label.
    painter.setBrush(Mix(Tone::BrassDark, Tone::Brass, 0.4));
    painter.setPen(Qt::NoPen);
    const double cy = box.center().y();
    painter.drawEllipse(QPointF(box.left() + 7, cy), 2.0, 2.0);
    painter.drawEllipse(QPointF(box.right() - 7, cy), 2.0, 2.0);
    painter.restore();
}

void DrawCaption(QPainter& painter, const QRectF& box, const QString& text, int pixels, bool bold,
                 Tone ink, Qt::Alignment align) {
    LabelStyle style;
    style.pixelSize = pixels;
    style.bold = bold;
    style.ink = ink;
    style.align = align;
    DrawLabel(painter, box, text, style);
}

void DrawScreenTitle(QPainter& painter, const QString& title, const QString& subtitle) {
    DrawCaption(painter, QRectF(40, 26, 600, 40), title, 30, true, Tone::Brass);
    DrawBrassRule(painter, QPointF(40, 70), QPointF(320, 70));
    // The rule at y = 70 lies between the title box, which ends at 66, and the subtitle box, which
    // starts at 76. An empty subtitle leaves title and rule in place.
    if (!subtitle.isEmpty()) {
        DrawCaption(painter, QRectF(40, 76, 640, 22), subtitle, 15, false, Tone::CreamDim);
    }
}

}  // namespace velmora::art

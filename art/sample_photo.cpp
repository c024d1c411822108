/*
 * Paints a simple landscape in three layers, each over the last: a sky gradient that fills the
 * box, a translucent glow for the sun, and opaque hills. Positions are fractions of the box, so
 * the scene stretches with it.
 */
#include "sample_photo.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace velmora::art {

void PaintSamplePhoto(QPainter& p, const QRectF& box) {
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(98, 140, 186));
    sky.setColorAt(0.6, QColor(214, 196, 170));
    sky.setColorAt(1, QColor(120, 110, 84));
    p.fillRect(box, sky);
    QRadialGradient sun(box.left() + box.width() * 0.68, box.top() + box.height() * 0.5,
                        box.height() * 0.35);
    sun.setColorAt(0, QColor(255, 240, 200, 230));
    // Same colour as the centre but with alpha 0, so the glow fades out without a visible rim.
    sun.setColorAt(1, QColor(255, 240, 200, 0));
    p.fillRect(box, sun);
    QPainterPath hills(QPointF(box.left(), box.top() + box.height() * 0.7));
    hills.cubicTo(QPointF(box.left() + box.width() * 0.3, box.top() + box.height() * 0.55),
                  QPointF(box.left() + box.width() * 0.6, box.top() + box.height() * 0.85),
                  QPointF(box.right(), box.top() + box.height() * 0.66));
    hills.lineTo(box.bottomRight());
    hills.lineTo(box.bottomLeft());
    hills.closeSubpath();
    p.fillPath(hills, QColor(70, 92, 60));
}

}  // namespace velmora::art

/*
 * Builds each motif as a QPainterPath from a size in pixels. The shape functions keep no state, so
 * equal arguments give equal paths; MotifRandom does, so its numbers depend on the seed and on the
 * order of calls. Qt's y axis points down, so negative y is the upper half of a shape.
 */
#include "frame_shapes.h"

#include <QTransform>

#include <cmath>

namespace velmora::art {

namespace {
constexpr double kPi = 3.14159265358979;
}

// A xorshift step: changing the shifts or their order changes the whole sequence for a given seed.
// The top 24 bits fit a float exactly, which keeps the largest result, 16777215 / 16777216, below
// 1. A state of 0 would stay 0; the constructor's + 1 makes seed 0 start from 1.
float MotifRandom::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

QPainterPath HollyLeaf(float length) {
    // Spines alternate with shallow hollows along both edges.
    const int spines = 4;
    const double width = length * 0.26;
    // Zero at both ends and largest at t = 0.42, so the leaf is widest nearer its base.
    auto envelope = [](double t) { return std::sin(kPi * std::pow(t, 0.8)); };
    QPainterPath path(QPointF(0, 0));
    for (int k = 1; k <= spines; ++k) {
        // Dividing by 4.4 rather than 4 puts the last spine at 0.91 of the length and leaves room
        // for the tip.
        const double t = static_cast<double>(k) / (spines + 0.4);
        const double tPrev = static_cast<double>(k - 1) / (spines + 0.4);
        const double mid = (t + tPrev) / 2;
        path.quadTo(QPointF(mid * length, -width * envelope(mid) * 0.55),
                    QPointF(t * length, -width * envelope(t) * 1.05 - length * 0.02));
    }
    path.quadTo(QPointF(length * 0.96, -width * 0.15), QPointF(length, 0));
    path.quadTo(QPointF(length * 0.96, width * 0.15),
                QPointF(static_cast<double>(spines) / (spines + 0.4) * length, width * 0.2));
    for (int k = spines; k >= 1; --k) {
        const double t = static_cast<double>(k) / (spines + 0.4);
        const double tNext = static_cast<double>(k - 1) / (spines + 0.4);
        const double mid = (t + tNext) / 2;
        // The curve round the tip has already ended at the last spine's x, so the way back starts
        // without a line.
        if (k != spines)
            path.lineTo(QPointF(t * length, width * envelope(t) * 1.05 + length * 0.02));
        path.quadTo(QPointF(mid * length, width * envelope(mid) * 0.55),
                    QPointF(tNext * length, 0));
    }
    path.closeSubpath();
    return path;
}

// Traces a radius against the angle, one point every 4 degrees. The cosine term peaks every 72
// degrees, starting at -90, which is straight up. The stem is united with the leaf to make one
// outline.
QPainterPath MapleLeaf(float radius) {
    QPolygonF outline;
    const int steps = 90;
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * kPi * i / steps;
        // Five lobes, the top one longest, with small teeth.
        const double lobe = std::pow(std::abs(std::cos(2.5 * (a + kPi / 2))), 0.6);
        const double teeth = 0.06 * std::abs(std::sin(a * 20));
        double r = radius * (0.42 + 0.5 * lobe + teeth);
        if (std::sin(a) > 0.7) r *= 0.55;  // the notch where the stem joins
        outline << QPointF(r * std::cos(a), r * std::sin(a) * 0.95);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    QPainterPath stem;
    stem.addRect(QRectF(-radius * 0.04, radius * 0.3, radius * 0.08, radius * 0.55));
    return path.united(stem);
}

QPainterPath Petal(float length) {
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(QPointF(length * 0.3, -length * 0.55), QPointF(length * 1.05, -length * 0.45),
                 QPointF(length, -length * 0.06));
    path.lineTo(QPointF(length * 0.9, 0));  // the little notch at a blossom petal's tip
    path.lineTo(QPointF(length, length * 0.06));
    // Mirrors the upper edge and ends at the origin, so the outline is already closed.
    path.cubicTo(QPointF(length * 1.05, length * 0.45), QPointF(length * 0.3, length * 0.55),
                 QPointF(0, 0));
    return path;
}

// Runs from the lower point up the left side to the dip at -0.25, then down the right side as its
// mirror image.
QPainterPath Heart(float size) {
    const double s = size;
    QPainterPath path(QPointF(0, s * 0.5));
    path.cubicTo(QPointF(-s * 0.1, s * 0.35), QPointF(-s * 0.55, s * 0.1),
                 QPointF(-s * 0.5, -s * 0.2));
    path.cubicTo(QPointF(-s * 0.45, -s * 0.5), QPointF(-s * 0.05, -s * 0.5), QPointF(0, -s * 0.25));
    path.cubicTo(QPointF(s * 0.05, -s * 0.5), QPointF(s * 0.45, -s * 0.5),
                 QPointF(s * 0.5, -s * 0.2));
    path.cubicTo(QPointF(s * 0.55, s * 0.1), QPointF(s * 0.1, s * 0.35), QPointF(0, s * 0.5));
    return path;
}

QPainterPath Star(float outer, float inner, int points) {
    QPolygonF star;
    // Even corners lie on the outer circle and odd ones on the inner: five points give ten corners
    // 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double a = -kPi / 2 + kPi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        star << QPointF(r * std::cos(a), r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    return path;
}

QPainterPath Snowflake(float radius) {
    QPainterPath path;
    for (int arm = 0; arm < 6; ++arm) {
        QTransform turn;
        turn.rotate(arm * 60.0);
        QPainterPath one;
        one.moveTo(0, 0);
        one.lineTo(radius, 0);
        // The side branches at 0.45 of the arm are longer than those at 0.72. Each moveTo goes
        // back to the arm, since a line starts where the last one ended.
        for (double at : {0.45, 0.72}) {
            const double branch = radius * (at < 0.5 ? 0.32 : 0.22);
            one.moveTo(radius * at, 0);
            one.lineTo(radius * at + branch * 0.6, -branch);
            one.moveTo(radius * at, 0);
            one.lineTo(radius * at + branch * 0.6, branch);
        }
        path.addPath(turn.map(one));
    }
    return path;
}

// The path is left open: closing it would add a straight line from the spiral back to the origin.
QPainterPath Scroll(float length) {
    // A stem curling into a spiral at its end, with leaves on its outer side.
    const double l = length;
    QPainterPath path(QPointF(0, 0));
    path.cubicTo(QPointF(l * 0.35, -l * 0.18), QPointF(l * 0.7, l * 0.05),
                 QPointF(l * 0.78, -l * 0.08));
    path.cubicTo(QPointF(l * 0.9, -l * 0.28), QPointF(l * 0.62, -l * 0.3),
                 QPointF(l * 0.66, -l * 0.14));
    path.cubicTo(QPointF(l * 0.68, -l * 0.06), QPointF(l * 0.76, -l * 0.1),
                 QPointF(l * 0.74, -l * 0.16));
    return path;
}

}  // namespace velmora::art

/*
 * Draws the button icons as line art on a 24 x 24 grid. DrawIcon fits the grid into the caller's
 * box, sets up a round pen and an empty brush, and hands over to DrawOnGrid, which picks the
 * strokes for the icon. The small helpers draw motifs that icons share and depend on that pen and
 * grid. Those that change painter state restore it, so strokes drawn after them keep the icon's
 * pen.
 */
#include "skin_icons.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "style.h"

namespace velmora::art {

namespace {

// Icons are drawn on a 24 x 24 grid; the painter is scaled to the box.
constexpr double kGrid = 24.0;

// The path through the points in turn, closed back to the first when asked.
QPainterPath Path(std::initializer_list<QPointF> points, bool closed = false) {
    QPainterPath path;
    for (const QPointF& point : points) {
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    // Closing gives the last corner a proper line join, where a mere line back to the start would
    // leave two line ends.
    if (closed) path.closeSubpath();
    return path;
}

// Runs draw with shapes filled in ink as well as outlined.
template <typename Draw>
void Filled(QPainter& p, const QColor& ink, Draw draw) {
    p.save();
    p.setBrush(ink);
    // The pen is still active, so the filled shape grows by half a stroke on each side. The
    // callers' lambdas may capture by reference because draw runs before this function returns.
    draw();
    p.restore();
}

// The two arrows mirror each other about x = 12: 9 and 16 on one side match 15 and 8 on the other.
void Arrow(QPainter& p, bool right) {
    if (right) {
        p.drawPath(Path({{9, 5}, {16, 12}, {9, 19}}));
    } else {
        p.drawPath(Path({{15, 5}, {8, 12}, {15, 19}}));
    }
}

void Frame(QPainter& p, const QRectF& outer) {
    p.drawRect(outer);
    const QRectF inner = outer.adjusted(3, 3, -3, -3);
    p.drawRect(inner);
}

// Hills and sun are placed as fractions of the box, so the same picture fits icons of different
// sizes. Both sun radii come from the width, which keeps it round in a flat box: in a 16 x 11 box
// at (4, 7) its centre is (16, 9.75) and its radius 1.6. With no pen, these small shapes keep
// their exact size.
void Landscape(QPainter& p, const QRectF& box, const QColor& ink) {
    QPainterPath hills;
    hills.moveTo(box.left(), box.bottom());
    hills.lineTo(box.left() + box.width() * 0.35, box.top() + box.height() * 0.45);
    hills.lineTo(box.left() + box.width() * 0.55, box.top() + box.height() * 0.7);
    hills.lineTo(box.left() + box.width() * 0.72, box.top() + box.height() * 0.52);
    hills.lineTo(box.right(), box.bottom());
    hills.closeSubpath();
    p.save();
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawPath(hills);
    p.drawEllipse(QPointF(box.left() + box.width() * 0.75, box.top() + box.height() * 0.25),
                  box.width() * 0.1, box.width() * 0.1);
    p.restore();
}

void Glyph(QPainter& p, const QString& text, bool bold, const QColor& ink) {
    QFont font = StyleFont(20, bold);
    p.save();
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(0, 0, kGrid, kGrid), Qt::AlignCenter, text);
    p.restore();
}

void Turn(QPainter& p, double startDegrees, double spanDegrees) {
    // An open circle ending in an arrow head, turning the way of spanDegrees.
    const QRectF circle(5, 5, 14, 14);
    // Qt takes arc angles in sixteenths of a degree, counted counter-clockwise from three o'clock.
    p.drawArc(circle, static_cast<int>(startDegrees * 16), static_cast<int>(spanDegrees * 16));
    const double end = (startDegrees + spanDegrees) * M_PI / 180.0;
    // The sine is subtracted because y grows downwards on the grid. An arc from 0 over 180 degrees
    // ends at (5, 12), on the left.
    const QPointF tip(12 + 7 * std::cos(end), 12 - 7 * std::sin(end));
    const double sign = spanDegrees > 0 ? 1.0 : -1.0;
    // Tangent direction at the end of the arc (counter-clockwise positive in Qt's arc angles).
    const QPointF tangent(-std::sin(end) * sign, -std::cos(end) * sign);
    // The head is a triangle along the tangent: its point lies 3.5 beyond the end of the arc, its
    // base 1.5 behind it and 3.5 to either side. For the arc ending at (5, 12) the tangent is (0,
    // 1), so the head points down.
    const QPointF normal(-tangent.y(), tangent.x());
    const QPainterPath head = Path({tip + tangent * 3.5, tip - tangent * 1.5 + normal * 3.5,
                                    tip - tangent * 1.5 - normal * 3.5},
                                   true);
    // The fill colour is read from the pen, since this helper is not given the ink.
    Filled(p, p.pen().color(), [&] { p.drawPath(head); });
}

void Magnifier(QPainter& p, bool plus) {
    p.drawEllipse(QPointF(10, 10), 6, 6);
    // The handle starts just outside the lens, whose edge crosses the diagonal at about 10 + 6 *
    // 0.71 = 14.24.
    p.drawLine(QPointF(14.5, 14.5), QPointF(20, 20));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (plus) p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

void DottedAxis(QPainter& p, QPointF from, QPointF to) {
    p.save();
    QPen pen = p.pen();
    pen.setWidthF(1.0);
    // Dash lengths count in pen widths, so with a width of 1 they are grid units. The round caps
    // taken over from the icon's pen add half a unit at both ends, which leaves 2.5 drawn and 1
    // open.
    pen.setDashPattern({1.5, 2.0});
    p.setPen(pen);
    p.drawLine(from, to);
    p.restore();
}

// Contents drawn on the screen must fit between x 3 and 21 and y 4 and 16, less the stroke.
void Monitor(QPainter& p) {
    p.drawRoundedRect(QRectF(3, 4, 18, 12), 1.5, 1.5);
    p.drawLine(QPointF(12, 16), QPointF(12, 19));
    p.drawLine(QPointF(8, 20), QPointF(16, 20));
}

// Expects the painter as DrawIcon prepares it. With the brush empty, closed shapes stay outlines
// unless a case goes through Filled or Landscape. There is no default branch, so a value without a
// case draws nothing.
void DrawOnGrid(QPainter& p, Icon icon, const QColor& ink) {
    switch (icon) {
        case Icon::None:
            break;
        case Icon::Exit:
            // Separate lines that share an end point look joined because their round caps overlap
            // there.
            p.drawLine(QPointF(13, 4), QPointF(5, 4));
            p.drawLine(QPointF(5, 4), QPointF(5, 20));
            p.drawLine(QPointF(5, 20), QPointF(13, 20));
            p.drawLine(QPointF(10, 12), QPointF(20, 12));
            p.drawPath(Path({{16, 8}, {20, 12}, {16, 16}}));
            break;
        case Icon::Back: {
            QPainterPath path;
            path.moveTo(19, 18);
            path.cubicTo(19, 10, 14, 9, 6, 9);
            p.drawPath(path);
            p.drawPath(Path({{10, 5}, {6, 9}, {10, 13}}));
            break;
        }
        case Icon::PhotoFrame:
            Frame(p, QRectF(3, 4, 18, 16));
            break;
        case Icon::FrameGrid:
            p.drawRect(QRectF(3, 3, 8, 8));
            p.drawRect(QRectF(13, 3, 8, 8));
            p.drawRect(QRectF(3, 13, 8, 8));
            p.drawRect(QRectF(13, 13, 8, 8));
            break;
        case Icon::AddFrame:
            p.drawRect(QRectF(3, 5, 14, 14));
            p.drawLine(QPointF(19, 2), QPointF(19, 10));
            p.drawLine(QPointF(15, 6), QPointF(23, 6));
            break;
        case Icon::Projects:
            p.drawRect(QRectF(7, 3, 14, 11));
            p.drawRect(QRectF(3, 9, 14, 11));
            Landscape(p, QRectF(5, 13, 10, 6), ink);
            break;
        case Icon::Gear: {
            QPainterPath gear;
            // Each tooth takes 45 degrees, about 0.785 radians. Its four points lie at -0.2 and
            // +0.2 on radius 9, then at +0.35 and about +0.49 on radius 6.5. The next tooth starts
            // at about +0.585, so the angles keep rising and the outline does not cross itself.
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4.0;
                const double b = a + M_PI / 8.0;
                const QPointF outerA(12 + 9 * std::cos(a - 0.2), 12 + 9 * std::sin(a - 0.2));
                const QPointF outerB(12 + 9 * std::cos(a + 0.2), 12 + 9 * std::sin(a + 0.2));
                const QPointF innerB(12 + 6.5 * std::cos(b + 0.1), 12 + 6.5 * std::sin(b + 0.1));
                const QPointF innerA(12 + 6.5 * std::cos(a + 0.35), 12 + 6.5 * std::sin(a + 0.35));
                if (i == 0)
                    gear.moveTo(outerA);
                else
                    gear.lineTo(outerA);
                gear.lineTo(outerB);
                gear.lineTo(innerA);
                gear.lineTo(innerB);
            }
            gear.closeSubpath();
            p.drawPath(gear);
            p.drawEllipse(QPointF(12, 12), 2.8, 2.8);
            break;
        }
        case Icon::ArrowLeft:
            Arrow(p, false);
            break;
        case Icon::ArrowRight:
            Arrow(p, true);
            break;
        case Icon::Matte:
            p.drawRect(QRectF(3, 3, 18, 18));
            Filled(p, ink, [&] { p.drawRect(QRectF(8, 8, 8, 8)); });
            break;
        case Icon::Text:
            p.drawLine(QPointF(5, 5), QPointF(19, 5));
            p.drawLine(QPointF(12, 5), QPointF(12, 20));
            p.drawLine(QPointF(9, 20), QPointF(15, 20));
            break;
        // A shape and its outline mirrored across a dotted axis: upright for left-right,
        // lying for top-bottom.
        case Icon::FlipH:
            Filled(p, ink, [&] { p.drawPath(Path({{10, 5}, {10, 19}, {3, 19}}, true)); });
            // Each x here and its partner in the filled triangle add up to 24, which puts the
            // mirror line on the axis at 12. FlipV does the same with y.
            p.drawPath(Path({{14, 5}, {14, 19}, {21, 19}}, true));
            DottedAxis(p, QPointF(12, 1), QPointF(12, 23));
            break;
        case Icon::FlipV:
            Filled(p, ink, [&] { p.drawPath(Path({{5, 10}, {19, 10}, {19, 3}}, true)); });
            p.drawPath(Path({{5, 14}, {19, 14}, {19, 21}}, true));
            DottedAxis(p, QPointF(1, 12), QPointF(23, 12));
            break;
        case Icon::Rotate:
            // The arc ends at 340 degrees, which leaves a gap of 80 degrees before its start at
            // 60.
            Turn(p, 60, 280);
            break;
        case Icon::Fit:
            // The photo stretched out to the corners of the frame.
            for (const double x : {3.0, 21.0}) {
                for (const double y : {4.0, 20.0}) {
                    // Each corner mark runs inwards from its corner, 5 units across and 4 down or
                    // up. The corner (3, 4) gives the points (8, 4), (3, 4), (3, 8).
                    const double inX = x < 12 ? x + 5 : x - 5;
                    const double inY = y < 12 ? y + 4 : y - 4;
                    p.drawPath(Path({{inX, y}, {x, y}, {x, inY}}));
                }
            }
            Landscape(p, QRectF(7, 8, 10, 8), ink);
            break;
        case Icon::Undo:
        case Icon::Redo:
            // Half a turn over the top, back to the left or on to the right.
            p.save();
            // Only the upper half of the circle is drawn, from y = 5 to 12, so it is moved down to
            // sit nearer the middle of the grid.
            p.translate(0, 4);
            if (icon == Icon::Undo) {
                Turn(p, 0, 180);
            } else {
                // The negative span runs clockwise from the left end to the right one, and Turn
                // flips the tangent with it, so this head points down as well.
                Turn(p, 180, -180);
            }
            p.restore();
            break;
        case Icon::Grow:
            Magnifier(p, true);
            break;
        case Icon::Shrink:
            Magnifier(p, false);
            break;
        case Icon::Photo:
            p.drawRect(QRectF(3, 5, 18, 14));
            Landscape(p, QRectF(4, 7, 16, 11), ink);
            break;
        case Icon::Save:
            p.drawLine(QPointF(12, 3), QPointF(12, 14));
            p.drawLine(QPointF(7.5, 9.5), QPointF(12, 14));
            p.drawLine(QPointF(16.5, 9.5), QPointF(12, 14));
            p.drawLine(QPointF(4, 15), QPointF(4, 20));
            p.drawLine(QPointF(4, 20), QPointF(20, 20));
            p.drawLine(QPointF(20, 20), QPointF(20, 15));
            break;
        case Icon::Wallpaper:
            Monitor(p);
            Landscape(p, QRectF(5, 7, 14, 8), ink);
            break;
        case Icon::Email:
            p.drawRect(QRectF(3, 6, 18, 12));
            p.drawLine(QPointF(3, 6), QPointF(12, 13));
            p.drawLine(QPointF(21, 6), QPointF(12, 13));
            break;
        case Icon::Print:
            p.drawRect(QRectF(7, 3, 10, 5));
            p.drawRoundedRect(QRectF(3, 8, 18, 9), 1.5, 1.5);
            p.drawRect(QRectF(7, 14, 10, 7));
            break;
        case Icon::Portrait:
            p.drawRect(QRectF(7, 3, 10, 18));
            break;
        // This is the wide page, the portrait one turned on its side, and not the hills that the
        // Landscape function draws.
        case Icon::Landscape:
            p.drawRect(QRectF(3, 7, 18, 10));
            break;
        case Icon::FullScreen:
            Monitor(p);
            p.drawLine(QPointF(6, 7), QPointF(9, 7));
            p.drawLine(QPointF(6, 7), QPointF(6, 9));
            p.drawLine(QPointF(18, 13), QPointF(15, 13));
            p.drawLine(QPointF(18, 13), QPointF(18, 11));
            break;
        case Icon::Windowed:
            p.drawRect(QRectF(3, 5, 18, 14));
            p.drawLine(QPointF(3, 9), QPointF(21, 9));
            p.drawLine(QPointF(17, 7), QPointF(19, 7));
            break;
        case Icon::Folder:
            p.drawPath(Path({{3, 7}, {3, 19}, {21, 19}, {21, 8}, {11, 8}, {9, 5}, {3, 5}}, true));
            p.drawLine(QPointF(3, 11), QPointF(21, 11));
            break;
        case Icon::Globe:
            p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
            // An ellipse with the ring's height but less than half its width reads as a meridian.
            p.drawEllipse(QPointF(12, 12), 3.8, 8.5);
            p.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
            break;
        case Icon::Updates:
            // Something new coming down: an arrow into a ring.
            p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
            p.drawLine(QPointF(12, 7), QPointF(12, 16.5));
            p.drawLine(QPointF(8.5, 13), QPointF(12, 16.5));
            p.drawLine(QPointF(15.5, 13), QPointF(12, 16.5));
            break;
        case Icon::Support: {
            p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
            QPainterPath hook;
            hook.moveTo(9, 9.5);
            // The two curves meet at (15, 9.5) with control points straight above and below it, so
            // the bend has no kink.
            hook.cubicTo(9, 6, 15, 6, 15, 9.5);
            hook.cubicTo(15, 12, 12, 12, 12, 14.5);
            p.drawPath(hook);
            Filled(p, ink, [&] { p.drawEllipse(QPointF(12, 17.5), 0.9, 0.9); });
            break;
        }
        case Icon::Check:
            p.drawPath(Path({{5, 12.5}, {10, 17.5}, {19.5, 6.5}}));
            break;
        case Icon::Cross:
            p.drawLine(QPointF(6.5, 6.5), QPointF(17.5, 17.5));
            p.drawLine(QPointF(17.5, 6.5), QPointF(6.5, 17.5));
            break;
        case Icon::Palette: {
            QPainterPath palette;
            palette.moveTo(12, 3.5);
            palette.cubicTo(4, 3.5, 2, 11, 4, 16);
            palette.cubicTo(5.5, 20, 10, 21, 12, 19);
            palette.cubicTo(13.5, 17.5, 12, 15.5, 14, 15);
            palette.cubicTo(17, 14.5, 21, 16, 21, 11);
            // The last curve ends on the starting point, which closes the outline without
            // closeSubpath.
            palette.cubicTo(21, 6.5, 17, 3.5, 12, 3.5);
            p.drawPath(palette);
            Filled(p, ink, [&] {
                for (const QPointF c :
                     {QPointF(8, 9), QPointF(12.5, 7.5), QPointF(16.5, 9.5), QPointF(7.5, 14)})
                    p.drawEllipse(c, 1.3, 1.3);
            });
            break;
        }
        case Icon::Trash:
            p.drawLine(QPointF(4, 6), QPointF(20, 6));
            p.drawLine(QPointF(9, 6), QPointF(10, 3.5));
            p.drawLine(QPointF(10, 3.5), QPointF(14, 3.5));
            p.drawLine(QPointF(14, 3.5), QPointF(15, 6));
            p.drawLine(QPointF(6, 6), QPointF(7, 20.5));
            p.drawLine(QPointF(7, 20.5), QPointF(17, 20.5));
            p.drawLine(QPointF(17, 20.5), QPointF(18, 6));
            p.drawLine(QPointF(10, 9.5), QPointF(10, 17));
            p.drawLine(QPointF(14, 9.5), QPointF(14, 17));
            break;
        case Icon::BoldGlyph:
            Glyph(p, "B", true, ink);
            break;
        case Icon::ItalicGlyph:
            // A slanted stem with its two serifs: the usual sign for italic.
            p.drawLine(QPointF(11, 5), QPointF(19, 5));
            p.drawLine(QPointF(5, 19), QPointF(13, 19));
            p.drawLine(QPointF(15, 5), QPointF(9, 19));
            break;
        case Icon::Hourglass: {
            p.drawLine(QPointF(6, 3.5), QPointF(18, 3.5));
            p.drawLine(QPointF(6, 20.5), QPointF(18, 20.5));
            QPainterPath glass;
            glass.moveTo(7.5, 3.5);
            glass.cubicTo(7.5, 9, 11, 10, 11, 12);
            glass.cubicTo(11, 14, 7.5, 15, 7.5, 20.5);
            // A second moveTo starts a separate stroke, so the two walls are not linked. They
            // mirror each other about x = 12 and leave a neck 2 units wide.
            glass.moveTo(16.5, 3.5);
            glass.cubicTo(16.5, 9, 13, 10, 13, 12);
            glass.cubicTo(13, 14, 16.5, 15, 16.5, 20.5);
            p.drawPath(glass);
            Filled(p, ink, [&] { p.drawPath(Path({{9, 20}, {12, 16}, {15, 20}}, true)); });
            break;
        }
    }
}

}  // namespace

void DrawIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& ink) {
    const double side = std::min(box.width(), box.height());
    // An empty box would make scale zero, and the pen width below is divided by it.
    if (side <= 0 || icon == Icon::None) return;
    // The pen width is limited in the caller's units and then divided by scale, because the
    // painter's scaling multiplies it again. A side of 16 gives 1.36, raised to 1.6, which is 2.4
    // on the grid; a side of 48 gives 4.08, cut to 3.
    const double scale = side / kGrid;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The grid stays square and centred in an oblong box: in one of 60 x 20 it is 20 wide and
    // starts 20 from the left.
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(scale, scale);
    // One stroke weight for all icons, a little heavier on the few large ones.
    QPen pen(ink, std::clamp(side * 0.085, 1.6, 3.0) / scale);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    DrawOnGrid(painter, icon, ink);
    painter.restore();
}

}  // namespace velmora::art

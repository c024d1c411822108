/*
 * Adds the ornaments of a frame design in two separate ways. Carved corners are drawn as a white
 * mask, blurred and returned as a height map for the caller to light, while coloured motifs are
 * painted on a transparent layer and laid over the finished frame with a soft shadow. Both draw
 * for the top-left corner or the top side and reach the others by mirroring or swapping the axes.
 * Nearly all sizes are fractions of the moulding width, so a design keeps its proportions at any
 * resolution. The blur is shared by the relief and the shadow.
 */
#include "frame_decorations.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "frame_shapes.h"

namespace velmora::art {

namespace {

// Maps the top-left corner's own drawing to corner k (0 top left, 1 top right, 2 bottom
// right, 3 bottom left) by mirroring: raised ornaments are lit afterwards, so mirroring keeps
// the light right.
QTransform MirrorToCorner(int k, int width, int height) {
    // With a width of 600, corner 1 sends (10, 20) to (590, 20): x is counted from the far edge
    // and y stays.
    switch (k) {
        case 1:
            return QTransform(-1, 0, 0, 1, width, 0);
        case 2:
            return QTransform(-1, 0, 0, -1, width, height);
        case 3:
            return QTransform(1, 0, 0, -1, 0, height);
        default:
            return QTransform();
    }
}

// Swaps x and y: what runs along the top side then runs down the left side.
const QTransform kDiagonal(0, 1, 1, 0, 0, 0);

// One pass of the box blur along a line of `count` values `step` apart, edges repeated. A window
// holding only zeros gives zero without being summed (most of a mask is empty, the opening above
// all); the others are summed as a whole, so the result does not depend on the skipping.
void BlurLine(const float* in, float* out, int count, size_t step, int radius) {
    const float norm = 1.0f / (2 * radius + 1);
    auto at = [&](int i) { return in[static_cast<size_t>(std::clamp(i, 0, count - 1)) * step]; };
    int nonZero = 0;
    for (int d = -radius; d <= radius; ++d) nonZero += at(d) != 0;
    for (int x = 0; x < count; ++x) {
        // The window moves by one: the value entering on the right is counted in and the one
        // leaving on the left is counted out. Both go through the same clamping as the sum, so the
        // count stays exact at the ends.
        if (x > 0) nonZero += (at(x + radius) != 0) - (at(x - 1 - radius) != 0);
        float sum = 0;
        if (nonZero > 0) {
            for (int d = -radius; d <= radius; ++d) sum += at(x + d);
        }
        out[static_cast<size_t>(x) * step] = sum * norm;
    }
}

// Box blur of a grey mask, three passes: a soft rounded relief from a hard outline.
std::vector<float> BlurMask(const QImage& mask, int radius) {
    // The mask must have one byte per pixel. Values are packed without the padding that image
    // lines may carry, so a row starts at y * w and a column is walked in steps of w.
    const int w = mask.width(), h = mask.height();
    std::vector<float> a(static_cast<size_t>(w) * h), b(a.size());
    for (int y = 0; y < h; ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < w; ++x) a[static_cast<size_t>(y) * w + x] = line[x] / 255.0f;
    }
    for (int pass = 0; pass < 3; ++pass) {
        // Rows go from a to b and columns from b back to a, so each pass ends with its result in
        // a. Three passes spread a pixel by up to three times the radius in each direction.
        for (int y = 0; y < h; ++y) {
            const size_t row = static_cast<size_t>(y) * w;
            BlurLine(&a[row], &b[row], w, 1, radius);
        }
        for (int x = 0; x < w; ++x) BlurLine(&b[x], &a[x], h, static_cast<size_t>(w), radius);
    }
    return a;
}

// Draws in white around the top-left corner for a moulding of width m. The painter must already
// carry the mirroring of the wanted corner, and everything here is combined with it.
void DrawCornerOrnament(QPainter& p, float m, bool baroque) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF centre(m * 0.5, m * 0.5);
    // Rosette in the mitre.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(centre);
        // The half step of 22.5 degrees puts petals at 22.5 and 67.5 degrees, so the mitre at 45
        // runs through the gap between them.
        p.rotate(i * 45.0 + 22.5);
        p.drawEllipse(QRectF(m * 0.08, -m * 0.06, m * (baroque ? 0.3 : 0.22), m * 0.12));
        p.restore();
    }
    // The disc's radius of 0.1 m covers the inner ends of the petals, which start at 0.08 m from
    // the centre.
    p.drawEllipse(centre, m * 0.1, m * 0.1);
    // Scrolls running out along both sides.
    const float length = m * (baroque ? 2.6f : 1.7f);
    QPen stem(Qt::white, m * 0.1, Qt::SolidLine, Qt::RoundCap);
    for (const QTransform& along : {QTransform(), kDiagonal}) {
        p.save();
        // The second argument keeps the corner's mirroring and applies the axis swap before it;
        // without it, both scrolls would land at the top left.
        p.setTransform(along, true);
        p.translate(m * 0.62, m * 0.5);
        p.setPen(stem);
        p.setBrush(Qt::NoBrush);
        p.drawPath(Scroll(length));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Leaves sit in pairs leaning to opposite sides of the stem, the second a little further
        // along. The first of each pair is at 0.12, 0.30 and 0.48 of the length, or at five places
        // from 0.12 to 0.64 for baroque.
        for (int leaf = 0; leaf < (baroque ? 5 : 3); ++leaf) {
            const double at = 0.12 + leaf * (baroque ? 0.13 : 0.18);
            p.save();
            p.translate(length * at, -m * 0.04);
            p.rotate(-35);
            p.drawEllipse(QRectF(0, -m * 0.07, m * 0.32, m * 0.14));
            p.restore();
            p.save();
            p.translate(length * (at + 0.06), m * 0.04);
            p.rotate(30);
            p.drawEllipse(QRectF(0, -m * 0.06, m * 0.26, m * 0.12));
            p.restore();
        }
        p.restore();
    }
}

// A shell at the centre of a side (drawn for the top side).
void DrawSideShell(QPainter& p, float m, float centreX) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF base(centreX, m * 0.78);
    for (int i = 0; i < 9; ++i) {
        p.save();
        p.translate(base);
        // Nine ribs fan out from -160 to -20 degrees, even about -90, which is straight up towards
        // the outer edge. The middle rib ends 0.18 m from that edge.
        p.rotate(-160 + i * 17.5);
        p.drawEllipse(QRectF(0, -m * 0.045, m * 0.6, m * 0.09));
        p.restore();
    }
    QPen stem(Qt::white, m * 0.06, Qt::SolidLine, Qt::RoundCap);
    p.setPen(stem);
    p.setBrush(Qt::NoBrush);
    for (int dir : {-1, 1}) {
        p.save();
        p.translate(centreX + dir * m * 0.55, m * 0.6);
        // Mirroring after the move keeps the chosen start point and only turns the scroll, so the
        // two run away from the shell in opposite directions.
        p.scale(dir, 1);
        p.drawPath(Scroll(m * 1.3f));
        p.restore();
    }
}

}  // namespace

// Returns one height per pixel, row by row, from 0 to 0.08 of the moulding width. A moulding of
// 100 pixels gets a blur radius of 2 and heights up to 8.
std::vector<float> OrnamentRelief(const FrameDesign& design, int width, int height, float moulding,
                                  float unit) {
    const bool ornate = design.decoration == Decoration::OrnateCorners;
    const bool baroque = design.decoration == Decoration::BaroqueCorners;
    // Other decorations get a flat relief of full size, so the result can be indexed the same way
    // for every design.
    if (!ornate && !baroque) return std::vector<float>(static_cast<size_t>(width) * height, 0.0f);
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // The painter lives in its own block so that it has finished with the mask before the blur
        // reads the pixels.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 4; ++k) {
            p.setTransform(MirrorToCorner(k, width, height));
            DrawCornerOrnament(p, moulding, baroque);
        }
        if (baroque) {
            // Shells at the middle of each side: top and bottom, then left and right.
            for (int k : {0, 2}) {
                // Mirroring both axes carries the top shell to the bottom, and its centre at half
                // the width stays in place.
                p.setTransform(MirrorToCorner(k, width, height));
                DrawSideShell(p, moulding, width / 2.0f);
            }
            for (int k : {0, 1}) {
                // The swap comes first and turns the top side into the left one, with the centre
                // now measured down the height; corner 1 then mirrors it to the right side.
                p.setTransform(kDiagonal * MirrorToCorner(k, width, height));
                DrawSideShell(p, moulding, height / 2.0f);
            }
        }
    }
    std::vector<float> relief =
        BlurMask(mask, std::max(1, static_cast<int>(std::round(moulding * 0.022f))));
    const float depth = moulding * 0.08f;
    for (float& v : relief) v *= depth;
    (void)unit;
    return relief;
}

namespace {

// Paints the motif layer over the frame with its shadow falling to the bottom right.
void Composite(QImage& frame, const QImage& layer, float unit) {
    // The layer must be as large as the frame. Radius and offsets grow with the unit but stay at
    // least 1 pixel, so a small frame still gets a shadow: at unit 1 it is moved by 2 and 3
    // pixels.
    const int radius = std::max(1, static_cast<int>(std::round(2.5f * unit)));
    QImage alpha(layer.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < layer.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        uchar* out = alpha.scanLine(y);
        for (int x = 0; x < layer.width(); ++x) out[x] = static_cast<uchar>(qAlpha(in[x]));
    }
    const std::vector<float> soft = BlurMask(alpha, radius);
    QImage shadow(layer.size(), QImage::Format_ARGB32_Premultiplied);
    const int dx = std::max(1, static_cast<int>(std::round(2 * unit)));
    const int dy = std::max(1, static_cast<int>(std::round(3 * unit)));
    for (int y = 0; y < shadow.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const int sx = x - dx, sy = y - dy;
            float a = 0;
            // The first columns and rows have no source pixel once the shadow is moved, so they
            // stay clear.
            if (sx >= 0 && sy >= 0) a = soft[static_cast<size_t>(sy) * shadow.width() + sx];
            // Black has zero in all colour channels, so the value is valid in the premultiplied
            // format as it is. Full coverage gives an alpha of 114.
            out[x] = qRgba(0, 0, 0, static_cast<int>(a * 0.45f * 255));
        }
    }
    QPainter p(&frame);
    p.drawImage(0, 0, shadow);
    p.drawImage(0, 0, layer);
}

// Points along the middle of the moulding, every `pitch` pixels, starting at the corners.
std::vector<QPointF> AlongMoulding(int width, int height, float inset, float pitch) {
    std::vector<QPointF> points;
    const QRectF r(inset, inset, width - 2 * inset, height - 2 * inset);
    // The first corner is repeated at the end so that the last side can run back to it.
    const QPointF corners[5] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(),
                                r.topLeft()};
    for (int side = 0; side < 4; ++side) {
        const QPointF a = corners[side], b = corners[side + 1];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Rounding to whole steps stretches or tightens the pitch to fit the side: 1000 pixels at
        // a pitch of 95 give 11 steps of about 91. Each side leaves out its end point, which the
        // next side adds as its start, so no corner appears twice.
        const int steps = std::max(1, static_cast<int>(std::round(length / pitch)));
        for (int i = 0; i < steps; ++i)
            points.push_back(a + (b - a) * (static_cast<double>(i) / steps));
    }
    return points;
}

// Moves only the position to the corner, for motifs such as hearts that must stay upright and not
// be mirrored.
QPointF CornerPoint(int k, int width, int height, const QPointF& local) {
    return MirrorToCorner(k, width, height).map(local);
}

// The gradient spans the path's box in the painter's current coordinates. The light therefore
// turns with a leaf on a rotated painter, while hearts and stars, which are only moved, are lit
// from the top left.
void FillShaded(QPainter& p, const QPainterPath& path, const QColor& light, const QColor& dark) {
    const QRectF box = path.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.fillPath(path, g);
}

// Holly leaves pointing in the given directions (degrees), berries where they meet.
void PaintHollySprig(QPainter& p, const QPointF& at, float size, std::initializer_list<float> turns,
                     MotifRandom& rnd) {
    for (float turn : turns) {
        p.save();
        p.translate(at);
        p.rotate(turn + rnd.Between(-8, 8));
        const QPainterPath leaf = HollyLeaf(size);
        FillShaded(p, leaf, QColor(58, 122, 62), QColor(14, 58, 30));
        p.setPen(QPen(QColor(150, 200, 140, 150), std::max(1.0f, size * 0.025f)));
        p.drawLine(QPointF(size * 0.05, 0), QPointF(size * 0.85, 0));
        p.restore();
    }
    for (int i = 0; i < 3; ++i) {
        // Steps of 2.1 radians spread three berries over almost a full turn, and the nudge of at
        // most 1 keeps their directions at least 1.1 apart.
        const double a = i * 2.1 + rnd.Between(0, 1);
        const QPointF c = at + QPointF(std::cos(a) * size * 0.12, std::sin(a) * size * 0.12);
        const double r = size * 0.11;
        // The gradient's centre is moved up and left to put a highlight on the berry. Beyond 1.2 r
        // the last, darkest colour continues to the rim.
        QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.2);
        g.setColorAt(0, QColor(255, 140, 130));
        g.setColorAt(0.35, QColor(205, 20, 30));
        g.setColorAt(1, QColor(110, 0, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

void PaintMaple(QPainter& p, const QPointF& at, float radius, float turn, const QColor& colour) {
    p.save();
    p.translate(at);
    p.rotate(turn);
    const QPainterPath leaf = MapleLeaf(radius);
    FillShaded(p, leaf, colour.lighter(130), colour.darker(150));
    p.setPen(QPen(colour.darker(170), std::max(1.0f, radius * 0.04f)));
    for (int i = 0; i < 5; ++i) {
        // Five veins 72 degrees apart, the first pointing straight up, meet slightly below the
        // centre of the leaf.
        const double a = -3.14159 / 2 + i * 2 * 3.14159 / 5;
        p.drawLine(QPointF(0, radius * 0.2),
                   QPointF(std::cos(a) * radius * 0.75, std::sin(a) * radius * 0.75));
    }
    p.restore();
}

void PaintBlossom(QPainter& p, const QPointF& at, float size, float turn) {
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(at);
        p.rotate(turn + i * 72);
        QRadialGradient g(QPointF(0, 0), size);
        g.setColorAt(0, QColor(250, 200, 215));
        g.setColorAt(1, QColor(255, 238, 244));
        p.fillPath(Petal(size), g);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 90, 120));
    p.drawEllipse(at, size * 0.16, size * 0.16);
    p.setBrush(QColor(250, 210, 90));
    for (int i = 0; i < 6; ++i) {
        // The factor 0.017 turns degrees into radians closely enough, so the six dots, 60 degrees
        // apart, turn with the petals. They lie just outside the centre disc, whose radius is 0.16
        // of the size.
        const double a = turn * 0.017 + i * 1.047;
        p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * size * 0.24, size * 0.05,
                      size * 0.05);
    }
}

void PaintBranch(QPainter& p, int k, int width, int height, float m, MotifRandom& rnd) {
    // A branch grows from the corner along both sides, with blossoms and buds on it.
    const QTransform corner = MirrorToCorner(k, width, height);
    for (const QTransform& along : {QTransform(), kDiagonal}) {
        // Swaps the axes first and mirrors to the corner second; the other order would not give
        // the twig along the adjoining side.
        const QTransform t = along * corner;
        QPainterPath twig(QPointF(m * 0.35, m * 0.45));
        twig.cubicTo(QPointF(m * 1.6, m * 0.1), QPointF(m * 2.8, m * 0.9),
                     QPointF(m * 4.6, m * 0.45));
        p.setPen(QPen(QColor(92, 60, 44), std::max(1.5f, m * 0.07f), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The path is mapped instead of the painter, so the blossoms that follow can be placed in
        // plain frame coordinates and are not mirrored themselves.
        p.drawPath(t.map(twig));
        for (int i = 0; i < 5; ++i) {
            const double at = 0.12 + i * 0.2;
            const QPointF pos = t.map(twig.pointAtPercent(at));
            // Five equal petals repeat every 72 degrees, so turns up to 72 cover all the
            // positions.
            PaintBlossom(p, pos, m * rnd.Between(0.28f, 0.36f), rnd.Between(0, 72));
        }
        const QPointF bud = t.map(twig.pointAtPercent(0.98));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(226, 120, 150));
        p.drawEllipse(bud, m * 0.07, m * 0.07);
    }
}

void PaintSnowflake(QPainter& p, const QPointF& at, float radius, float turn) {
    p.save();
    p.translate(at);
    p.rotate(turn);
    const QPainterPath flake = Snowflake(radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 150, 190, 160), std::max(1.2f, radius * 0.16f), Qt::SolidLine,
                  Qt::RoundCap));
    // The same flake is drawn twice, first with a wider blue-grey pen and then in white. At radius
    // 20 the pens are 3.2 and 1.8 wide, which leaves an edge of 0.7 on either side of the white.
    p.drawPath(flake);
    p.setPen(
        QPen(QColor(255, 255, 255), std::max(1.0f, radius * 0.09f), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(flake);
    p.restore();
}

void PaintLace(QPainter& p, int width, int height, float m) {
    // A lace band over the inner part of the moulding whose scalloped edge reaches a little
    // into the opening, with eyelets punched through band and scallops.
    const float r = m * 0.16f;
    const QRectF edge(m, m, width - 2 * m, height - 2 * m);  // the moulding's inner edge
    QPainterPath band;
    band.addRect(QRectF(m * 0.7, m * 0.7, width - m * 1.4, height - m * 1.4));
    QPainterPath opening;
    opening.addRect(edge);
    QPainterPath scallops;
    std::vector<QPointF> centres;
    const QPointF corners[5] = {edge.topLeft(), edge.topRight(), edge.bottomRight(),
                                edge.bottomLeft(), edge.topLeft()};
    for (int side = 0; side < 4; ++side) {
        const QPointF a = corners[side], b = corners[side + 1];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // The spacing of about 1.8 r is less than a scallop's diameter, so neighbours overlap
        // without gaps. With m at 100, r is 16 and a side of 800 pixels gets 28 scallops.
        const int count = std::max(2, static_cast<int>(std::round(length / (1.8 * r))));
        for (int i = 0; i < count; ++i) {
            const QPointF c = a + (b - a) * (static_cast<double>(i) / count);
            scallops.addEllipse(c, r, r);
            centres.push_back(c);
        }
    }
    // Cutting out the opening leaves a band from 0.7 m to m. Scallops are centred on its inner
    // edge, so half of each reaches into the opening, and joining all of it gives one path to fill
    // and outline.
    const QPainterPath lace = band.subtracted(opening).united(scallops).simplified();
    p.fillPath(lace, QColor(252, 248, 238));
    // This mode erases the layer wherever something opaque is drawn, so the black itself never
    // shows. The frame appears through the holes, and the shadow has them too because it is made
    // from the layer's alpha.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF& c : centres) {
        p.drawEllipse(c, r * 0.32, r * 0.32);
        // A ring of small eyelets in the band behind each scallop.
        const QPointF toEdge((c.x() <= edge.left() + 1)    ? -1
                             : (c.x() >= edge.right() - 1) ? 1
                                                           : 0,
                             (c.y() <= edge.top() + 1)      ? -1
                             : (c.y() >= edge.bottom() - 1) ? 1
                                                            : 0);
        // The offset points outwards, so on the top side the small eyelet lies at 0.83 m, near the
        // middle of the band; at a corner it moves diagonally.
        p.drawEllipse(c + toEdge * (m * 0.17), r * 0.14, r * 0.14);
    }
    // Normal painting has to be back before the outline, which would otherwise erase a line along
    // the edge.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(QColor(206, 196, 172), std::max(1.0f, m * 0.012f)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lace);
}

}  // namespace

// The motifs go on a layer of their own because the shadow is derived from its alpha. The frame is
// changed only at the end, by Composite.
void PaintDecoration(QImage& frame, const FrameDesign& design, float moulding, float unit) {
    const int width = frame.width(), height = frame.height();
    const float m = moulding;
    QImage layer(frame.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    // All variation in a design comes from this one seeded generator, so adding, removing or
    // reordering a draw also changes the motifs painted after it.
    MotifRandom rnd(design.seed);
    bool painted = true;
    switch (design.decoration) {
        case Decoration::Holly:
            for (int k = 0; k < 4; ++k) {
                // Along the two sides that meet at the corner, and one leaf along the mitre.
                const float alongX = (k == 1 || k == 2) ? 180 : 0;
                const float alongY = (k >= 2) ? 270 : 90;
                // The mean of the two directions points into the picture for the first three
                // corners: 45, 135 and 225. At the bottom left, the mean of 0 and 270 would be
                // 135, which points out of the frame, so 315 is given directly.
                const float mitre = (k == 3) ? 315 : (alongX + alongY) / 2;
                PaintHollySprig(p, CornerPoint(k, width, height, QPointF(m * 0.5, m * 0.5)),
                                m * 1.0f, {alongX, alongY, mitre}, rnd);
            }
            PaintHollySprig(p, QPointF(width / 2.0, m * 0.5), m * 0.75f, {180, 0}, rnd);
            PaintHollySprig(p, QPointF(width / 2.0, height - m * 0.5), m * 0.75f, {180, 0}, rnd);
            break;
        case Decoration::AutumnLeaves: {
            const QColor colours[4] = {QColor(196, 64, 28), QColor(226, 132, 36),
                                       QColor(214, 170, 52), QColor(150, 52, 30)};
            int n = 0;
            for (const QPointF& at : AlongMoulding(width, height, m * 0.5f, m * 0.95f)) {
                const QPointF jitter(rnd.Between(-0.12f, 0.12f) * m,
                                     rnd.Between(-0.12f, 0.12f) * m);
                PaintMaple(p, at + jitter, m * rnd.Between(0.26f, 0.36f), rnd.Between(-50, 50),
                           colours[n++ % 4]);
            }
            break;
        }
        case Decoration::Blossoms:
            // Only two opposite corners, top left and bottom right, carry branches.
            for (int k : {0, 2}) PaintBranch(p, k, width, height, m, rnd);
            break;
        case Decoration::Snowflakes:
            for (const QPointF& at : AlongMoulding(width, height, m * 0.5f, m * 0.8f)) {
                const QPointF jitter(rnd.Between(-0.15f, 0.15f) * m,
                                     rnd.Between(-0.15f, 0.15f) * m);
                PaintSnowflake(p, at + jitter, m * rnd.Between(0.14f, 0.3f), rnd.Between(0, 60));
            }
            break;
        case Decoration::Confetti: {
            const QColor colours[6] = {QColor(232, 64, 84),  QColor(255, 190, 40),
                                       QColor(60, 170, 230), QColor(120, 200, 90),
                                       QColor(170, 90, 210), QColor(255, 120, 40)};
            const QRectF band(0, 0, width, height);
            const QRectF inside(m * 0.95, m * 0.95, width - 1.9 * m, height - 1.9 * m);
            int placed = 0;
            // The number of pieces follows the frame's size: 800 x 600 with m at 100 asks for 155.
            // The limit on tries ends the loop even when hardly any point falls on the moulding.
            for (int tries = 0;
                 placed < static_cast<int>((width + height) / (m * 0.09f)) && tries < 20000;
                 ++tries) {
                const QPointF at(rnd.Between(0, width), rnd.Between(0, height));
                // Keeps only points on the moulding, at least 0.08 m from the outer edge; rejected
                // points cost a try but are not counted as placed.
                if (inside.contains(at) ||
                    !band.adjusted(m * 0.08, m * 0.08, -m * 0.08, -m * 0.08).contains(at))
                    continue;
                ++placed;
                p.save();
                p.translate(at);
                p.rotate(rnd.Between(0, 180));
                p.setPen(Qt::NoPen);
                p.setBrush(colours[placed % 6]);
                // Every third piece is round. Those have counts divisible by 3, so the colour
                // index is 0 or 3 and the dots use just these two colours.
                if (placed % 3 == 0) {
                    p.drawEllipse(QPointF(0, 0), m * 0.045, m * 0.045);
                } else {
                    p.drawRect(QRectF(-m * 0.07, -m * 0.03, m * 0.14, m * 0.06));
                }
                p.restore();
            }
            for (int k = 0; k < 4; ++k) {
                QPainterPath ribbon(QPointF(m * 0.2, m * 0.9));
                for (int i = 1; i <= 6; ++i) {
                    // Each curve moves 0.3 m along the side and 0.15 m towards the outer edge,
                    // with the control point swinging to alternate sides for the wave. The six
                    // curves end at (2.0 m, 0).
                    ribbon.quadTo(QPointF(m * (0.2 + 0.3 * i - 0.15),
                                          m * (0.9 - 0.3 * i) + (i % 2 ? -m * 0.25 : m * 0.25)),
                                  QPointF(m * (0.2 + 0.3 * i), m * (0.9 - 0.15 * i)));
                }
                p.setPen(QPen(colours[k], std::max(1.5f, m * 0.05f), Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawPath(MirrorToCorner(k, width, height).map(ribbon));
            }
            break;
        }
        case Decoration::Lace:
            PaintLace(p, width, height, m);
            break;
        case Decoration::Hearts: {
            for (const QPointF& at : AlongMoulding(width, height, m * 0.5f, m * 0.7f)) {
                FillShaded(p, Heart(m * 0.36f).translated(at), QColor(255, 190, 200),
                           QColor(220, 100, 130));
            }
            // The large hearts come second because the row already has a small heart at each
            // corner, at the same point, which they must cover.
            for (int k = 0; k < 4; ++k) {
                const QPointF at = CornerPoint(k, width, height, QPointF(m * 0.5, m * 0.5));
                FillShaded(p, Heart(m * 0.66f).translated(at), QColor(236, 60, 90),
                           QColor(150, 10, 40));
            }
            break;
        }
        case Decoration::Stars:
            // Evenly spread, each star nudged off the line; one in five is a bright large one.
            for (const QPointF& at : AlongMoulding(width, height, m * 0.5f, m * 0.42f)) {
                const QPointF jitter(rnd.Between(-0.25f, 0.25f) * m,
                                     rnd.Between(-0.25f, 0.25f) * m);
                const float size =
                    m * (rnd.Next() < 0.2f ? rnd.Between(0.2f, 0.28f) : rnd.Between(0.06f, 0.13f));
                FillShaded(p, Star(size, size * 0.42f, 5).translated(at + jitter),
                           QColor(255, 236, 160), QColor(200, 150, 50));
            }
            break;
        // Includes the carved corners, which OrnamentRelief handles; the frame is then left as it
        // was.
        default:
            painted = false;
            break;
    }
    // Painting must be finished before Composite reads the layer's pixels directly.
    p.end();
    if (painted) Composite(frame, layer, unit);
}

}  // namespace velmora::art

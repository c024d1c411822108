/*
 * Paints the start-up picture: a studio wall with a framed landscape on the left, the title on the
 * right and a light band along the bottom. DrawSplash lays out the scene in shown pixels on a
 * scaled painter and hands the inner picture's box to DrawLandscape, which builds depth by
 * painting from back to front. The noise seeds are constants, so the hills do not vary from run to
 * run.
 */
#include "skin_splash.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "skin_base.h"
#include "skin_layout/interface_size.h"
#include "style.h"

namespace velmora::art {

namespace {

constexpr uint32_t kSplashSeed = 0x5b1a5u;

// A ridge of hills across the box, its height from smooth noise.
QPainterPath Ridge(const QRectF& box, double level, double height, uint32_t seed) {
    QPainterPath path;
    path.moveTo(box.left(), box.bottom());
    for (double x = box.left(); x <= box.right() + 0.5; x += 2.0) {
        // Broad waves and finer bumps are weighted 0.7 and 0.3; the weights add up to 1, so n
        // keeps to ValueNoise's own range. x is the painter's position, not one counted from the
        // box, so moving the box changes the hills.
        const double n =
            0.7 * ValueNoise(x / 60.0, 0.5, seed) + 0.3 * ValueNoise(x / 18.0, 3.5, seed);
        path.lineTo(x, box.top() + box.height() * level - height * n);
    }
    path.lineTo(box.right(), box.bottom());
    path.closeSubpath();
    return path;
}

}  // namespace

void DrawLandscape(QPainter& p, const QRectF& photo) {
    p.save();
    p.setClipRect(photo);
    QLinearGradient sky(photo.topLeft(), photo.bottomLeft());
    sky.setColorAt(0.0, Mix(Tone::Brass, Tone::Walnut, 0.35));
    sky.setColorAt(0.55, ToneColour(Tone::BrassLight));
    sky.setColorAt(1.0, ToneColour(Tone::Paper));
    p.fillRect(photo, sky);
    const QPointF sun(photo.left() + photo.width() * 0.68, photo.top() + photo.height() * 0.5);
    QRadialGradient glow(sun, photo.width() * 0.3);
    glow.setColorAt(0.0, QColor(255, 248, 225, 200));
    glow.setColorAt(1.0, QColor(255, 248, 225, 0));
    p.fillRect(photo, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(ToneColour(Tone::Paper));
    p.drawEllipse(sun, 15, 15);
    // Each ridge starts lower than the one before, at 0.64, 0.78 and 0.93 of the height, and
    // covers its foot; in reverse order the far hills would paint over the near ones.
    p.setBrush(Mix(Tone::WalnutLight, Tone::CreamDim, 0.55));
    p.drawPath(Ridge(photo, 0.64, 38, kSplashSeed));
    p.setBrush(Mix(Tone::WalnutLight, Tone::Brass, 0.25));
    p.drawPath(Ridge(photo, 0.78, 42, kSplashSeed ^ 0x11u));
    p.setBrush(ToneColour(Tone::Walnut));
    p.drawPath(Ridge(photo, 0.93, 34, kSplashSeed ^ 0x23u));
    p.restore();
}

QImage DrawSplash(int scale) {
    QImage image = StudioWall(kInterfaceSize, kSplashSeed, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF mat(86, 128, 324, 256);
    DrawMoulding(p, mat, 24);
    p.fillRect(mat, ToneColour(Tone::Paper));
    const QRectF photo = mat.adjusted(26, 26, -26, -26);
    p.setPen(QPen(Mix(Tone::Paper, Tone::CreamDim, 0.7), 1.0));
    // The 1-wide line runs from 1 to 2 outside the 272 x 204 photo, leaving a thread of paper
    // between them.
    p.drawRect(photo.adjusted(-1.5, -1.5, 1.5, 1.5));
    DrawLandscape(p, photo);

    DrawCaption(p, QRectF(456, 180, 340, 96), "Velmora", 78, true, Tone::Brass);
    DrawBrassRule(p, QPointF(460, 282), QPointF(760, 282));
    DrawCaption(p, QRectF(460, 292, 330, 32), "Photo framing studio", 22, false, Tone::Cream);

    // The light band along the bottom carries the version line.
    const QRectF band(0, kInterfaceHeight - 40, kInterfaceWidth, 40);
    p.fillRect(band, ToneColour(Tone::Paper));
    p.fillRect(QRectF(0, band.top(), kInterfaceWidth, 2), ToneColour(Tone::Brass));
    LabelStyle note;
    note.pixelSize = 15;
    note.ink = Tone::Ink;
    note.engraved = false;
    note.align = Qt::AlignLeft | Qt::AlignVCenter;
    DrawLabel(p, QRectF(24, 566, 500, 30), "Preparing your studio\u2026", note);
    return image;
}

}  // namespace velmora::art

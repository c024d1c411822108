/*
 * Paints the buttons, labels, panels and wells with QPainter and picks inks by their contrast.
 * DrawButton takes its colours from ButtonTones, which gets the ink from ButtonInk, then shares
 * the plate between icon and label and hands the text to DrawLabel. Each surface is built from
 * back to front, so the order of the painting steps decides what stays visible. Nothing is kept
 * between calls, and the four Draw functions wrap their changes in save and restore, so the caller
 * gets its pen, brush, font and clip back.
 */
#include "style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velmora::art {

namespace {

double Linear(double channel) {
    // The WCAG curve from sRGB to linear light, straight near black: channel 10 gives 0.0392 and
    // is divided, 11 gives 0.0431 and takes the power.
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QPainterPath Rounded(const QRectF& box, double radius = kCornerRadius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

}  // namespace

Tone ButtonInk(ButtonLook look) {
    switch (look) {
        case ButtonLook::Pressed:
            return Tone::BrassLight;
        case ButtonLook::Lit:
            return Tone::Ink;
        case ButtonLook::Normal:
            break;
    }
    return Tone::Cream;
}

// The ink comes from ButtonInk, which DrawButton also uses for the label, so icon and label share
// one colour.
PlateTones ButtonTones(ButtonLook look) {
    const QColor ink = ToneColour(ButtonInk(look));
    switch (look) {
        case ButtonLook::Pressed:
            return {Mix(Tone::Well, Tone::WalnutDeep, 0.5),
                    Mix(Tone::WalnutDeep, Tone::Walnut, 0.6), ToneColour(Tone::BrassLight), ink};
        case ButtonLook::Lit:
            return {ToneColour(Tone::BrassLight), ToneColour(Tone::Brass),
                    ToneColour(Tone::BrassDark), ink};
        case ButtonLook::Normal:
            break;
    }
    return {ToneColour(Tone::WalnutLight), Mix(Tone::Walnut, Tone::WalnutLight, 0.35),
            ToneColour(Tone::Brass), ink};
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Max and min make the argument order irrelevant, and 0.05 keeps the divisor above zero: white
    // on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Tone LabelInkFor(Tone background) {
    const QColor bg = ToneColour(background);
    // A tie goes to Cream.
    return ContrastRatio(ToneColour(Tone::Cream), bg) >= ContrastRatio(ToneColour(Tone::Ink), bg)
               ? Tone::Cream
               : Tone::Ink;
}

void DrawLabel(QPainter& painter, const QRectF& box, const QString& text, const LabelStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(StyleFont(style.pixelSize, style.bold));
    const QColor ink = ToneColour(style.ink);
    const bool lightInk = Luminance(ink) > 0.5;
    if (style.engraved) {
        // Light ink stands proud and casts its shadow away from the light; dark ink is cut
        // in and catches the light on its lower edge.
        painter.setPen(lightInk ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 70));
        // Half the shadow offset is one pixel right and down. The emboss goes first so that the
        // ink covers all but its edge.
        painter.drawText(box.translated(kShadowOffset / 2.0), style.align, text);
    }
    painter.setPen(ink);
    painter.drawText(box, style.align, text);
    painter.restore();
}

void DrawButton(QPainter& painter, const QRectF& plate, ButtonLook look, const ButtonFace& face) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const PlateTones tones = ButtonTones(look);
    const bool pressed = look == ButtonLook::Pressed;
    // A pressed plate sits one pixel further from the light and casts no shadow.
    const QRectF body = pressed ? plate.adjusted(1, 1, 0, 0) : plate.adjusted(0, 0, -1, -1);

    if (!pressed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 110));
        // The body was cut by one pixel at the right and bottom, so this shifted shadow still ends
        // inside the plate.
        painter.drawPath(Rounded(body.translated(kShadowOffset / 2.0)));
    }

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, tones.top);
    fill.setColorAt(1.0, tones.bottom);
    painter.setBrush(fill);
    painter.setPen(QPen(tones.rim, 1.0));
    // The half-pixel inset centres the one-pixel rim on whole pixels when the plate has integer
    // edges, which keeps it sharp.
    painter.drawPath(Rounded(body.adjusted(0.5, 0.5, -0.5, -0.5)));

    // Edge light: a bright top-left bevel when raised, an inner shadow there when pushed in.
    const QRectF inner = body.adjusted(1.5, 1.5, -1.5, -1.5);
    // An open path from the lower left, round the corner, to the upper right; it stops a corner
    // radius short of both ends.
    QPainterPath bevel;
    bevel.moveTo(inner.left(), inner.bottom() - kCornerRadius);
    bevel.lineTo(inner.left(), inner.top() + kCornerRadius - 1);
    bevel.quadTo(inner.topLeft(), QPointF(inner.left() + kCornerRadius - 1, inner.top()));
    bevel.lineTo(inner.right() - kCornerRadius, inner.top());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(pressed ? QColor(0, 0, 0, 170) : QColor(255, 240, 200, 80), pressed ? 2.0 : 1.0));
    painter.drawPath(bevel);

    const QRectF content = inner.adjusted(2, 2, -2, -2);
    const bool hasLabel = !face.label.isEmpty();
    // Calling an empty std::function throws, so the icon is drawn only when one is set.
    const bool hasIcon = static_cast<bool>(face.icon);
    const double labelHeight = std::max(face.labelPixels, kMinLabelPixels) + 2.0;
    QRectF iconBox = content;
    QRectF labelBox = content;
    if (hasIcon && hasLabel) {
        if (face.iconAbove) {
            iconBox.setBottom(content.bottom() - labelHeight);
            labelBox.setTop(content.bottom() - labelHeight);
        } else {
            // Icon at the left; the label centred on the plate when it fits clear of the
            // icon, else centred in the room right of it.
            const double side = std::min({content.height() * 0.72, 22.0, content.width() * 0.3});
            const double pad = content.height() < 30 ? 2.0 : 6.0;
            iconBox = QRectF(content.left() + pad, content.center().y() - side / 2, side, side);
            const double textWidth =
                QFontMetricsF(StyleFont(face.labelPixels, true)).horizontalAdvance(face.label);
            const double clear = iconBox.right() + 4 - content.left();
            // A centred label needs the icon's room free on both sides, hence twice clear. A
            // raised 120 x 40 plate has content 112 x 32: the icon is 22 wide after a pad of 6,
            // clear is 32, and text wider than 48 moves right of the icon.
            if (textWidth + 2 * clear > content.width()) labelBox.setLeft(iconBox.right() + 3);
        }
    }
    if (hasIcon) {
        // The icon starts with the bevel's pen and no brush, so it must set its own; the inner
        // save keeps its changes from the label.
        painter.save();
        face.icon(painter, iconBox, tones.ink);
        painter.restore();
    }
    if (hasLabel) {
        LabelStyle style;
        style.pixelSize = face.labelPixels;
        style.bold = true;
        style.ink = ButtonInk(look);
        DrawLabel(painter, labelBox, face.label, style);
    }
    painter.restore();
}

void DrawPanel(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    // Unlike a button's, this shadow falls outside the box, two pixels to the right and below.
    painter.drawPath(Rounded(box.translated(kShadowOffset)));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, Mix(Tone::Charcoal, Tone::Walnut, 0.35));
    fill.setColorAt(1.0, ToneColour(Tone::Charcoal));
    painter.setBrush(fill);
    painter.setPen(QPen(WithAlpha(ToneColour(Tone::Brass), 150), 1.0));
    painter.drawPath(Rounded(box.adjusted(0.5, 0.5, -0.5, -0.5)));
    painter.setPen(QPen(QColor(255, 240, 200, 40), 1.0));
    painter.drawLine(QPointF(box.left() + kCornerRadius, box.top() + 1.5),
                     QPointF(box.right() - kCornerRadius, box.top() + 1.5));
    painter.restore();
}

void DrawWell(QPainter& painter, const QRectF& box, Tone fill) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The lower-right lip catches the light; the upper-left inside lies in shadow.
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(ToneColour(Tone::BrassLight), 60));
    painter.drawPath(Rounded(box.adjusted(-1, -1, 1, 1)));
    painter.setBrush(ToneColour(fill));
    // Covers the light lip except for its last pixel at the right and bottom.
    painter.drawPath(Rounded(box.adjusted(-1, -1, 0, 0)));
    // Keeps the straight shadow lines below from crossing the rounded corners.
    painter.setClipPath(Rounded(box.adjusted(-1, -1, 0, 0)));
    for (int i = 0; i < 4; ++i) {
        // The alpha fades inwards through 90, 70, 50 and 30; a sixth line would make it negative.
        painter.setPen(QPen(QColor(0, 0, 0, 90 - i * 20), 1.0));
        painter.drawLine(QPointF(box.left(), box.top() + i - 0.5),
                         QPointF(box.right(), box.top() + i - 0.5));
        painter.drawLine(QPointF(box.left() + i - 0.5, box.top()),
                         QPointF(box.left() + i - 0.5, box.bottom()));
    }
    painter.restore();
}

}  // namespace velmora::art

#pragma once
// Velmora's one visual identity, shared by the skin and the frame-pack labels:
// a warm framing-studio look of dark walnut, charcoal wells, brass and cream.
//   - one palette (Tone), one light direction (from the top left), one corner radius;
//   - one type family, Liberation Sans, loaded from its Debian font files so every run
//     draws the same glyphs;
//   - labels of at least kMinLabelPixels with at least 4.5:1 contrast;
//   - one button look in three states: normal (raised), pressed (pushed in) and lit
//     (the current choice, a glowing brass plate).
// The palette, the type family, walnut, brass rules and noise are the studio look of the pack
// maker (packmaker/art_palette.h), since velmora-cli's make-pack draws pack labels with them
// too; this file adds the light, the labels, the button, panels and wells.
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

#include "packmaker/art_palette.h"

namespace velmora::art {

// Light falls from the top left: highlights on top and left edges, shadows down right.
inline constexpr QPointF kLightFrom{-1.0, -1.0};
// Offset of a cast shadow: two pixels away from the light.
inline constexpr QPointF kShadowOffset{-2.0 * kLightFrom.x(), -2.0 * kLightFrom.y()};
// The one corner radius of plates, panels and wells.
inline constexpr double kCornerRadius = 6.0;

// WCAG contrast ratio of two opaque colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double kMinContrast = 4.5;

struct LabelStyle {
    int pixelSize = 15;
    bool bold = false;
    Tone ink = Tone::Cream;
    Qt::Alignment align = Qt::AlignCenter;
    // A one-pixel emboss, light or dark depending on the ink, as if cut into the surface.
    bool engraved = true;
};
// Draws text in the box with the style's font and ink.
void DrawLabel(QPainter& painter, const QRectF& box, const QString& text,
               const LabelStyle& style = {});
// The ink that reads best on a background tone (Cream on dark tones, Ink on light ones).
Tone LabelInkFor(Tone background);

enum class ButtonLook { Normal, Pressed, Lit };
// The tone of a button's label and icon in one look.
Tone ButtonInk(ButtonLook look);
// The colours of a button plate in one look: fill from the lit top to the bottom, rim, label.
struct PlateTones {
    QColor top, bottom, rim, ink;
};
PlateTones ButtonTones(ButtonLook look);
// Draws an icon inside box in the given colour.
using IconPainter = std::function<void(QPainter&, const QRectF& box, const QColor& ink)>;
struct ButtonFace {
    QString label;     // may be empty when the icon says it all
    IconPainter icon;  // may be empty
    int labelPixels = 15;
    bool iconAbove = true;  // icon over the label; otherwise icon left of the label
};
// The one button: a rounded plate filling `plate`, lit from the top left.
void DrawButton(QPainter& painter, const QRectF& plate, ButtonLook look, const ButtonFace& face);

// Surfaces (walnut and brass rules are in the studio look).
// A raised charcoal panel with a brass hairline, lit from the top left.
void DrawPanel(QPainter& painter, const QRectF& box);
// A recessed well (darker, inner shadow on the top-left edges, light on the bottom-right).
void DrawWell(QPainter& painter, const QRectF& box, Tone fill = Tone::Well);

}  // namespace velmora::art

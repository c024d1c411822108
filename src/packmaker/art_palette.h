#pragma once
// The base of the studio look that pack labels are drawn in: the palette, the one type family
// and the walnut and brass surfaces. The art generator's style (art/style.h) builds its buttons,
// panels and wells on these, so the skin and every pack label share one look.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>

namespace velmora {

// The palette. Every colour the art uses comes from here (shades may be mixed from two
// tones with Mix).
enum class Tone {
    WalnutDeep,   // screen background, darkest wood
    Walnut,       // wood, mid
    WalnutLight,  // wood highlights, raised plates
    Charcoal,     // panels
    Well,         // recessed wells where pictures and fields go
    Brass,        // accents, rims, lit plates
    BrassLight,   // brass highlight
    BrassDark,    // brass shadow side
    Cream,        // labels on dark, mats
    CreamDim,     // secondary labels on dark
    Ink,          // labels on brass and cream
    Paper,        // light areas (splash corner, caption strips)
    Alert,        // deep madder, for the one destructive sign (delete)
};

QColor ToneColour(Tone tone);
// t = 0 gives a, t = 1 gives b.
QColor Mix(Tone a, Tone b, double t);

// The one type family.
inline constexpr int kMinLabelPixels = 13;
// Registers the Liberation Sans files with the font database (once). Returns false with a
// reason when the files are missing (package fonts-liberation).
bool LoadStyleFonts(QString* error);
// The family name as registered; valid after LoadStyleFonts.
QString StyleFamily();
// A font of the family at a pixel size (clamped to at least kMinLabelPixels).
QFont StyleFont(int pixelSize, bool bold = false);

// Surfaces.
// Fills the image area with walnut grain; the same seed gives the same wood. At a scale of 2
// the image holds two pixels per side of each shown pixel: the same wood, drawn finer.
void FillWalnut(QImage& image, const QRect& area, uint32_t seed, int scale = 1);
// A thin brass rule from a to b, with its shadow.
void DrawBrassRule(QPainter& painter, QPointF a, QPointF b);

// Deterministic hash noise in [0, 1) for integer lattice points.
double HashNoise(int x, int y, uint32_t seed);
// Smooth value noise in [0, 1) at real coordinates (bilinear, smoothstep).
double ValueNoise(double x, double y, uint32_t seed);

}  // namespace velmora

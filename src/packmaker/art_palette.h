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

#include <cmath>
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

// The noise is inline: the frame art evaluates it a few times for every pixel of every frame.
namespace palette_detail {
inline uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
inline double SmoothStep(double t) {
    return t * t * (3.0 - 2.0 * t);
}
}  // namespace palette_detail

// Deterministic hash noise in [0, 1) for integer lattice points.
inline double HashNoise(int x, int y, uint32_t seed) {
    using palette_detail::Hash;
    const uint32_t h = Hash(static_cast<uint32_t>(x) * 0x9e3779b1U ^
                            Hash(static_cast<uint32_t>(y) * 0x85ebca77U ^ seed));
    return (h >> 8) / 16777216.0;
}
// Smooth value noise in [0, 1) at real coordinates (bilinear, smoothstep).
inline double ValueNoise(double x, double y, uint32_t seed) {
    using palette_detail::SmoothStep;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = SmoothStep(x - fx);
    const double ty = SmoothStep(y - fy);
    const double a = HashNoise(ix, iy, seed);
    const double b = HashNoise(ix + 1, iy, seed);
    const double c = HashNoise(ix, iy + 1, seed);
    const double d = HashNoise(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

}  // namespace velmora

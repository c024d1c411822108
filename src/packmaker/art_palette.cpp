/*
 * Turns palette tones into colours and draws surfaces from them: wood grain computed pixel by
 * pixel from seeded noise, and a two-stroke rule. LoadStyleFonts must succeed before StyleFont is
 * used, because StyleFamily and StyleFont read the family name it stores in a function-local
 * static. The grain depends only on pixel position, seed and scale, so adjoining areas of one
 * image filled separately join without a seam.
 */
#include "packmaker/art_palette.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
};

QString& RegisteredFamily() {
    static QString family;
    return family;
}

}  // namespace

QColor ToneColour(Tone tone) {
    switch (tone) {
        case Tone::WalnutDeep:
            return QColor(0x24, 0x17, 0x0f);
        case Tone::Walnut:
            return QColor(0x3e, 0x2a, 0x1c);
        case Tone::WalnutLight:
            return QColor(0x6a, 0x4a, 0x32);
        case Tone::Charcoal:
            return QColor(0x1f, 0x1c, 0x1a);
        case Tone::Well:
            return QColor(0x12, 0x0e, 0x0b);
        case Tone::Brass:
            return QColor(0xc9, 0xa2, 0x4e);
        case Tone::BrassLight:
            return QColor(0xec, 0xd0, 0x8a);
        case Tone::BrassDark:
            return QColor(0x8c, 0x6b, 0x2c);
        case Tone::Cream:
            return QColor(0xf2, 0xe8, 0xd0);
        case Tone::CreamDim:
            return QColor(0xcd, 0xbf, 0x9f);
        case Tone::Ink:
            return QColor(0x24, 0x19, 0x0f);
        case Tone::Paper:
            return QColor(0xf4, 0xec, 0xdc);
        case Tone::Alert:
            return QColor(0x8e, 0x2a, 0x1f);
    }
    return QColor(Qt::black);
}

QColor Mix(Tone a, Tone b, double t) {
    const QColor ca = ToneColour(a);
    const QColor cb = ToneColour(b);
    // Rounds to nearest: 0x24 to 0x3e at t = 0.5 gives 36 + 26 * 0.5 = 49. t is not clamped, so
    // values outside 0..1 extrapolate.
    auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(lerp(ca.red(), cb.red()), lerp(ca.green(), cb.green()),
                  lerp(ca.blue(), cb.blue()));
}

bool LoadStyleFonts(QString* error) {
    // The stored family doubles as the done flag; it is set only at the end, so after a failure
    // the next call starts again from the first file.
    if (!RegisteredFamily().isEmpty()) return true;
    int regular = -1;
    for (const char* file : kFontFiles) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            if (error) {
                *error = QString("font file %1 missing (install fonts-liberation)").arg(file);
            }
            return false;
        }
        if (regular < 0) regular = id;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(regular);
    if (families.isEmpty()) {
        if (error) *error = "Liberation Sans font file has no family";
        return false;
    }
    RegisteredFamily() = families.first();
    return true;
}

QString StyleFamily() {
    return RegisteredFamily();
}

QFont StyleFont(int pixelSize, bool bold) {
    QFont font(StyleFamily());
    font.setPixelSize(std::max(pixelSize, kMinLabelPixels));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void FillWalnut(QImage& image, const QRect& area, uint32_t seed, int scale) {
    // Clipping keeps scanLine and row[px] in bounds; an area wholly outside the image gives an
    // empty box, and the loops never run.
    const QRect box = area.intersected(image.rect());
    const QColor deep = ToneColour(Tone::WalnutDeep);
    const QColor mid = ToneColour(Tone::Walnut);
    for (int py = box.top(); py <= box.bottom(); ++py) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        // Grain is sampled in shown pixels: pixel 200 at scale 2 reads the same place as pixel 100
        // at scale 1. The scale must not be 0.
        const double y = static_cast<double>(py) / scale;
        for (int px = box.left(); px <= box.right(); ++px) {
            const double x = static_cast<double>(px) / scale;
            // Long horizontal grain: noise stretched along x, its rows bent by a slower noise.
            const double bend = 10.0 * ValueNoise(x / 260.0, y / 90.0, seed ^ 0x51u);
            const double grain = 0.65 * ValueNoise(x / 180.0, (y + bend) / 3.5, seed) +
                                 0.35 * ValueNoise(x / 60.0, (y + bend) / 1.6, seed ^ 0xa7u);
            const double figure = ValueNoise(x / 90.0, y / 70.0, seed ^ 0x3cu);
            // Both noises lie in [0, 1), so the sum runs from -0.02 to just under 0.65 and only
            // the lower clamp can act. With both at 0.5 it is 0.18 + 0.21 + 0.125 - 0.2 = 0.315.
            const double t = std::clamp(0.18 + 0.42 * grain + 0.25 * figure - 0.2, 0.0, 1.0);
            // Taken from raw pixel coordinates, so the speckle stays one image pixel in size at
            // any scale; the same offset, from -2 to just under 2, goes to all three channels.
            const double speckle = (HashNoise(px, py, seed ^ 0x77u) - 0.5) * 4.0;
            auto channel = [&](int a, int b) {
                return std::clamp(static_cast<int>(std::lround(a + (b - a) * t + speckle)), 0, 255);
            };
            row[px] = qRgb(channel(deep.red(), mid.red()), channel(deep.green(), mid.green()),
                           channel(deep.blue(), mid.blue()));
        }
    }
}

void DrawBrassRule(QPainter& painter, QPointF a, QPointF b) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets centre the pen on whole pixels, so a horizontal or vertical rule at
    // integer coordinates stays sharp under antialiasing when the painter is unscaled.
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    painter.drawLine(a + QPointF(0.5, 1.5), b + QPointF(0.5, 1.5));
    painter.setPen(QPen(ToneColour(Tone::BrassDark), 1.0));
    painter.drawLine(a + QPointF(0.5, 0.5), b + QPointF(0.5, 0.5));
    painter.restore();
}

}  // namespace velmora

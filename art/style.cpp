#include "style.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velmora::art {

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

double Linear(double channel) {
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

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

double SmoothStep(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

QColor ToneColour(Tone tone) {
    switch (tone) {
    case Tone::WalnutDeep: return QColor(0x24, 0x17, 0x0f);
    case Tone::Walnut: return QColor(0x3e, 0x2a, 0x1c);
    case Tone::WalnutLight: return QColor(0x6a, 0x4a, 0x32);
    case Tone::Charcoal: return QColor(0x1f, 0x1c, 0x1a);
    case Tone::Well: return QColor(0x12, 0x0e, 0x0b);
    case Tone::Brass: return QColor(0xc9, 0xa2, 0x4e);
    case Tone::BrassLight: return QColor(0xec, 0xd0, 0x8a);
    case Tone::BrassDark: return QColor(0x8c, 0x6b, 0x2c);
    case Tone::Cream: return QColor(0xf2, 0xe8, 0xd0);
    case Tone::CreamDim: return QColor(0xcd, 0xbf, 0x9f);
    case Tone::Ink: return QColor(0x24, 0x19, 0x0f);
    case Tone::Paper: return QColor(0xf4, 0xec, 0xdc);
    case Tone::Alert: return QColor(0x8e, 0x2a, 0x1f);
    }
    return QColor(Qt::black);
}

QColor Mix(Tone a, Tone b, double t) {
    const QColor ca = ToneColour(a);
    const QColor cb = ToneColour(b);
    auto lerp = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(lerp(ca.red(), cb.red()), lerp(ca.green(), cb.green()),
                  lerp(ca.blue(), cb.blue()));
}

Tone ButtonInk(ButtonLook look) {
    switch (look) {
    case ButtonLook::Pressed: return Tone::BrassLight;
    case ButtonLook::Lit: return Tone::Ink;
    case ButtonLook::Normal: break;
    }
    return Tone::Cream;
}

PlateTones ButtonTones(ButtonLook look) {
    const QColor ink = ToneColour(ButtonInk(look));
    switch (look) {
    case ButtonLook::Pressed:
        return {Mix(Tone::Well, Tone::WalnutDeep, 0.5), Mix(Tone::WalnutDeep, Tone::Walnut, 0.6),
                ToneColour(Tone::BrassLight), ink};
    case ButtonLook::Lit:
        return {ToneColour(Tone::BrassLight), ToneColour(Tone::Brass), ToneColour(Tone::BrassDark), ink};
    case ButtonLook::Normal:
        break;
    }
    return {ToneColour(Tone::WalnutLight), Mix(Tone::Walnut, Tone::WalnutLight, 0.35),
            ToneColour(Tone::Brass), ink};
}

bool LoadStyleFonts(QString* error) {
    if (!RegisteredFamily().isEmpty()) return true;
    int regular = -1;
    for (const char* file : kFontFiles) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            if (error) *error = QString("font file %1 missing (install fonts-liberation)").arg(file);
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

QString StyleFamily() { return RegisteredFamily(); }

QFont StyleFont(int pixelSize, bool bold) {
    QFont font(StyleFamily());
    font.setPixelSize(std::max(pixelSize, kMinLabelPixels));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Tone LabelInkFor(Tone background) {
    const QColor bg = ToneColour(background);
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
        painter.drawPath(Rounded(body.translated(kShadowOffset / 2.0)));
    }

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, tones.top);
    fill.setColorAt(1.0, tones.bottom);
    painter.setBrush(fill);
    painter.setPen(QPen(tones.rim, 1.0));
    painter.drawPath(Rounded(body.adjusted(0.5, 0.5, -0.5, -0.5)));

    // Edge light: a bright top-left bevel when raised, an inner shadow there when pushed in.
    const QRectF inner = body.adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath bevel;
    bevel.moveTo(inner.left(), inner.bottom() - kCornerRadius);
    bevel.lineTo(inner.left(), inner.top() + kCornerRadius - 1);
    bevel.quadTo(inner.topLeft(), QPointF(inner.left() + kCornerRadius - 1, inner.top()));
    bevel.lineTo(inner.right() - kCornerRadius, inner.top());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(pressed ? QColor(0, 0, 0, 170) : QColor(255, 240, 200, 80), pressed ? 2.0 : 1.0));
    painter.drawPath(bevel);

    const QRectF content = inner.adjusted(2, 2, -2, -2);
    const bool hasLabel = !face.label.isEmpty();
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
            if (textWidth + 2 * clear > content.width()) labelBox.setLeft(iconBox.right() + 3);
        }
    }
    if (hasIcon) {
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

double HashNoise(int x, int y, uint32_t seed) {
    const uint32_t h = Hash(static_cast<uint32_t>(x) * 0x9e3779b1U ^
                            Hash(static_cast<uint32_t>(y) * 0x85ebca77U ^ seed));
    return (h >> 8) / 16777216.0;
}

double ValueNoise(double x, double y, uint32_t seed) {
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

void FillWalnut(QImage& image, const QRect& area, uint32_t seed) {
    const QRect box = area.intersected(image.rect());
    const QColor deep = ToneColour(Tone::WalnutDeep);
    const QColor mid = ToneColour(Tone::Walnut);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            // Long horizontal grain: noise stretched along x, its rows bent by a slower noise.
            const double bend = 10.0 * ValueNoise(x / 260.0, y / 90.0, seed ^ 0x51u);
            const double grain = 0.65 * ValueNoise(x / 180.0, (y + bend) / 3.5, seed) +
                                 0.35 * ValueNoise(x / 60.0, (y + bend) / 1.6, seed ^ 0xa7u);
            const double figure = ValueNoise(x / 90.0, y / 70.0, seed ^ 0x3cu);
            const double t = std::clamp(0.18 + 0.42 * grain + 0.25 * figure - 0.2, 0.0, 1.0);
            const double speckle = (HashNoise(x, y, seed ^ 0x77u) - 0.5) * 4.0;
            auto channel = [&](int a, int b) {
                return std::clamp(static_cast<int>(std::lround(a + (b - a) * t + speckle)), 0, 255);
            };
            row[x] = qRgb(channel(deep.red(), mid.red()), channel(deep.green(), mid.green()),
                          channel(deep.blue(), mid.blue()));
        }
    }
}

void DrawPanel(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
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
    painter.drawPath(Rounded(box.adjusted(-1, -1, 0, 0)));
    painter.setClipPath(Rounded(box.adjusted(-1, -1, 0, 0)));
    for (int i = 0; i < 4; ++i) {
        painter.setPen(QPen(QColor(0, 0, 0, 90 - i * 20), 1.0));
        painter.drawLine(QPointF(box.left(), box.top() + i - 0.5), QPointF(box.right(), box.top() + i - 0.5));
        painter.drawLine(QPointF(box.left() + i - 0.5, box.top()), QPointF(box.left() + i - 0.5, box.bottom()));
    }
    painter.restore();
}

void DrawBrassRule(QPainter& painter, QPointF a, QPointF b) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    painter.drawLine(a + QPointF(0.5, 1.5), b + QPointF(0.5, 1.5));
    painter.setPen(QPen(ToneColour(Tone::BrassDark), 1.0));
    painter.drawLine(a + QPointF(0.5, 0.5), b + QPointF(0.5, 0.5));
    painter.restore();
}

}  // namespace velmora::art

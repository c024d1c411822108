#pragma once
// Surfaces shared by the skin's pictures: the studio wall every screen stands on, the
// moulding around preview boxes, and the brass nameplate.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include <cstdint>

#include "style.h"

namespace velmora::art {

// The wood all screens share. Drawn at the same size with the same seed, two screens have the
// same pixels wherever neither draws anything of its own (so shared buttons fit on both).
inline constexpr uint32_t kStudioSeed = 0x7e11a5u;
// `size` is in shown pixels; the image holds `scale` pixels per shown pixel on each side.
QImage StudioWall(QSize size, uint32_t seed = kStudioSeed, int scale = 1);

// A picture-frame moulding of the given width around `inner` (lit from the top left), with a
// brass lip on its inner edge.
void DrawMoulding(QPainter& painter, const QRectF& inner, double width);

// A brass nameplate, the light strip on which black captions are drawn.
void DrawNameplate(QPainter& painter, const QRectF& box);

// A caption in the style's type: engraved, left-aligned and centred vertically unless told.
void DrawCaption(QPainter& painter, const QRectF& box, const QString& text, int pixels, bool bold,
                 Tone ink, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Title and subtitle of a screen at its top left.
void DrawScreenTitle(QPainter& painter, const QString& title, const QString& subtitle);

}  // namespace velmora::art

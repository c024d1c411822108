#pragma once
// The skin's icons: simple line drawings in one stroke weight, drawn in the label's ink.
#include <QColor>
#include <QPainter>
#include <QRectF>

#include "button_art.h"

namespace velmora::art {

// Draws the icon centred in box, as large as the box's shorter side allows.
void DrawIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& ink);

}  // namespace velmora::art

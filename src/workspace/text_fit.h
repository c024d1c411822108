#pragma once
// A text layer's box follows from its text: measured on one line from its top-left corner in
// the slot's own font, right = left + trunc(width) + 20 and bottom = top + trunc(height). The
// canvas refits every box before drawing it, the clipboard copy after; a new text object is
// centred on the canvas by the same measure.
#include <QSizeF>
#include <QString>

#include <cstdint>

#include "imaging/log_font.h"

namespace velmora {

struct TextObject;

// The text of the slot in its font, measured with no layout limit (lines break only at CR and
// LF), in canvas pixels.
QSizeF MeasureTextObject(const TextObject& object);

// The right and bottom edges a measured text gives the box at the slot's left and top, kept
// within the 32-bit range.
struct TextBoxEnd {
    int32_t right;
    int32_t bottom;
};
TextBoxEnd FittedTextBoxEnd(const TextObject& object, const QSizeF& measured);

// Sets left and top so that the box of the measured text lies centred on a canvas of the
// given size: left = trunc((width - (measured width + 20)) x 0.5), top likewise without the 20.
void CentreTextBox(TextObject& object, const QSizeF& measured, int canvasWidth, int canvasHeight);

}  // namespace velmora

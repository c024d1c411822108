/*
 * Turns the measured size of a layer's text into box edges. The measurement is passed in by the
 * caller, so one measuring can serve both the centring and the fitting of the far edges.
 */
#include "workspace/text_fit.h"

#include <QByteArray>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "imaging/text.h"
#include "workspace/text_object.h"

namespace velmora {

namespace {

// The box's margin to the right of its text.
constexpr int kTextBoxMargin = 20;

// The clamp comes before the cast because casting a double beyond the int32_t range is undefined;
// a double holds both limits exactly.
int32_t ClampToInt32(double value) {
    const double low = std::numeric_limits<int32_t>::min();
    const double high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, low, high));
}

// edge + trunc(length) + extra, in double precision.
int32_t EdgePlus(int32_t edge, double length, int extra) {
    // Summing as doubles avoids integer overflow: edge 10, length 87.9 and extra 20 give 10 + 87 +
    // 20 = 117.
    return ClampToInt32(double(edge) + std::trunc(length) + extra);
}

}  // namespace

QSizeF MeasureTextObject(const TextObject& object) {
    const QByteArray text = QByteArray::fromStdString(TextObjectText(object));
    const QRectF origin(object.left, object.top, 0, 0);
    return MeasureString(FontFromLogFont(object.font), text, origin, false).size();
}

TextBoxEnd FittedTextBoxEnd(const TextObject& object, const QSizeF& measured) {
    return {EdgePlus(object.left, measured.width(), kTextBoxMargin),
            EdgePlus(object.top, measured.height(), 0)};
}

void CentreTextBox(TextObject& object, const QSizeF& measured, int canvasWidth, int canvasHeight) {
    // On a canvas 400 wide, a text 100.5 wide gives (400 - 120.5) x 0.5 = 139.75, so left is 139.
    // A text wider than the canvas gets a negative left.
    object.left =
        ClampToInt32(std::trunc((canvasWidth - (measured.width() + kTextBoxMargin)) * 0.5));
    object.top = ClampToInt32(std::trunc((canvasHeight - measured.height()) * 0.5));
}

}  // namespace velmora

/*
 * Converts between QColor and the packed form by shifting bytes, so 0x0000FF is red; packing turns
 * other colour models into RGB first and drops alpha.
 */
#include "platform/color_ref.h"

namespace velmora::platform {

QColor ColorFromRef(ColorRef color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

ColorRef RefFromColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<ColorRef>(rgb.red()) | (static_cast<ColorRef>(rgb.green()) << 8) |
           (static_cast<ColorRef>(rgb.blue()) << 16);
}

}  // namespace velmora::platform

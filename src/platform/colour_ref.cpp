/*
 * Converts between QColor and the packed form by shifting bytes, so 0xFF0000 is blue; packing
 * turns other colour models into RGB first and drops alpha.
 */
#include "platform/colour_ref.h"

namespace velmora::platform {

QColor ColourFromRef(ColourRef colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

ColourRef RefFromColour(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<ColourRef>(rgb.red()) | (static_cast<ColourRef>(rgb.green()) << 8) |
           (static_cast<ColourRef>(rgb.blue()) << 16);
}

}  // namespace velmora::platform

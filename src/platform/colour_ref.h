#pragma once
// Colours as the program stores them: red in the low byte, then green, then blue.
#include <QColor>

#include <cstdint>

namespace velmora::platform {

using ColourRef = uint32_t;

// Always opaque; bits above the blue byte are ignored.
QColor ColourFromRef(ColourRef colour);
ColourRef RefFromColour(const QColor& colour);

}  // namespace velmora::platform

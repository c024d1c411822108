#pragma once
// Colours as the program stores them: red in the low byte, then green, then blue.
#include <QColor>

#include <cstdint>

namespace velmora::platform {

using ColorRef = uint32_t;

// Always opaque; bits above the blue byte are ignored.
QColor ColorFromRef(ColorRef color);
ColorRef RefFromColor(const QColor& color);

}  // namespace velmora::platform

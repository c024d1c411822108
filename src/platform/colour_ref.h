#pragma once
// Colours as the program stores them: red in the low byte, then green, then blue.
#include <QColor>

#include <array>
#include <cstdint>

namespace velmora::platform {

using ColourRef = uint32_t;

// The custom colours a colour dialog shows and lets the person change.
inline constexpr int kCustomColourCount = 16;
using CustomColours = std::array<ColourRef, kCustomColourCount>;

// Always opaque; bits above the blue byte are ignored.
QColor ColourFromRef(ColourRef colour);
ColourRef RefFromColour(const QColor& colour);

}  // namespace velmora::platform

#pragma once
// The screen backgrounds: everything a screen shows that is not a button or drawn by the
// program at run time (titles, captions, wells for pictures and fields, panels).
#include <QImage>

#include "skin_layout/skin_layout.h"

namespace velmora::art {

// Columns drawn beyond a screen's right edge: the pak's extra column, and room for button
// pictures that reach past the edge (the 6x4 button ends on x = 800).
inline constexpr int kBackgroundSpare = 2;

// The background of a screen at its size plus kBackgroundSpare columns, with `scale` pixels
// per shown pixel on each side.
QImage DrawBackground(SkinScreen screen, int scale = 1);

}  // namespace velmora::art

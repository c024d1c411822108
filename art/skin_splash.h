#pragma once
// The splash picture, GameArt/SplashScreen.jpg: shown for the first seconds of every start,
// with the program's version line written in black in its bottom-right corner (680, 574,
// 120 x 24), which is therefore kept light and empty.
#include <QImage>
#include <QPainter>
#include <QRect>

namespace velmora::art {

inline constexpr QRect kSplashVersionBox{680, 574, 120, 24};

QImage DrawSplash(int scale = 1);  // 800 x 600 times scale, opaque

// The framed picture of the splash: a dusk landscape in the studio's own colours, drawn to the
// splash's scale (a box of about 272 x 204).
void DrawLandscape(QPainter& p, const QRectF& photo);

}  // namespace velmora::art

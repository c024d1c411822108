#pragma once
// GameArt/wait3d.ani: the animated wait cursor shown while a frame index is built, a small
// picture frame turning about its upright axis.
#include <QByteArray>
#include <QImage>

#include <vector>

namespace velmora::art {

inline constexpr int kCursorFrames = 12;
inline constexpr int kCursorSide = 32;
inline constexpr int kCursorHotspot = 16;  // x and y: the middle
inline constexpr int kCursorJiffies = 6;   // 1/60 s per frame: 100 ms

// The frames, kCursorSide times `scale` square, with alpha.
std::vector<QImage> DrawCursorFrames(int scale = 1);
// RIFF "ACON": "anih", then LIST "fram" of "icon" chunks, each a one-image CUR file; at a
// scale of 2 the frames and the hotspot are twice the size.
QByteArray MakeWaitCursor(int scale = 1);

}  // namespace velmora::art

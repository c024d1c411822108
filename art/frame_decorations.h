#pragma once
// What a design adds to its moulding beyond the profile: raised ornaments, which are lit with
// the moulding, and painted motifs (leaves, blossoms, lace...), which lie on top of it and
// cast their own soft shadow.
#include <QImage>

#include <vector>

#include "frame_design.h"

namespace velmora::art {

// Extra height in pixels for every pixel of a width x height frame (all zero without
// raised ornaments). moulding is the moulding width in pixels.
std::vector<float> OrnamentRelief(const FrameDesign& design, int width, int height, float moulding,
                                  float unit);

// Paints the design's motifs over the lit frame (ARGB32 premultiplied).
void PaintDecoration(QImage& frame, const FrameDesign& design, float moulding, float unit);

}  // namespace velmora::art

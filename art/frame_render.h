#pragma once
// Draws one frame design at one size: an opaque moulding lit from the top left, mat boards,
// a soft shadow cast into the opening, and a fully transparent opening for the photo.
#include <QImage>
#include <QRect>

#include "frame_design.h"

namespace velmora::art {

// Pixels per 10X8 pixel at this size: the short side over 800.
float FrameUnit(int width, int height);
// Width of the moulding in pixels at this size.
int MouldingPixels(const FrameDesign& design, int width, int height);
// Where the photo shows: inside the moulding and every mat.
QRect FrameOpening(const FrameDesign& design, int width, int height);

// ARGB32 premultiplied picture of exactly width x height.
QImage RenderFrame(const FrameDesign& design, int width, int height);

}  // namespace velmora::art

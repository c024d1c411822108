#pragma once
// Creations and pictures the output tests make for themselves, and the measures they compare
// rendered pictures by.
#include <QImage>
#include <QRect>
#include <cstdint>

#include "workspace/creation.h"

namespace velmora::test {

// A creation in the format, with that format's canvas layout applied.
Creation CreationIn(int32_t printSize);

// A text layer in use with the box (left, top, right, bottom) in DejaVu Sans at the editor's
// font height.
TextObject TextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text);

// One-pixel black and white columns: the pattern that aliases when it is sampled sparsely.
QImage StripesPicture(int width, int height);

// Smooth gradients with soft discs and mild texture: compares like a photo.
QImage PhotoLikePicture(int width, int height);

// Grey level statistics (the mean of red, green and blue) over a rectangle.
struct GreyStats {
    double mean;
    double standardDeviation;
};
GreyStats GreyStatsOf(const QImage& picture, const QRect& area);

}  // namespace velmora::test

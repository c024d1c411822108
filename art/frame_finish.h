#pragma once
// The colour and sheen of a finish at one point of a moulding or mat.
#include "frame_design.h"

namespace velmora::art {

struct SurfacePoint {
    Rgb albedo;
    float gloss = 0;
    float shininess = 20;
    bool metallic = false;
};

struct FinishSample {
    float along;   // pixels along the side
    float across;  // pixels from the outer edge
    int side;      // 0 top, 1 right, 2 bottom, 3 left: each side is its own piece of material
    float raised;  // 0 in the deepest recess, 1 on the highest point of the profile
    float unit;    // pixels per 10X8 pixel
    uint32_t seed;
};

SurfacePoint EvaluateFinish(const Finish& finish, const FinishSample& at);

Rgb Mix(const Rgb& a, const Rgb& b, float t);
Rgb Scale(const Rgb& c, float k);

}  // namespace velmora::art

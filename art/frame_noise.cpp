/*
 * Narrows the studio look's noise to float and stacks it into octaves.
 */
#include "frame_noise.h"

#include "style.h"

namespace velmora::art {

float SmoothNoise(float x, float y, uint32_t seed) {
    return static_cast<float>(ValueNoise(x, y, seed));
}

float LatticeNoise(int x, int y, uint32_t seed) {
    return static_cast<float>(HashNoise(x, y, seed));
}

float FractalNoise(float x, float y, uint32_t seed, int octaves) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += SmoothNoise(x, y, seed + static_cast<uint32_t>(i) * 7919U) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    // Dividing by the summed weights (0.875 for three octaves) keeps the range of a single octave;
    // octaves must be at least 1 or this is 0 / 0.
    return sum / total;
}

}  // namespace velmora::art

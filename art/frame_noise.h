#pragma once
// Fractal noise for the frame art, built on the studio look's deterministic value noise: the same
// arguments give the same values on every run, so the packs are reproducible byte for byte.
#include <cstdint>

namespace velmora::art {

// Sum of octaves of value noise, each twice the frequency and half the weight; in [0, 1).
float FractalNoise(float x, float y, uint32_t seed, int octaves);
// Value noise and lattice noise as floats (see packmaker/art_palette.h).
float SmoothNoise(float x, float y, uint32_t seed);
float LatticeNoise(int x, int y, uint32_t seed);

}  // namespace velmora::art

/*
 * Turns a finish and a sample position into the colour and sheen of one surface point.
 * EvaluateFinish copies the sheen from the finish and picks a colour routine by material. The
 * routines keep no state, so points can be evaluated in any order. Positions are divided by the
 * sample's unit, so a pattern keeps its size relative to the design at any output scale.
 */
#include "frame_finish.h"

#include <algorithm>
#include <cmath>

#include "frame_noise.h"

namespace velmora::art {

Rgb Mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}

namespace {
// e0 and e1 must differ, as their difference is the divisor.
float SmoothStep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Flat-sawn wood: long streaks along the side, growth rings bent by a slow warp, open pores.
Rgb Wood(const Finish& f, const FinishSample& at) {
    // Shifting the seed by side gives the four sides different grain.
    const uint32_t seed = at.seed + static_cast<uint32_t>(at.side) * 1013U;
    const float s = at.along / at.unit;
    const float t = at.across / at.unit;
    const float warp = FractalNoise(s * 0.004f, t * 0.03f, seed, 3);
    // With a steady warp a ring spans 9 / 0.55, about 16 units across, but 900 along; the warp can
    // push it sideways by up to 42 / 9, over four rings.
    const float rings = (t * 0.55f + warp * 42.0f + s * 0.01f) / 9.0f;
    const float phase = rings - std::floor(rings);
    // The second factor brings the dark band back to 0 at phase 1, where the next ring starts, so
    // no hard edge shows.
    const float lateWood = SmoothStep(0.55f, 0.9f, phase) * (1 - SmoothStep(0.9f, 1.0f, phase));
    const float streak = FractalNoise(s * 0.015f, t * 0.5f, seed + 3, 4);
    const float pore =
        LatticeNoise(static_cast<int>(s / 4.0f), static_cast<int>(t / 0.9f), seed + 5) > 0.93f
            ? 1.0f
            : 0.0f;
    // With average streaks and no pore this runs from 0.15 between rings to 0.55 + 0.15 = 0.70 in
    // the late wood.
    float dark = 0.55f * lateWood + f.texture * (streak - 0.5f) * 0.9f + 0.25f * pore * f.texture;
    dark = std::clamp(dark + 0.15f, 0.0f, 1.0f);
    return Mix(f.colour, f.colour2, dark);
}

// Gold leaf: squares of leaf each a shade apart, the red bole showing through worn recesses.
Rgb Gold(const Finish& f, const FinishSample& at) {
    const float leaf = 70.0f * at.unit;
    const int col = static_cast<int>(std::floor(at.along / leaf));
    const int row = static_cast<int>(std::floor(at.across / leaf));
    const float square = LatticeNoise(col, row + at.side * 31, at.seed);
    const float burnish =
        FractalNoise(at.along * 0.05f / at.unit, at.across * 0.05f / at.unit, at.seed + 9, 3);
    Rgb c = Scale(f.colour, 0.95f + 0.06f * square + 0.1f * (burnish - 0.5f));
    const float wear =
        FractalNoise(at.along * 0.08f / at.unit, at.across * 0.2f / at.unit, at.seed + 17, 3);
    // At raised 1 the sum stays below 0.5, under the 0.55 threshold, so crests keep pure leaf. At
    // raised 0 it is at least 0.8, which shows over nine tenths of the bole that texture allows.
    const float bole = SmoothStep(0.55f, 0.85f, (1 - at.raised) * 0.8f + wear * 0.5f) * f.texture;
    return Mix(c, f.colour2, bole);
}

Rgb Metal(const Finish& f, const FinishSample& at) {
    const float brush = FractalNoise(at.along * 0.01f / at.unit, at.across * 1.2f / at.unit,
                                     at.seed + at.side * 7, 3);
    return Scale(f.colour, 1.0f + f.texture * 0.35f * (brush - 0.5f));
}

Rgb Patina(const Finish& f, const FinishSample& at) {
    const float mottle =
        FractalNoise(at.along * 0.06f / at.unit, at.across * 0.08f / at.unit, at.seed + 23, 4);
    // Unlike the bole on gold, this can reach crests: at raised 1 a strong mottle still gives
    // nearly half the amount.
    const float amount = SmoothStep(0.35f, 0.85f, (1 - at.raised) * 0.7f + mottle * 0.6f);
    return Mix(f.colour, f.colour2, amount * f.texture);
}

Rgb Paper(const Finish& f, const FinishSample& at, bool linen) {
    const float x = at.along / at.unit;
    const float y = at.across / at.unit;
    float k = 1.0f + 0.02f * (FractalNoise(x * 0.3f, y * 0.3f, at.seed + 41, 2) - 0.5f);
    if (linen) {
        // Two noises stretched 7.5 times in crossing directions make the threads.
        const float warp = SmoothNoise(x * 0.9f, y * 0.12f, at.seed + 43);
        const float weft = SmoothNoise(x * 0.12f, y * 0.9f, at.seed + 47);
        k += f.texture * 0.09f * ((warp - 0.5f) + (weft - 0.5f));
    }
    return Scale(f.colour, k);
}
}  // namespace

SurfacePoint EvaluateFinish(const Finish& finish, const FinishSample& at) {
    SurfacePoint p;
    p.gloss = finish.gloss;
    p.shininess = finish.shininess;
    switch (finish.material) {
        case Material::Wood:
            p.albedo = Wood(finish, at);
            break;
        case Material::Gold:
            p.albedo = Gold(finish, at);
            p.metallic = true;
            break;
        case Material::Metal:
            p.albedo = Metal(finish, at);
            p.metallic = true;
            break;
        case Material::Patina:
            p.albedo = Patina(finish, at);
            p.metallic = true;
            break;
        case Material::Paint:
        case Material::Mat:
            p.albedo = Paper(finish, at, false);
            break;
        case Material::Linen:
            p.albedo = Paper(finish, at, true);
            break;
    }
    return p;
}

}  // namespace velmora::art

/*
 * Computes the height, relief and finish at one point of a moulding profile. EvaluateProfile finds
 * the step under the point, StepHeight shapes it, and ProfileTop supplies the scale that turns a
 * height into a raised value.
 */
#include "frame_profile.h"

#include <algorithm>
#include <cmath>

namespace velmora::art {

namespace {
constexpr float kPi = 3.14159265f;

// Height of one step at v (0..1 across the step); pitch is the step's width in moulding widths.
float StepHeight(const ProfileStep& step, float v, float along) {
    switch (step.shape) {
        case Shape::Flat:
            return step.from;
        case Shape::Slope:
            return step.from + (step.to - step.from) * v;
        case Shape::Round:
            return step.from +
                   step.to * std::sqrt(std::max(0.0f, 1.0f - (2 * v - 1) * (2 * v - 1)));
        case Shape::Cove:
            return step.from +
                   (step.to - step.from) * (1.0f - std::sqrt(std::max(0.0f, 1 - v * v)));
        case Shape::Ogee:
            return step.from + (step.to - step.from) * (0.5f - 0.5f * std::cos(kPi * v));
        case Shape::Pearls: {
            // Beads repeat at 1.15 step widths, so they come out slightly longer than wide;
            // between them the height drops to the base.
            const float pitch = step.width * 1.15f;
            const float phase = along / pitch - std::floor(along / pitch);
            const float dx = 2 * phase - 1;
            const float dy = 2 * v - 1;
            return step.from + step.to * std::sqrt(std::max(0.0f, 1.0f - dx * dx - dy * dy));
        }
        case Shape::Rope: {
            const float pitch = step.width * 1.4f;
            // Adding v shifts the twist by one full strand across the step, which slants the
            // strands.
            const float twist = std::abs(std::sin(kPi * (along / pitch + v)));
            const float round = std::sqrt(std::max(0.0f, 1.0f - (2 * v - 1) * (2 * v - 1)));
            return step.from + step.to * round * (0.45f + 0.55f * twist);
        }
    }
    return step.from;
}
}  // namespace

ProfilePoint EvaluateProfile(const std::vector<ProfileStep>& profile, float across, float along) {
    float total = 0;
    for (const ProfileStep& step : profile) total += step.width;
    // Scaling by the total lets widths add up to anything: with steps of 1 and 3, across 0.5 gives
    // position 2, a third of the way into the second step.
    float position = std::clamp(across, 0.0f, 1.0f) * total;
    for (const ProfileStep& step : profile) {
        // The last step accepts any remainder, so rounding cannot run past the end.
        if (position <= step.width || &step == &profile.back()) {
            const float v = step.width > 0 ? std::clamp(position / step.width, 0.0f, 1.0f) : 0;
            const float height = StepHeight(step, v, along);
            // A bead is a crest of its own, however low it sits in the profile.
            const bool bead = step.shape == Shape::Round || step.shape == Shape::Pearls ||
                              step.shape == Shape::Rope;
            // A bead runs from 0.5 at its foot to 1 at its crest. The inner bead of a classic
            // profile would otherwise reach just 0.08 / 0.26, about 0.31, and be coloured like a
            // recess.
            const float raised = bead && step.to > 0 ? 0.5f + 0.5f * (height - step.from) / step.to
                                                     : height / ProfileTop(profile);
            return {height, std::clamp(raised, 0.0f, 1.0f), step.finish};
        }
        position -= step.width;
    }
    // Reached only with an empty profile.
    return {};
}

float ProfileTop(const std::vector<ProfileStep>& profile) {
    // The small floor keeps the division in EvaluateProfile from being by zero on an entirely flat
    // profile.
    float top = 0.001f;
    for (const ProfileStep& step : profile) {
        const bool raised =
            step.shape == Shape::Round || step.shape == Shape::Pearls || step.shape == Shape::Rope;
        top = std::max({top, step.from, raised ? step.from + step.to : step.to});
    }
    return top;
}

}  // namespace velmora::art

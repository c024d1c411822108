#pragma once
// The height of a moulding profile across its width.
#include "frame_design.h"

namespace velmora::art {

struct ProfilePoint {
    float height = 0;  // in moulding widths
    float raised = 0;  // 0 in a recess to 1 on a crest: where gilding wears through
    int finish = 0;
};

// across: 0 at the outer edge to 1 at the inner edge; along: position along the side in
// moulding widths (used by beads and ropes).
ProfilePoint EvaluateProfile(const std::vector<ProfileStep>& profile, float across, float along);
// The highest point of the profile, for telling raised parts from recesses.
float ProfileTop(const std::vector<ProfileStep>& profile);

}  // namespace velmora::art

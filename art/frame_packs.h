#pragma once
// The four default frame packs and the frame designs in each.
#include <vector>

#include "frame_design.h"

namespace velmora::art {

const std::vector<FramePackDesign>& DefaultFramePacks();

}  // namespace velmora::art

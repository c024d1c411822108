#pragma once
// `LoadProject`: a saved project back into the creation, as it was left.
#include <QString>

namespace velmora {

struct ProjectWorld;

// Opens MyFrames/fileName (a bare name such as frame_00042.alv) into the creation: every
// stored field and slot, the frame of each format in the order 10X8, 8X10, 6X4, 4X6 (none
// where it is missing) with the layout and canvas copy of the stored format, the pack's 4X6
// frames as the frame list when its 4X6 frame loaded, and the photo from its path, mirrored as
// stored. Succeeds also without photo or frames.
//
// The number in the name becomes the project number before the file is opened; the creation
// owns that number only once the file has opened. A name without a number leaves the number
// and makes the next save take a fresh one. On failure the creation is unchanged.
bool LoadProject(ProjectWorld& world, const QString& fileName);

// The same from a project file at any path, leaving the project number as it is: how
// velmora-cli opens a project file it is given.
bool LoadProjectFile(ProjectWorld& world, const QString& path);

}  // namespace velmora

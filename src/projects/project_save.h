#pragma once
// `SaveProject`: the creation stored as its project, the JPEG and the project file side by
// side in MyFrames. The framing screen's Back calls it before the creation's Images go.
#include <QString>
#include <functional>

#include "platform/output_result.h"

namespace velmora {

struct Creation;
struct ProjectWorld;

// Writes the creation's rendered JPEG at path and logs its own failure. The program passes the
// renderer's JPEG output (SaveCreationJpeg), tests a writer of their own.
using CreationJpegWriter =
    std::function<OutputResult(const Creation& creation, const QString& path)>;

// Without a photo nothing is written and the save fails. Otherwise, under the project number
// (a fresh one first when the creation has none of its own): MyFrames is made, the JPEG and the
// project file are each written whole beside their names, and only when both are do they take
// their names, the project file first (a save that fails or is cut short at any moment leaves
// the previous files whole, and never a picture without its project file); the preview is
// released meanwhile and loaded from the new JPEG; last CurrentFrame is set to the number. Made:
// "project N" at its project file; otherwise the failure. Failures of the save's own are logged
// in velmora.projects, the JPEG writer's by the writer.
OutputResult SaveProject(ProjectWorld& world, const CreationJpegWriter& writeJpeg);

}  // namespace velmora

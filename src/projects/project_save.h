#pragma once
// `SaveProject`: the creation stored as its project, the JPEG and the project file side by
// side in MyFrames. The framing screen's Back calls it before the creation's Images go.
#include <QString>
#include <functional>

namespace velmora {

struct Creation;
struct ProjectWorld;

// Writes the creation's rendered JPEG at path; true when it was written. The program passes
// the renderer's JPEG output, tests a writer of their own.
using CreationJpegWriter = std::function<bool(const Creation& creation, const QString& path)>;

// Without a photo nothing is written and the result is false. Otherwise, under the project
// number (a fresh one first when the creation has none of its own): MyFrames is made, the
// preview released, the JPEG and then the project file each written aside and renamed over the
// old one (a save cut short at any moment leaves the previous file whole), the preview loaded
// from the new JPEG, and last CurrentFrame set to the number. A file that cannot be written is
// not reported; the result is whether CurrentFrame was written.
bool SaveProject(ProjectWorld& world, const CreationJpegWriter& writeJpeg);

}  // namespace velmora

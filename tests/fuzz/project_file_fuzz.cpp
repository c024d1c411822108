// Project files come from MyFrames, where anything may be put. Any input must be refused or
// read into safe values without reading past it; what was read must write back as a file that
// reads the same, and must go into a creation and come out unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "frames/frame_names.h"
#include "frames/pack_list.h"
#include "projects/project_file.h"
#include "projects/project_state.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckSafe(const velmora::ProjectHeader& h) {
    using namespace velmora;
    Check(FindPrintSize(h.printSize) != nullptr);
    Check(std::isfinite(h.zoom) && std::abs(h.zoom) <= kMaxProjectZoom);
    Check(std::isfinite(h.rotation));
    Check(h.matteColour <= 0xFFFFFFu);
    Check(h.frameName.size() <= kFrameNameField && h.photoPath.size() <= kPhotoPathField &&
          h.packName.size() < kPackNameField);
    Check(h.frameName.empty() || IsPlainFileName(QByteArrayView(h.frameName)));
    Check(h.packName.empty() || IsPackName(QByteArrayView(h.packName)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    const ProjectFileReading reading = DecodeProjectFile(std::span(data, size));
    Check(reading.project.has_value() == reading.refusal.isEmpty());
    if (size != kProjectFileSize) {
        Check(!reading.project);
        return 0;
    }
    if (!reading.project) return 0;
    const ProjectFile& project = *reading.project;
    CheckSafe(project.header);

    // Written back, it reads the same and needs no mending but the note of each name kept as
    // stored, and writing it again changes nothing.
    const ProjectFileBytes written = EncodeProjectFile(project);
    Check(written.size() == kProjectFileSize);
    const ProjectFileReading again = DecodeProjectFile(written);
    const auto keptNames = static_cast<qsizetype>(!project.header.storedFrameName.empty()) +
                           static_cast<qsizetype>(!project.header.storedPackName.empty());
    Check(again.project.has_value() && again.mended.size() == keptNames);
    const ProjectHeader& h = again.project->header;
    Check(h.frameName == project.header.frameName && h.packName == project.header.packName &&
          h.storedFrameName == project.header.storedFrameName &&
          h.storedPackName == project.header.storedPackName);
    Check(EncodeProjectFile(*again.project) == written);

    // Through the creation and back: the same fields and slots.
    Creation creation;
    RestoreProjectFields(creation, project);
    Check(EncodeProjectFile(ProjectFileOfCreation(creation)) == written);
    return 0;
}

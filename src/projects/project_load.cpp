#include "projects/project_load.h"

#include <QFile>

#include "frames/frame_list.h"
#include "frames/frame_loading.h"
#include "frames/frame_names.h"
#include "frames/frame_pack.h"
#include "pack/pack_reader.h"
#include "platform/log_categories.h"
#include "projects/project_companion.h"
#include "projects/project_file_io.h"
#include "projects/project_number.h"
#include "projects/project_paths.h"
#include "projects/project_state.h"
#include "projects/project_world.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

namespace {

// Each format's frame is replaced by what its archive gives, none included; the stored
// format also gets its layout and canvas copy.
void LoadStoredFrame(ProjectWorld& world) {
    Creation& creation = world.creation;
    // Copies, so every format and the frame list use the same names whatever loading does to the
    // creation.
    const std::string packName = creation.packName;
    const std::string frameName = creation.frameName;
    for (const int32_t code : kFrameLoadOrder) {
        Image& frame = *FrameImageOf(creation, code);
        frame.Reset();
        frame = LoadFrameImage(world.packReader, creation,
                               QString::fromLatin1(FindPrintSize(code)->name), packName,
                               QByteArrayView(frameName));
        // Only the stored format goes on from here; the others just keep their frame image.
        if (code != creation.printSize) continue;
        ApplyCanvasLayout(creation, code);
        creation.canvasFrame.Reset();
        creation.canvasFrame = MakeCanvasFrame(creation, frame);
    }
    // Checked after the loop, when the 4X6 image is this project's and not one left from before.
    // Without it world.frames is not touched here.
    if (FrameImageOf(creation, kPrintSize4x6)->HasPicture()) {
        OpenFramePack(world.packReader, world.frames, creation,
                      QString::fromLatin1(FindPrintSize(kPrintSize4x6)->name), packName,
                      world.indexFeedback);
    }
}

void LoadStoredPhoto(Creation& creation) {
    creation.photo.Reset();
    PictureBound bound;
    bound.upright = creation.photoUpright;
    creation.photo =
        DecodeImageFile(QFile::decodeName(QByteArray::fromStdString(creation.photoPath)), bound);
    // The photo stays without a picture, but the path and flags remain in the creation.
    if (!creation.photo.HasPicture()) return;
    // The stored flags say how the pixels were mirrored; the file holds them unmirrored.
    if (creation.flipHorizontal) MirrorImage(creation.photo, FlipDirection::Horizontal);
    if (creation.flipVertical) MirrorImage(creation.photo, FlipDirection::Vertical);
}

// The companion beside the project file read at path (its header and the digest of its bytes),
// when it was written with that file; one that was not is ignored with a line in the log, and
// the next save replaces it.
std::optional<ProjectCompanion> CompanionOf(const QString& path, const ProjectHeader& header,
                                            const std::string& sha256) {
    std::optional<ProjectCompanion> companion = ReadProjectCompanion(path);
    QString why;
    if (companion && !CompanionBelongsTo(*companion, path, header, sha256, why)) {
        qCInfo(lcProjects).noquote()
            << QString("%1 is ignored: %2").arg(ProjectCompanionPath(path), why);
        return std::nullopt;
    }
    return companion;
}

}  // namespace

bool LoadProject(ProjectWorld& world, const QString& fileName) {
    const std::optional<int32_t> number = ProjectNumberOfFileName(fileName);
    if (number) world.projectNumber.value = *number;
    // Cleared before the first return, so every failure leaves the number not owned.
    world.projectNumber.own = false;
    // The name is joined to the project folder below, so one that is not a plain file name is
    // refused first.
    if (!IsPlainFileName(QFile::encodeName(fileName))) return false;
    if (!LoadProjectFile(world, ProjectPath(world.packReader.installDirectory, fileName))) {
        return false;
    }
    // frame_00042.alv sets the value to 42 and owns it; holiday.alv opens too, but keeps the old
    // value and does not own it.
    world.projectNumber.own = number.has_value();
    return true;
}

bool LoadProjectFile(ProjectWorld& world, const QString& path) {
    std::string sha256;
    const ProjectFileReading reading = ReadProjectFile(path, &sha256);
    if (!reading.project) return false;
    RestoreProjectFields(world.creation, *reading.project);
    const std::optional<ProjectCompanion> companion =
        CompanionOf(path, reading.project->header, sha256);
    world.creation.photoUpright =
        companion ? companion->photoUpright : PhotoPathDrawnUpright(world.creation.photoPath);
    if (companion && !companion->photoPath.empty()) {
        world.creation.photoPath = companion->photoPath;
    }
    LoadStoredFrame(world);
    LoadStoredPhoto(world.creation);
    return true;
}

}  // namespace velmora

// velmora-cli render FILE OUT.jpg [--ppi 100|300] | FILE OUT.bmp: a project file opened as the
// program opens a project, into a fresh creation, and saved as the program saves the creation:
// as its JPEG (at the OutputResolution setting unless --ppi says), or as the wallpaper's BMP.
#include <QFile>

#include <memory>
#include <optional>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/frame_arguments.h"
#include "cli/pack_argument.h"
#include "cli/project_argument.h"
#include "frames/print_frame.h"
#include "output/save_creation_jpeg.h"
#include "output/wallpaper_output.h"
#include "platform/settings.h"
#include "projects/project_load.h"
#include "projects/project_number.h"
#include "projects/project_preview.h"
#include "projects/project_world.h"
#include "workspace/creation.h"

namespace velmora::cli {

int RunRender(const QStringList& args) {
    if (args.size() != 2 && args.size() != 4) return UsageOf("render");
    const bool bmp = args[1].endsWith(".bmp", Qt::CaseInsensitive);
    if (!bmp && !args[1].endsWith(".jpg", Qt::CaseInsensitive)) return UsageOf("render");
    std::optional<int32_t> ppi;
    if (args.size() == 4) {
        // The wallpaper's BMP has one size only.
        if (bmp || args[2] != "--ppi") return UsageOf("render");
        ppi = PictureResolutionNamed(args[3]);
        if (!ppi) return UsageOf("render");
    }
    const QString path = ProjectFileArgument(args[0]);
    if (!ReadReportedProjectFile(path).project) return kExitFailure;

    platform::SettingsStore settings(platform::SettingsStore::DefaultPath());
    // The packs are read as the program reads them, shared ones linked in.
    FrameLibrary library(PrepareInstallDirectory());
    auto creation = std::make_unique<Creation>();
    ProjectNumber number;
    ProjectPreview preview;
    ProjectWorld world{.packReader = *library.reader,
                       .frames = *library.frames,
                       .creation = *creation,
                       .settings = settings,
                       .projectNumber = number,
                       .preview = preview};
    if (!LoadProjectFile(world, path)) return Fail(path + ": the project does not open");
    if (!creation->photo.HasPicture()) {
        Note("the photo " + QFile::decodeName(QByteArray::fromStdString(creation->photoPath)) +
             " cannot be read (" + NoPictureReason(creation->photo) + "); rendered without it");
    }
    if (!FrameImageOf(*creation, creation->printSize)->HasPicture() &&
        !creation->frameName.empty()) {
        std::fprintf(stderr, "velmora-cli: the frame %s of pack %s is not installed\n",
                     creation->frameName.c_str(), creation->packName.c_str());
    }
    const platform::StartupSettings startup = platform::ReadStartupSettings(settings);
    const OutputResult written =
        bmp ? RenderCreationToBmp(*creation, args[1])
            : SaveCreationJpeg(*creation, args[1], startup.compValue, nullptr,
                               ppi.value_or(startup.outputResolution),
                               PrintFrameSource(*library.reader));
    if (!written) return Fail(written.reason);
    return kExitOk;
}

}  // namespace velmora::cli

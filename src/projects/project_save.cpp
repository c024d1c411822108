#include "projects/project_save.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pack/pack_layer.h"
#include "platform/log_categories.h"
#include "platform/settings.h"
#include "projects/project_file_io.h"
#include "projects/project_number.h"
#include "projects/project_paths.h"
#include "projects/project_preview.h"
#include "projects/project_state.h"
#include "projects/project_world.h"
#include "workspace/creation.h"

namespace velmora {

namespace {

// The JPEG is written under a name the project browser does not list, then renamed over the
// old one in one step.
OutputResult WriteJpegAside(const CreationJpegWriter& writeJpeg, const Creation& creation,
                            const QString& path) {
    const QString aside = path + ".saving";
    const OutputResult written = writeJpeg(creation, aside);
    if (!written) {
        QFile::remove(aside);
        return written;
    }
    if (std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData()) !=
        0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(aside);
        return Logged(
            lcProjects(),
            OutputResult::Failed("cannot rename " + aside + " to " + path + ": " + why, path));
    }
    return OutputResult::Made("the project's JPEG", path);
}

// CurrentFrame set to the project's number, for the next start.
OutputResult SetCurrentFrame(platform::SettingsStore& settings, int32_t number) {
    const QString& path = settings.FilePath();
    if (settings.WriteNumber(platform::setting::kCurrentFrame, number)) {
        return OutputResult::Made("CurrentFrame", path);
    }
    return Logged(lcProjects(),
                  OutputResult::Failed(
                      QString("cannot set CurrentFrame to %1 in %2").arg(number).arg(path), path));
}

}  // namespace

OutputResult SaveProject(ProjectWorld& world, const CreationJpegWriter& writeJpeg) {
    const Creation& creation = world.creation;
    if (!creation.photo.HasPicture()) {
        return Logged(lcProjects(),
                      OutputResult::Failed("no project saved: the creation has no photo"));
    }
    const QString& install = world.packLayer.installDirectory;
    ProjectNumber& number = world.projectNumber;
    if (!number.own) {
        number.value = AllocateProjectNumber(world.settings, install, number.value);
        number.own = true;
    }
    QDir().mkpath(ProjectFolderPath(install));
    world.preview.Release();
    const OutputResult jpeg =
        WriteJpegAside(writeJpeg, creation, ProjectJpegPath(install, number.value));
    world.preview.Load(install, number.value);
    const QString filePath = ProjectFilePath(install, number.value);
    const OutputResult file =
        Logged(lcProjects(), WriteProjectFile(filePath, ProjectFileOfCreation(creation)));
    const OutputResult current = SetCurrentFrame(world.settings, number.value);
    for (const OutputResult* step : {&jpeg, &file, &current}) {
        if (!*step) return *step;
    }
    return OutputResult::Made(QString("project %1").arg(number.value), filePath);
}

}  // namespace velmora

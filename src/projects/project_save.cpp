#include "projects/project_save.h"

#include <QDir>
#include <QFile>
#include <cstdio>

#include "pack/pack_layer.h"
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
bool WriteJpegAside(const CreationJpegWriter& writeJpeg, const Creation& creation,
                    const QString& path) {
    const QString aside = path + ".saving";
    if (!writeJpeg(creation, aside)) {
        QFile::remove(aside);
        return false;
    }
    if (std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData()) !=
        0) {
        QFile::remove(aside);
        return false;
    }
    return true;
}

}  // namespace

bool SaveProject(ProjectWorld& world, const CreationJpegWriter& writeJpeg) {
    const Creation& creation = world.creation;
    if (!creation.photo.HasPicture()) return false;
    const QString& install = world.packLayer.installDirectory;
    ProjectNumber& number = world.projectNumber;
    if (!number.own) {
        number.value = AllocateProjectNumber(world.settings, install, number.value);
        number.own = true;
    }
    QDir().mkpath(ProjectFolderPath(install));
    world.preview.Release();
    WriteJpegAside(writeJpeg, creation, ProjectJpegPath(install, number.value));
    world.preview.Load(install, number.value);
    WriteProjectFile(ProjectFilePath(install, number.value), ProjectFileOfCreation(creation));
    return world.settings.WriteNumber(platform::setting::kCurrentFrame, number.value);
}

}  // namespace velmora

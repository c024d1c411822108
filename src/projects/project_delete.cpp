#include "projects/project_delete.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "projects/photo_link.h"
#include "projects/project_companion.h"
#include "projects/project_list.h"
#include "projects/project_paths.h"

namespace velmora {

void DeleteProjectFiles(const QString& installDirectory, const QString& pictureName) {
    const QString projectFile =
        ProjectPath(installDirectory, ProjectFileNameOfPicture(pictureName));
    QFile::remove(ProjectCompanionPath(projectFile));
    QFile::remove(projectFile);
    QFile::remove(ProjectPath(installDirectory, pictureName));

    // The kept photo carries the project's base name and the photo's own suffix, if any.
    const QString baseName = QFileInfo(pictureName).completeBaseName();
    QDir photos(ProjectFolderPath(installDirectory) + kProjectPhotoFolder);
    const QStringList kept =
        photos.entryList({baseName, baseName + ".*"}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : kept) {
        // One suffix only, as the photo was kept: "frame_00001.x.jpg" is not this project's.
        if (name == baseName || !name.mid(baseName.size() + 1).contains('.')) {
            QFile::remove(photos.filePath(name));
        }
    }
}

}  // namespace velmora

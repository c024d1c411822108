#include "projects/project_list.h"

#include <QDir>

#include "projects/project_paths.h"

namespace velmora {

QStringList ListProjectPictures(const QString& installDirectory) {
    const QDir folder(ProjectFolderPath(installDirectory));
    // Without QDir::CaseSensitive the pattern ignores letter case.
    return folder.entryList({"*.jpg"}, QDir::Files, QDir::Name).mid(0, kMaxListedProjects);
}

QString ProjectFileNameOfPicture(const QString& pictureName) {
    const qsizetype dot = pictureName.lastIndexOf('.');
    return (dot < 0 ? pictureName : pictureName.left(dot)) + ".alv";
}

int NextProjectPageStart(int pageStart, int count) {
    int start = pageStart + kProjectPageCells;
    if (start >= count) start = count - kProjectPageCells;
    return start < 0 ? 0 : start;
}

}  // namespace velmora

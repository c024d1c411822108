#include "projects/project_list.h"

#include <QDir>
#include <QSet>

#include "projects/project_file.h"
#include "projects/project_paths.h"

namespace velmora {

QStringList ListProjectPictures(const QString& installDirectory) {
    const QDir folder(ProjectFolderPath(installDirectory));
    // Without QDir::CaseSensitive the patterns ignore letter case.
    const QFileInfoList files = folder.entryInfoList({"*.jpg", "*.alv"}, QDir::Files, QDir::Name);
    QSet<QString> projectFiles;
    for (const QFileInfo& file : files) {
        if (file.suffix() == "alv" && file.size() == static_cast<qint64>(kProjectFileSize)) {
            projectFiles.insert(file.fileName());
        }
    }
    QStringList pictures;
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (file.suffix().compare("jpg", Qt::CaseInsensitive) == 0 &&
            projectFiles.contains(ProjectFileNameOfPicture(name))) {
            pictures << name;
        }
    }
    return pictures;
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

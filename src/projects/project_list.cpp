/*
 * Finds the projects to show by one pass over the folder, then pairs each picture name with its
 * project file in memory. Just the pairs found that way cost a further stat, which checks the
 * project file's size. Name tests come before file tests throughout, which keeps a large folder
 * cheap to list.
 */
#include "projects/project_list.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cstring>

#include "projects/project_file.h"
#include "projects/project_paths.h"

namespace velmora {

namespace {

bool EndsInProjectSuffix(const char* name, size_t length) {
    if (length < 4 || name[length - 4] != '.') return false;
    const char* suffix = name + length - 3;
    return strncasecmp(suffix, "jpg", 3) == 0 || strncasecmp(suffix, "alv", 3) == 0;
}

// A regular file, or a link that leads to one.
bool IsFileEntry(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG) return true;
    // Some file systems do not report a type, so an unknown entry is looked up like a link.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    struct stat status {};
    // Without AT_SYMLINK_NOFOLLOW the lookup follows the link: one to a folder, or to nothing, is
    // left out.
    return ::fstatat(folder, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

// Whether folder/name is a regular file of a project file's size.
bool IsProjectFileSized(const QByteArray& folder, const QString& name) {
    struct stat status {};
    const QByteArray path = folder + '/' + QFile::encodeName(name);
    return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_size == static_cast<off_t>(kProjectFileSize);
}

}  // namespace

QStringList ProjectFileNamesIn(const QString& folder) {
    QStringList names;
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory) return names;
    while (const dirent* entry = ::readdir(directory)) {
        const size_t length = std::strlen(entry->d_name);
        if (EndsInProjectSuffix(entry->d_name, length) && IsFileEntry(::dirfd(directory), *entry)) {
            // The name is copied here because the next readdir may overwrite the entry.
            names << QFile::decodeName(QByteArray(entry->d_name, static_cast<qsizetype>(length)));
        }
    }
    ::closedir(directory);
    return names;
}

QStringList ListProjectPictures(const QString& installDirectory) {
    const QString folder = ProjectFolderPath(installDirectory);
    const QStringList names = ProjectFileNamesIn(folder);
    const QSet<QString> present(names.begin(), names.end());
    const QByteArray encodedFolder = QFile::encodeName(folder);
    QStringList pictures;
    for (const QString& name : names) {
        if (!name.endsWith(".jpg", Qt::CaseInsensitive)) continue;
        const QString projectFile = ProjectFileNameOfPicture(name);
        // The set compares letter case exactly: frame_00001.JPG is listed beside frame_00001.alv,
        // but not beside frame_00001.ALV.
        if (present.contains(projectFile) && IsProjectFileSized(encodedFolder, projectFile)) {
            pictures << name;
        }
    }
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

QString ProjectFileNameOfPicture(const QString& pictureName) {
    // Just the last extension goes: "a.b.jpg" gives "a.b.alv".
    const qsizetype dot = pictureName.lastIndexOf('.');
    return (dot < 0 ? pictureName : pictureName.left(dot)) + ".alv";
}

int NextProjectPageStart(int pageStart, int count) {
    int start = pageStart + kProjectPageCells;
    // With 8 projects the starts run 0, 6, 2 and then stay at 2, as 2 + 6 reaches the end again;
    // with 4 this gives -2, which the return raises to 0.
    if (start >= count) start = count - kProjectPageCells;
    return start < 0 ? 0 : start;
}

}  // namespace velmora

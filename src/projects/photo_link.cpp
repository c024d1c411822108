/*
 * Builds the short path from the project number and the photo's suffix, tries a symbolic link
 * there and falls back to a size-limited copy. The link's error is held back and reported only if
 * the copy fails too.
 */
#include "projects/photo_link.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/regular_file.h"
#include "platform/safe_save.h"
#include "projects/project_paths.h"

namespace velmora {

namespace {

// A link made beside its name and renamed over it, so a link or file there is replaced.
bool ReplaceWithLink(const QByteArray& target, const QString& path, QString& why) {
    const QByteArray name = QFile::encodeName(path);
    // The link is made under a side name because symlink() refuses a name that exists, while
    // rename() replaces it in one step.
    const QByteArray aside = name + ".saving";
    ::unlink(aside.constData());
    if (::symlink(target.constData(), aside.constData()) != 0 ||
        std::rename(aside.constData(), name.constData()) != 0) {
        // Read before the unlink below, which may overwrite errno.
        why = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(aside.constData());
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> KeepPhotoThroughLink(const QString& installDirectory, int projectNumber,
                                                const std::string& photoPath, QString& why) {
    const QString photo = QFile::decodeName(QByteArray::fromStdString(photoPath));
    const QString suffix = QFileInfo(photo).suffix();
    const QString folder = ProjectFolderPath(installDirectory) + kProjectPhotoFolder;
    // A suffix over eight characters is dropped whole to keep the path short; "jpeg" is kept as
    // ".jpeg".
    const QString path = folder + "/" + ProjectBaseName(projectNumber) +
                         (suffix.isEmpty() || suffix.size() > 8 ? QString() : "." + suffix);
    if (!QDir().mkpath(folder)) {
        why = "cannot make " + folder;
        return std::nullopt;
    }
    QString linkWhy;
    if (!ReplaceWithLink(QByteArray::fromStdString(photoPath), path, linkWhy)) {
        const std::optional<QByteArray> bytes =
            platform::ReadRegularFile(photo, kMaxCopiedPhotoBytes);
        // An unreadable or too large photo becomes a failed result, so both failures share the
        // report below.
        const OutputResult copied = bytes ? platform::SaveBytesSafely(path, *bytes)
                                          : OutputResult::Failed("cannot read " + photo);
        if (!copied) {
            why = "cannot link " + path + " to the photo: " + linkWhy + "; " + copied.reason;
            return std::nullopt;
        }
    }
    return QFile::encodeName(path).toStdString();
}

}  // namespace velmora

#include "projects/photo_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/regular_file.h"
#include "platform/safe_save.h"
#include "projects/project_paths.h"

namespace velmora {

std::optional<std::string> KeepPhotoThroughLink(const QString& installDirectory, int projectNumber,
                                                const std::string& photoPath, QString& why) {
    const QString photo = QFile::decodeName(QByteArray::fromStdString(photoPath));
    const QString suffix = QFileInfo(photo).suffix();
    const QString folder = ProjectFolderPath(installDirectory) + kProjectPhotoFolder;
    // The suffix is what follows the last dot: "jpeg" is kept, while "backup2024", at 10
    // characters, exceeds 8 and is dropped.
    const QString path = folder + "/" + ProjectBaseName(projectNumber) +
                         (suffix.isEmpty() || suffix.size() > 8 ? QString() : "." + suffix);
    if (!QDir().mkpath(folder)) {
        why = "cannot make " + folder;
        return std::nullopt;
    }
    // The link gets the caller's bytes, not the decoded name, so a path that does not decode
    // cleanly is passed on unaltered.
    const OutputResult linked =
        platform::SaveLinkSafely(path, QByteArray::fromStdString(photoPath));
    if (!linked) {
        const std::optional<QByteArray> bytes =
            platform::ReadRegularFile(photo, kMaxCopiedPhotoBytes);
        const OutputResult copied = bytes ? platform::SaveBytesSafely(path, *bytes)
                                          : OutputResult::Failed("cannot read " + photo);
        if (!copied) {
            // The copy is tried only after the link failed, so both reasons are reported.
            why = linked.reason + "; " + copied.reason;
            return std::nullopt;
        }
    }
    return QFile::encodeName(path).toStdString();
}

}  // namespace velmora

#include "projects/save_leftovers.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "platform/safe_save.h"
#include "projects/photo_link.h"
#include "projects/project_paths.h"

namespace velmora {

bool IsSaveLeftoverName(const QString& fileName) {
    // The one save's temporaries, and what earlier versions left: a project's file aside
    // ("frame_00042.jpg.saving", its photo link "frame_00042.png.saving") and the temporaries
    // of their project file saves ("frame_00042.alv.Ab12Cd").
    static const QRegularExpression projectAside(R"(^frame_\d{5,}\.[A-Za-z0-9]{1,8}\.saving$)");
    static const QRegularExpression olderTemporary(R"(^frame_\d{5,}\.alv\.[A-Za-z0-9]{6}$)");
    return platform::IsSafeSaveTemporaryName(fileName) || projectAside.match(fileName).hasMatch() ||
           olderTemporary.match(fileName).hasMatch();
}

int RemoveSaveLeftovers(const QString& installDirectory, const QDateTime& now) {
    const qint64 before = now.toSecsSinceEpoch() - kLeftoverAgeSeconds;
    const QString folder = ProjectFolderPath(installDirectory);
    int removed = 0;
    for (const QString& path : {folder, folder + kProjectPhotoFolder}) {
        const QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : names) {
            if (!IsSaveLeftoverName(name)) continue;
            // The entry itself (a link aside is one), not what it may point at.
            const QByteArray file = QFile::encodeName(QDir(path).filePath(name));
            struct stat status {};
            if (::lstat(file.constData(), &status) != 0 || S_ISDIR(status.st_mode)) continue;
            if (status.st_mtime >= before) continue;
            if (::unlink(file.constData()) == 0) ++removed;
        }
    }
    return removed;
}

}  // namespace velmora

/*
 * Chooses the data folders from where the executable lies. With /usr/share/velmora/GameArt
 * present, /usr/bin gives /usr/share/velmora/ and the user's own folder; a program in any other
 * layout gets its own folder for both.
 */
#include "platform/data_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/install_directory.h"

namespace velmora::platform {

namespace {

constexpr const char* kSharedFolder = "../share/velmora";
constexpr const char* kSharedMarker = "GameArt";

}  // namespace

QString UserDataFolder() {
    return WithTrailingSeparator(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velmora");
}

DataFolders DataFoldersForExecutable(const QString& executableFolder) {
    const QDir executableDir(executableFolder);
    const QString shared = QDir::cleanPath(executableDir.filePath(kSharedFolder));
    const bool installed =
        executableDir.dirName() == "bin" && QFileInfo(QDir(shared).filePath(kSharedMarker)).isDir();
    if (!installed) {
        const QString own = WithTrailingSeparator(executableFolder);
        // Two equal strings are what makes Installed() false.
        return {own, own};
    }
    return {WithTrailingSeparator(shared), UserDataFolder()};
}

}  // namespace velmora::platform

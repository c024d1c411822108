/*
 * Settles which folders the program's data paths start from: the stored install path when a
 * settings file was already there, otherwise the layout around the executable.
 */
#include "platform/install_directory.h"

#include "platform/data_folders.h"
#include "platform/settings.h"

namespace velmora::platform {

QString WithTrailingSeparator(const QString& folder) {
    // The loop stops at one character, so "/" survives; "/data//" becomes "/data/", and an empty
    // folder becomes "/".
    QString path = folder;
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    if (!path.endsWith('/')) path += '/';
    return path;
}

InstallDirectory ReadInstallDirectory(const SettingsStore& store, const QString& executableFolder) {
    InstallDirectory result;
    if (store.ExistedAtStart()) {
        const std::optional<std::string> installPath = store.ReadPath(setting::kInstallPath);
        if (installPath && !installPath->empty()) {
            result.path = WithTrailingSeparator(QString::fromStdString(*installPath));
            result.sharedPath = result.path;
            return result;
        }
        // Set only on this path, so a first start, which takes the same folders below, does not
        // count as a fallback.
        result.fellBackToExecutableFolder = true;
    }
    const DataFolders folders = DataFoldersForExecutable(executableFolder);
    result.path = folders.user;
    result.sharedPath = folders.shared;
    return result;
}

InstallDirectory DetermineInstallDirectory(SettingsStore& store, const QString& executableFolder) {
    if (!store.ExistedAtStart()) store.EnsureExists();
    return ReadInstallDirectory(store, executableFolder);
}

}  // namespace velmora::platform

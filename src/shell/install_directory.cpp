/*
 * Chooses the root folder for data paths, from the stored InstallPath or else the executable's
 * folder, and brings it to one trailing slash.
 */
#include "shell/install_directory.h"

#include "platform/settings.h"

namespace velmora {

// Strips surplus slashes, then adds one: "/opt/velmora//" becomes "/opt/velmora/". The length test
// leaves the root "/" as it is.
QString WithTrailingSeparator(const QString& folder) {
    QString path = folder;
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    if (!path.endsWith('/')) path += '/';
    return path;
}

InstallDirectory DetermineInstallDirectory(platform::SettingsStore& store,
                                           const QString& executableFolder) {
    InstallDirectory result;
    if (store.ExistedAtStart()) {
        const std::optional<std::string> installPath = store.ReadText(platform::setting::kInstallPath);
        if (installPath && !installPath->empty()) {
            result.path = WithTrailingSeparator(QString::fromStdString(*installPath));
            return result;
        }
        // Set only when settings existed without a usable path; a first start takes the same
        // folder but leaves the flag false.
        result.fellBackToExecutableFolder = true;
    } else {
        store.EnsureExists();
    }
    result.path = WithTrailingSeparator(executableFolder);
    return result;
}

}  // namespace velmora

#pragma once
// The install directory, the root of every data path. It always ends with "/".
#include <QString>

namespace velmora {

namespace platform {
class SettingsStore;
}

struct InstallDirectory {
    QString path;
    // True when the settings existed but held no usable InstallPath, so the executable's
    // folder was taken instead.
    bool fellBackToExecutableFolder = false;
};

// When the settings file existed before this start, InstallPath names the directory (a
// missing or empty value falls back to the executable's folder). On a first start the
// settings file is created and the directory is the executable's folder.
InstallDirectory DetermineInstallDirectory(platform::SettingsStore& store,
                                           const QString& executableFolder);

// The folder with exactly one trailing "/".
QString WithTrailingSeparator(const QString& folder);

}  // namespace velmora

#pragma once
// The install directory, the root of every data path. It always ends with "/".
#include <QString>

namespace velmora::platform {

class SettingsStore;

struct InstallDirectory {
    QString path;        // where every data path starts; the user's writable data lives here
    QString sharedPath;  // where the read-only data really lives: path, unless installed
    // True when the settings existed but held no usable InstallPath, so the executable's
    // folder was taken instead.
    bool fellBackToExecutableFolder = false;
};

// The rule, without changing anything: when the settings file existed before this start,
// InstallPath names the directory (a missing or empty value falls back to the executable's
// folder); otherwise the directory is the executable's folder. "The executable's folder" is
// read through its layout (data_folders.h): installed, it is the user's data folder.
InstallDirectory ReadInstallDirectory(const SettingsStore& store, const QString& executableFolder);

// The rule at the program's start: as ReadInstallDirectory, and on a first start the settings
// file is created.
InstallDirectory DetermineInstallDirectory(SettingsStore& store, const QString& executableFolder);

// The folder with exactly one trailing "/".
QString WithTrailingSeparator(const QString& folder);

}  // namespace velmora::platform

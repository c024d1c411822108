/*
 * Works out the two names a wallpaper picture can have and which one to write next. The choice
 * rests only on which files exist and their modification times, so the alternation needs no stored
 * state.
 */
#include "output/wallpaper_file.h"

#include <QDir>
#include <QFileInfo>

#include "platform/data_folders.h"
#include "platform/data_path.h"
#include "platform/settings.h"

namespace velmora {

QString WallpaperSettingPath(const platform::SettingsStore& store) {
    const std::optional<std::string> stored = store.ReadText(platform::setting::kWallpaperPath);
    if (stored && !stored->empty()) return QFile::decodeName(QByteArray::fromStdString(*stored));
    return platform::DataPath(platform::UserDataFolder(), {"FrameWallpaper.bmp"});
}

QString WallpaperTwinPath(const QString& settingPath) {
    const QFileInfo file(settingPath);
    const QString suffix = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    // The suffix starts at the last dot: "a.b.bmp" gives "a.b-2.bmp", and a name without one,
    // "paper", gives "paper-2".
    const QString base = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    return QDir(file.path()).filePath(base + "-2" + suffix);
}

WallpaperFiles NextWallpaperFiles(const QString& settingPath) {
    const QString twin = WallpaperTwinPath(settingPath);
    const QFileInfo first(settingPath);
    const QFileInfo second(twin);
    // The comparison is strict, so two files of equal time select the setting's path.
    const bool writeTwin =
        first.exists() && (!second.exists() || second.lastModified() < first.lastModified());
    return writeTwin ? WallpaperFiles{twin, settingPath} : WallpaperFiles{settingPath, twin};
}

}  // namespace velmora

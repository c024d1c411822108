#pragma once
// Where the skin lives below the install directory.
#include <QFileInfo>
#include <QString>

#include "platform/data_path.h"
#include "skin_layout/skin_layout.h"

namespace velmora {

inline constexpr const char* kSkinFolder = "GameArt";
inline constexpr const char* kSkinArchive = "Game.Pak";
inline constexpr const char* kSplashFile = "SplashScreen.jpg";
inline constexpr const char* kClickFile = "click.wav";
inline constexpr const char* kWaitCursorFile = "wait3d.ani";

// install directory, "GameArt", name. The folder is always spelled "GameArt": file systems
// here tell case apart, so every skin file is found in the one folder the art is installed in.
inline QString SkinFilePath(const QString& installDirectory, const QString& name) {
    return platform::DataPath(installDirectory, {kSkinFolder, name});
}

// The loose skin file of that scale (SkinFileAtScale) when it is there, else the plain one.
inline QString ScaledSkinFilePath(const QString& installDirectory, const QString& name, int scale) {
    const QString scaled = SkinFilePath(installDirectory, SkinFileAtScale(name, scale));
    return scale > 1 && QFileInfo::exists(scaled) ? scaled : SkinFilePath(installDirectory, name);
}

}  // namespace velmora

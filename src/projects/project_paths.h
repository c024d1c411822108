#pragma once
// Names and paths of saved projects: MyFrames/frame_NNNNN.jpg beside frame_NNNNN.alv.
#include <QString>

#include "platform/data_path.h"
#include "platform/install_directory.h"

namespace velmora {

inline constexpr const char* kProjectFolder = "MyFrames";

// "frame_" followed by the number in at least five digits, e.g. frame_00042.
inline QString ProjectBaseName(int projectNumber) {
    return QString::asprintf("frame_%.5d", projectNumber);
}
inline QString ProjectJpegName(int projectNumber) {
    return ProjectBaseName(projectNumber) + ".jpg";
}
inline QString ProjectFileName(int projectNumber) {
    return ProjectBaseName(projectNumber) + ".alv";
}

// install directory + "MyFrames/", with its trailing "/": the folder listed and created.
inline QString ProjectFolderPath(const QString& installDirectory) {
    return platform::WithTrailingSeparator(platform::DataPath(installDirectory, {kProjectFolder}));
}
// A file of the project folder by name.
inline QString ProjectPath(const QString& installDirectory, const QString& fileName) {
    return platform::DataPath(ProjectFolderPath(installDirectory), {fileName});
}
inline QString ProjectJpegPath(const QString& installDirectory, int projectNumber) {
    return ProjectPath(installDirectory, ProjectJpegName(projectNumber));
}
inline QString ProjectFilePath(const QString& installDirectory, int projectNumber) {
    return ProjectPath(installDirectory, ProjectFileName(projectNumber));
}

}  // namespace velmora

#pragma once
// Names and paths of saved projects: MyFrames/frame_NNNNN.jpg beside frame_NNNNN.alv.
#include <QString>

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

inline QString ProjectFolderPath(const QString& installDirectory) {
    return installDirectory + kProjectFolder + "/";
}
inline QString ProjectJpegPath(const QString& installDirectory, int projectNumber) {
    return ProjectFolderPath(installDirectory) + ProjectJpegName(projectNumber);
}
inline QString ProjectFilePath(const QString& installDirectory, int projectNumber) {
    return ProjectFolderPath(installDirectory) + ProjectFileName(projectNumber);
}

}  // namespace velmora

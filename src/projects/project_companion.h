#pragma once
// What a project file cannot say goes into a small companion file beside it,
// MyFrames/frame_NNNNN.json: that its photo is drawn upright (its EXIF orientation applied),
// and the photo's full path where the project file holds a short link in its place. It is
// written and removed with the project, and ignored when it is missing or damaged: a project
// without one (made elsewhere) draws its photo's pixels as they are stored.
//
//   {"photoUpright": true, "photoPath": "/home/ann/Pictures/beach.jpg"}
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace velmora {

struct ProjectCompanion {
    bool photoUpright = true;
    std::string photoPath;  // the full path, bytes as the file system has them
};

// The companion of a project file: its extension replaced by "json".
QString ProjectCompanionPath(const QString& projectFilePath);

QByteArray EncodeProjectCompanion(const ProjectCompanion& companion);

// The companion beside the project file, or none when it is missing, not a regular file,
// larger than a companion can be or not one.
std::optional<ProjectCompanion> ReadProjectCompanion(const QString& projectFilePath);

}  // namespace velmora

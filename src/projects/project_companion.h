#pragma once
// What a project file cannot say goes into a small companion file beside it,
// MyFrames/frame_NNNNN.json: that its photo is drawn upright (its EXIF orientation applied),
// and the photo's full path where the project file holds a short link in its place. It is
// written and removed with the project.
//
//   {"photoUpright": true, "photoPath": "/home/ann/Pictures/beach.jpg",
//    "projectSha256": "9f86d0..."}
//
// A companion speaks for one state of its project file: projectSha256 is the digest of the
// project file it was written with. Another program that rewrites the project file leaves the
// companion behind; one that no longer matches is ignored, never obeyed (release 2.15 wrote
// companions without the digest: those are matched by the photo path). A project without a
// companion that counts decides by its photo path alone (PhotoPathDrawnUpright).
#include <QByteArray>
#include <QString>
#include <optional>
#include <span>
#include <string>

#include "projects/project_file.h"

namespace velmora {

struct ProjectCompanion {
    bool photoUpright = true;
    std::string photoPath;  // the full path, bytes as the file system has them
    // ProjectFileDigest of the project file written with it; empty in a companion of 2.15.
    std::string projectSha256;
};

// The companion of a project file: its extension replaced by "json".
QString ProjectCompanionPath(const QString& projectFilePath);

// The SHA-256 of a project file's bytes, in lower-case hex.
std::string ProjectFileDigest(std::span<const uint8_t> projectFileBytes);

QByteArray EncodeProjectCompanion(const ProjectCompanion& companion);

// The companion beside the project file, or none when it is missing, not a regular file,
// larger than a companion can be or not one.
std::optional<ProjectCompanion> ReadProjectCompanion(const QString& projectFilePath);

// Whether the companion was written with the project file read at projectFilePath, whose
// digest is projectSha256. A companion without a digest belongs to it when the file names the
// companion's photo, itself or through the project's own photo link, or no photo. When not, why.
bool CompanionBelongsTo(const ProjectCompanion& companion, const QString& projectFilePath,
                        const ProjectHeader& header, const std::string& projectSha256,
                        QString& why);

// How the photo of a project without a companion is drawn: a path of this system (it begins
// with "/") was stored by this program, which draws photos upright; any other (a drive letter,
// backslashes, a relative name) comes from a program that drew the pixels as stored.
bool PhotoPathDrawnUpright(const std::string& photoPath);

}  // namespace velmora

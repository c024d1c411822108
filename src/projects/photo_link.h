#pragma once
// A photo whose path the project file's field cannot hold is kept through a short name in
// MyFrames, MyFrames/photos/frame_NNNNN plus the photo's suffix: a symbolic link to the photo,
// or a copy of it where no link can be made. The project file names that short path, so the
// project reopens with its photo; a path cut to fit would name another file.
#include <QString>
#include <optional>
#include <string>

namespace velmora {

inline constexpr const char* kProjectPhotoFolder = "photos";

// The largest photo copied where no link can be made.
inline constexpr qint64 kMaxCopiedPhotoBytes = 512LL * 1024 * 1024;

// The short path that stands for photoPath in project projectNumber, made (or replaced) now;
// none, with why, when neither a link nor a copy can be made.
std::optional<std::string> KeepPhotoThroughLink(const QString& installDirectory, int projectNumber,
                                                const std::string& photoPath, QString& why);

}  // namespace velmora

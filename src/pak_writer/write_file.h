#pragma once
// What the pak writer, the pack maker and the art generator share: reporting why a step failed,
// and writing one whole file.
#include <QByteArray>
#include <QString>

#include "platform/safe_save.h"

namespace velmora {

// Puts why into *error (when one is wanted) and returns false: `return Fail(error, ...)`.
inline bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// Saved as the program saves every file (SaveBytesSafely): written aside, every write checked,
// then renamed over the path itself. So a failed run leaves the previous file whole, and a
// symbolic link at the path is replaced, its target never written. The reason on a failure is
// "cannot write PATH: why".
inline bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString* error) {
    const OutputResult saved = platform::SaveBytesSafely(path, bytes);
    return saved ? true : Fail(error, saved.reason);
}

}  // namespace velmora

#pragma once
// The one way the program writes a file: the new content goes into a temporary file in the
// folder of the path as given, every write, the flush and the sync to disk are checked, and
// only then is the temporary renamed over the path itself. So a failed or interrupted save
// leaves the previous file as it was and never a partial file under the final name, and a
// symbolic link at the path is replaced by the new file: its target is never written. A path
// that names a directory, a named pipe, a device or a socket is refused before anything is
// made.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

#include "platform/output_result.h"

namespace velmora::platform {

// Writes the whole content to file. On a failure returns false, with why set when there is
// more to say than the file's own error.
using FileWriter = std::function<bool(QIODevice& file, QString& why)>;

// Saves what write gives at path. Made: "the file" at path; Failed: "cannot write PATH: why",
// not logged (the output that saves logs it).
OutputResult SaveFileSafely(const QString& path, const FileWriter& write);

// Why no file can be saved at path (it names a directory, a named pipe, a device, a socket),
// or empty when one can: nothing is there, a regular file or a symbolic link.
QString SaveRefusal(const QString& path);

// For the settings file alone, which follows a link the user made into their own dotfiles:
// the regular file that a symbolic link at path leads to, when that file and every link on
// the way (a chain of links included) belong to this user; saving to it then writes aside in
// that file's folder and renames over it, and the link stays. Otherwise path itself, so that
// any other link (dangling, to another user's file, to a folder or a pipe, a loop) is replaced
// by the save as usual.
QString FollowLinkToOwnFile(const QString& path);

// SaveFileSafely with fixed content.
OutputResult SaveBytesSafely(const QString& path, const QByteArray& bytes);

// Whether a file name is one of the temporaries SaveFileSafely makes (".NAME.XXXXXX.saving").
bool IsSafeSaveTemporaryName(const QString& fileName);

}  // namespace velmora::platform

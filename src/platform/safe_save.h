#pragma once
// The one way the program writes a file: the new content goes into a temporary file in the
// folder of the path as given (".NAME.XXXXXX.saving", the one temporary name of every save),
// every write, the flush and the sync to disk are checked, and only then is the temporary
// renamed over the path itself. So a failed or interrupted save leaves the previous file as it
// was and never a partial file under the final name, and a symbolic link at the path is
// replaced by the new file: its target is never written. A path that names a directory, a
// named pipe, a device or a socket is refused before anything is made.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

#include "platform/output_result.h"

namespace velmora::platform {

// Writes the whole content to file. On a failure returns false, with why set when there is
// more to say than the file's own error.
using FileWriter = std::function<bool(QIODevice& file, QString& why)>;

// A writer of fixed content.
FileWriter BytesWriter(const QByteArray& bytes);

// Saves what write gives at path. Made: "the file" at path; Failed: "cannot write PATH: why",
// not logged (the output that saves logs it).
OutputResult SaveFileSafely(const QString& path, const FileWriter& write);

// SaveFileSafely with fixed content.
OutputResult SaveBytesSafely(const QString& path, const QByteArray& bytes);

// A symbolic link to target saved at path the same way: made under a temporary name beside
// path and renamed over it. Made: "the link" at path; Failed: "cannot write PATH: why".
OutputResult SaveLinkSafely(const QString& path, const QByteArray& target);

// The two steps of SaveFileSafely, for files that take their names together (a project's):
// each is written aside first, and put in place only once all are. A file aside that is not
// put in place is removed when its AsideFile goes.
class AsideFile {
public:
    AsideFile() = default;
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;
    AsideFile(AsideFile&& other) noexcept;
    AsideFile& operator=(AsideFile&& other) noexcept;
    ~AsideFile();

    // The final path, and the temporary the content waits in (empty when none is made).
    const QString& Path() const { return path_; }
    const QString& Temporary() const { return temporary_; }

    // Renames the temporary over the path. Made: "the file" at path; Failed: "cannot write
    // PATH: why", the temporary removed.
    OutputResult PutInPlace();

private:
    friend OutputResult WriteAside(const QString& path, const FileWriter& write, AsideFile& aside);
    friend OutputResult ReserveAside(const QString& path, AsideFile& aside);
    void Remove();

    QString path_;
    QString temporary_;
};

// Step one: what write gives, written whole and synced to disk under a new temporary beside
// path, held by aside (whatever it held before is removed). Refuses as SaveFileSafely does;
// Failed: "cannot write PATH: why", nothing left behind.
OutputResult WriteAside(const QString& path, const FileWriter& write, AsideFile& aside);

// Step one for a writer that saves at a path of its own (the project's JPEG writer): an empty
// new temporary beside path, which that writer's own save then replaces with the content.
OutputResult ReserveAside(const QString& path, AsideFile& aside);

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

// Whether a file name is one of the temporaries the saves make (".NAME.XXXXXX.saving").
bool IsSafeSaveTemporaryName(const QString& fileName);

}  // namespace velmora::platform

#pragma once
// The one way the program opens a file for reading. Files that others can place (the install
// directory, the settings file, pack folders, MyFrames, a photo) may be anything a path can
// name: a named pipe would block an ordinary open until a writer comes, and a device never
// ends. So a file is opened without blocking and refused unless it is a regular file; what is
// read is bounded by the caller.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

struct stat;

namespace velmora::platform {

// Why a path was refused, in one line, for the reader to pass on.
struct FileRefusal {
    bool missing = false;  // nothing is at the path
    // "there is no such file", "it is a directory", "it cannot be opened: Permission denied"
    QString reason;
};

// What the thing of that status is, in words, when it is not a regular file: "it is a
// directory", "it is a named pipe", "it is a device", "it is a socket", else "it is not a
// regular file". The readers and the save say it alike.
QString NotRegularReason(const struct stat& status);

// The file at path opened read-only, or null when it is missing, cannot be opened or is not a
// regular file (a folder, a named pipe, a device), with why in *refusal when given. Never waits.
std::unique_ptr<QFile> OpenRegularFile(const QString& path, FileRefusal* refusal = nullptr);

// The whole file as OpenRegularFile opens it, or none when it is refused or holds more than
// maxBytes. The bound is checked on the size at opening and again on what is read, since the
// file may grow in between; no more than maxBytes + 1 bytes are ever read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

// The same for a file OpenRegularFile has opened and nothing has read yet; it is read from its
// descriptor, so nothing should read it through QFile afterwards. The bytes go straight into
// one buffer of the file's size: a file that does not grow takes one read and one more for
// its end.
std::optional<QByteArray> ReadOpenedFile(QFile& file, qint64 maxBytes);

}  // namespace velmora::platform

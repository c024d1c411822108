#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

namespace velmora::platform {

namespace {

constexpr qint64 kLeastGrowth = 4096;

bool IsRegular(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

// Null, after saying why when asked.
std::unique_ptr<QFile> Refused(FileRefusal* refusal, QString reason, bool missing = false) {
    if (refusal) *refusal = {.missing = missing, .reason = std::move(reason)};
    return nullptr;
}

std::unique_ptr<QFile> RefusedForErrno(FileRefusal* refusal, int number) {
    if (number == ENOENT) return Refused(refusal, "there is no such file", true);
    return Refused(refusal,
                   "it cannot be opened: " + QString::fromLocal8Bit(std::strerror(number)));
}

}  // namespace

QString NotRegularReason(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return "it is a directory";
    if (S_ISFIFO(status.st_mode)) return "it is a named pipe";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "it is a device";
    if (S_ISSOCK(status.st_mode)) return "it is a socket";
    return "it is not a regular file";
}

std::unique_ptr<QFile> OpenRegularFile(const QString& path, FileRefusal* refusal) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return Refused(refusal, "there is no such file", true);
    // A look first, so a device is never opened (opening some devices has effects of its own).
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return RefusedForErrno(refusal, errno);
    if (!IsRegular(status)) return Refused(refusal, NotRegularReason(status));
    // Non-blocking, so a named pipe put there since the look does not wait for a writer; the
    // flag changes nothing for reads of a regular file. What was opened is checked again.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return RefusedForErrno(refusal, errno);
    if (::fstat(descriptor, &status) != 0 || !IsRegular(status)) {
        const int number = errno;
        ::close(descriptor);
        return IsRegular(status) ? RefusedForErrno(refusal, number)
                                 : Refused(refusal, NotRegularReason(status));
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return Refused(refusal, "it cannot be opened: " + file->errorString());
    }
    return file;
}

std::optional<QByteArray> ReadOpenedFile(QFile& file, qint64 maxBytes) {
    // Read from the descriptor itself: nothing has gone through the file's buffer yet, and
    // each of its reads and size queries would be a system call more.
    const int descriptor = file.handle();
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) return std::nullopt;
    const qint64 size = status.st_size;
    if (maxBytes < 0 || size > maxBytes) return std::nullopt;
    // One byte of room past the size, so that a file which has grown is noticed; the room then
    // doubles (from 4 KiB at least), never beyond maxBytes + 1.
    const qint64 mostRead = maxBytes < std::numeric_limits<qint64>::max() ? maxBytes + 1 : maxBytes;
    QByteArray bytes(size + 1, Qt::Uninitialized);
    qint64 done = 0;
    while (true) {
        const ssize_t got =
            ::read(descriptor, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += got;
        if (done > maxBytes) return std::nullopt;
        if (done == bytes.size()) {
            bytes.resize(std::min(std::max(2 * done, kLeastGrowth), mostRead));
        }
    }
    bytes.truncate(done);
    return bytes;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) {
    const std::unique_ptr<QFile> file = OpenRegularFile(path);
    if (!file) return std::nullopt;
    return ReadOpenedFile(*file, maxBytes);
}

}  // namespace velmora::platform

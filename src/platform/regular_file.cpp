#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace velmora::platform {

namespace {

// Reads are made in pieces, so a small file under a large bound takes no more memory than
// its size.
constexpr qint64 kReadPiece = 64 * 1024;

bool IsRegular(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

}  // namespace

std::unique_ptr<QFile> OpenRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // A look first, so a device is never opened (opening some devices has effects of its own).
    struct stat status {};
    if (name.isEmpty() || ::stat(name.constData(), &status) != 0 || !IsRegular(status)) {
        return nullptr;
    }
    // Non-blocking, so a named pipe put there since the look does not wait for a writer; the
    // flag changes nothing for reads of a regular file. What was opened is checked again.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return nullptr;
    if (::fstat(descriptor, &status) != 0 || !IsRegular(status)) {
        ::close(descriptor);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) {
    const std::unique_ptr<QFile> file = OpenRegularFile(path);
    if (!file || maxBytes < 0 || file->size() > maxBytes) return std::nullopt;
    QByteArray bytes;
    bytes.reserve(file->size());
    while (bytes.size() <= maxBytes) {
        const QByteArray piece = file->read(std::min(kReadPiece, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty()) break;
        bytes += piece;
    }
    if (file->error() != QFileDevice::NoError || bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

}  // namespace velmora::platform

/*
 * Replaces a file in one step: the bytes go to a uniquely named sibling, which is renamed over the
 * target only after the writes and the close have succeeded.
 */
#include "pack/temp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace velmora {

namespace {

constexpr qsizetype kWritePiece = 32768;

bool WriteAll(int descriptor, const char* data, qsizetype size) {
    while (size > 0) {
        const qsizetype piece = std::min(size, kWritePiece);
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(piece));
        if (written < 0 && errno == EINTR) continue;
        if (written != piece) return false;  // a short piece means the disk is full
        data += piece;
        size -= piece;
    }
    return true;
}

}  // namespace

bool WriteTempFile(const QString& path, const QByteArray& bytes, FileReaders readers) {
    const QByteArray target = QFile::encodeName(path);
    // mkstemp overwrites the six X's in place, so aside then holds the real name; sharing the
    // target's directory keeps the rename within one file system.
    QByteArray aside = target + ".XXXXXX";
    // mkstemp creates a new file exclusively (mode 0600) and never follows a link.
    const int descriptor = ::mkstemp(aside.data());
    if (descriptor < 0) return false;
    const bool permitted = readers == FileReaders::Owner || ::fchmod(descriptor, 0644) == 0;
    const bool written = permitted && WriteAll(descriptor, bytes.constData(), bytes.size());
    // Runs even after a failed write, so the descriptor is not leaked, and an error reported by
    // close also counts as failure.
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(aside.constData(), target.constData()) != 0) {
        ::unlink(aside.constData());
        return false;
    }
    return true;
}

}  // namespace velmora

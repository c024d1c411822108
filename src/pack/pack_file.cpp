#include "pack/pack_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace velmora {

std::shared_ptr<PackFile> PackFile::Open(const QString& path) {
    // Non-blocking, so a named pipe at the path is refused below instead of waiting for a
    // writer; reads of a regular file are unaffected by the flag.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    return std::shared_ptr<PackFile>(
        new PackFile(descriptor, static_cast<uint64_t>(status.st_size)));
}

PackFile::~PackFile() {
    Close();
}

void PackFile::Close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
}

size_t PackFile::ReadAt(uint64_t offset, void* destination, size_t count) const {
    if (descriptor_ < 0) return 0;
    auto* out = static_cast<char*>(destination);
    size_t done = 0;
    while (done < count) {
        const ssize_t got =
            ::pread(descriptor_, out + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

}  // namespace velmora

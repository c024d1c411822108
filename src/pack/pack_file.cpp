/*
 * Wraps a QFile whose descriptor is read directly with pread; the size is taken once at opening,
 * and dropping the QFile is what turns later reads into 0 bytes.
 */
#include "pack/pack_file.h"

#include <unistd.h>

#include <cerrno>

#include "platform/regular_file.h"

namespace velmora {

std::shared_ptr<PackFile> PackFile::Open(const QString& path) {
    std::unique_ptr<QFile> file = platform::OpenRegularFile(path);
    if (!file) return nullptr;
    const auto size = static_cast<uint64_t>(file->size());
    return std::shared_ptr<PackFile>(new PackFile(std::move(file), size));
}

PackFile::~PackFile() = default;

void PackFile::Close() {
    file_.reset();
}

size_t PackFile::ReadAt(uint64_t offset, void* destination, size_t count) const {
    if (!file_) return 0;
    const int descriptor = file_->handle();
    auto* out = static_cast<char*>(destination);
    size_t done = 0;
    while (done < count) {
        const ssize_t got =
            ::pread(descriptor, out + done, count - done, static_cast<off_t>(offset + done));
        // A call interrupted by a signal is retried; another error, or 0 at end of file, ends the
        // loop with the bytes gathered so far.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

}  // namespace velmora

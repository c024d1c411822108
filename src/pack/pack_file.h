#pragma once
// PackFile: an archive file opened read-only, read at explicit offsets. Shared by an archive
// and the read slots reading from it; Close() makes every later read fail, so a slot left
// open after its archive was closed reads nothing.
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace velmora {

class PackFile {
public:
    // The opened file (platform::OpenRegularFile), or null when it cannot be opened or is not a
    // regular file.
    static std::shared_ptr<PackFile> Open(const QString& path);
    ~PackFile();
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;

    // File size at opening.
    uint64_t Size() const { return size_; }
    // Reads up to count bytes at offset; returns the bytes read (short at end of file or on
    // error, 0 once closed).
    size_t ReadAt(uint64_t offset, void* destination, size_t count) const;
    // True when exactly count bytes were read.
    bool ReadExactly(uint64_t offset, void* destination, size_t count) const {
        return ReadAt(offset, destination, count) == count;
    }
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

private:
    PackFile(std::unique_ptr<QFile> file, uint64_t size) : file_(std::move(file)), size_(size) {}
    std::unique_ptr<QFile> file_;  // read with pread on its descriptor, so reads share no position
    uint64_t size_ = 0;
};

}  // namespace velmora

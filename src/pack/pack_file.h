#pragma once
// PackFile: an archive file opened read-only, read at explicit offsets. Shared by an archive
// and the read slots reading from it; Close() makes every later read fail, so a slot left
// open after its archive was closed reads nothing.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace velmora {

class PackFile {
  public:
    // The opened file, or null when it cannot be opened or is not a regular file.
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
    bool IsOpen() const { return descriptor_ >= 0; }

  private:
    PackFile(int descriptor, uint64_t size) : descriptor_(descriptor), size_(size) {}
    int descriptor_ = -1;
    uint64_t size_ = 0;
};

}  // namespace velmora

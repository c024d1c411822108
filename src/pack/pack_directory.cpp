// OpenPackArchive: the start signature, the end record search, the central directory walk.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "pack/pack_file.h"
#include "pack/pack_reader.h"
#include "platform/data_path.h"
#include "platform/little_endian.h"

namespace velmora {

namespace {

constexpr unsigned char kLocalHeaderSignature[4] = {0x50, 0x4B, 0x03, 0x04};
constexpr unsigned char kEndRecordSignature[4] = {0x50, 0x4B, 0x05, 0x06};
// The fixed part of the record. An archive comment of variable length may follow it, which is why
// the record has to be searched for.
constexpr uint64_t kEndRecordBytes = 22;
constexpr uint64_t kEndSearchBytes = 4095;  // the end record starts in the last 4095 bytes
constexpr uint64_t kCentralHeaderBytes = 46;

// What the directory walk needs from the end record. The record's own position is kept because the
// directory must end before it.
struct EndRecord {
    uint64_t position = 0;
    uint32_t entryCount = 0;
    uint32_t directoryStart = 0;
};

// Highest p in [S - 4095, S - 22] holding the end record signature, read as one tail block.
std::optional<uint64_t> FindEndRecord(const PackFile& file) {
    const uint64_t size = file.Size();
    const uint64_t first = size > kEndSearchBytes ? size - kEndSearchBytes : 0;
    std::vector<unsigned char> tail(size - first);
    if (!file.ReadExactly(first, tail.data(), tail.size())) return std::nullopt;
    // The test compares p before lowering it, so the body sees size - 22 first and the window's
    // start last. With 10000 bytes, p runs from 9978 down to 5905. The size must be at least 22,
    // or the unsigned subtraction would wrap; ReadEndRecord checks that before calling.
    for (uint64_t p = size - kEndRecordBytes + 1; p-- > first;) {
        if (std::memcmp(tail.data() + (p - first), kEndRecordSignature, 4) == 0) return p;
    }
    return std::nullopt;
}

// Checks run from cheap to costly: the start signature, the length, the search, then the record's
// fields. The fields are bounded against the file here, so ReadEntries can size its vector from
// entryCount.
PackOpenResult ReadEndRecord(const PackFile& file, EndRecord& end) {
    unsigned char start[4];
    if (!file.ReadExactly(0, start, 4) || std::memcmp(start, kLocalHeaderSignature, 4) != 0) {
        return PackOpenResult::NoStartSignature;
    }
    if (file.Size() < kEndRecordBytes) return PackOpenResult::TooShort;
    const std::optional<uint64_t> position = FindEndRecord(file);
    if (!position) return PackOpenResult::NoEndRecord;
    std::array<unsigned char, kEndRecordBytes> record;
    if (!file.ReadExactly(*position, record.data(), record.size())) {
        return PackOpenResult::TruncatedDirectory;
    }
    end.position = *position;
    end.entryCount = platform::ReadLe16(record, 10);
    end.directoryStart = platform::ReadLe32(record, 16);
    // The directory lies before its end record, 46 bytes at least per entry; checked before
    // anything is allocated for the entries.
    if (end.directoryStart > end.position) return PackOpenResult::DirectoryOutsideFile;
    // The check above keeps this subtraction from wrapping. With a directory at 1000 and the end
    // record at 1460 there are 460 bytes, room for 10 entries; a count of 11 needs 506 and is
    // refused.
    if (uint64_t{end.entryCount} * kCentralHeaderBytes > end.position - end.directoryStart) {
        return PackOpenResult::TooManyEntries;
    }
    return PackOpenResult::Opened;
}

// Walks the central headers in file order, one per counted entry. On a failure entries is left
// partly filled, and the caller drops it together with the archive.
PackOpenResult ReadEntries(const PackFile& file, const EndRecord& end,
                           std::vector<PackEntry>& entries) {
    entries.assign(end.entryCount, PackEntry{});
    uint64_t position = end.directoryStart;
    std::array<unsigned char, kCentralHeaderBytes> header;
    char name[kPackMaxNameLength + 1];
    for (uint32_t index = 0; index < entries.size(); ++index) {
        PackEntry& entry = entries[index];
        // Keeps the entry's place in the directory, which the later sort by hash would otherwise
        // lose.
        entry.directoryIndex = index;
        if (!file.ReadExactly(position, header.data(), header.size())) {
            return PackOpenResult::TruncatedDirectory;
        }
        const uint16_t method = platform::ReadLe16(header, 10);
        // Method 0 is stored and 8 is deflated. One entry with another method refuses the whole
        // archive.
        if (method != 0 && method != 8) return PackOpenResult::UnsupportedMethod;
        const uint16_t nameLength = platform::ReadLe16(header, 28);
        // Must come before the read: name has room for kPackMaxNameLength bytes plus the NUL added
        // after it.
        if (nameLength > kPackMaxNameLength) return PackOpenResult::NameTooLong;
        if (!file.ReadExactly(position + kCentralHeaderBytes, name, nameLength)) {
            return PackOpenResult::TruncatedDirectory;
        }
        name[nameLength] = '\0';
        entry.method = method;
        entry.compressedSize = platform::ReadLe32(header, 20);
        entry.uncompressedSize = platform::ReadLe32(header, 24);
        entry.localHeaderOffset = platform::ReadLe32(header, 42);
        // A name is its bytes up to the first NUL, if it holds one.
        const QByteArrayView stored(name, qsizetype(std::strlen(name)));
        std::memcpy(entry.name.data(), stored.data(),
                    std::min<size_t>(stored.size(), kPackNameKeptBytes));
        // The hash covers the name up to its first NUL, not just the bytes kept in entry.name.
        entry.nameHash = PackNameHash(stored);
        // The next header follows this one's name, extra field and comment. A 12-byte name with
        // neither of the others moves on by 46 + 12 = 58 bytes. The stored nameLength counts here
        // even when a NUL ends the name sooner.
        position += kCentralHeaderBytes + nameLength + platform::ReadLe16(header, 30) +
                    platform::ReadLe16(header, 32);
    }
    return PackOpenResult::Opened;
}

}  // namespace

QString DescribePackOpenResult(PackOpenResult result) {
    switch (result) {
        case PackOpenResult::Opened:
            return "opened";
        case PackOpenResult::CannotOpenFile:
            return "the file cannot be opened";
        case PackOpenResult::NoStartSignature:
            return "it does not begin with a local file header signature (50 4B 03 04)";
        case PackOpenResult::TooShort:
            return "it is shorter than an end of directory record";
        case PackOpenResult::NoEndRecord:
            // The second number is 4095 - 22 = 4073, the longest comment that still leaves the
            // record's start inside the searched tail.
            return QString(
                       "no end of central directory record in its last %1 bytes "
                       "(missing, or an archive comment longer than %2 bytes)")
                .arg(kEndSearchBytes)
                .arg(kEndSearchBytes - kEndRecordBytes);
        case PackOpenResult::DirectoryOutsideFile:
            return "its central directory starts outside the file";
        case PackOpenResult::TooManyEntries:
            return "its entry count is more than its central directory can hold";
        case PackOpenResult::UnsupportedMethod:
            return "an entry uses a compression method other than stored or deflated";
        case PackOpenResult::NameTooLong:
            return QString("an entry name is longer than %1 bytes").arg(kPackMaxNameLength);
        case PackOpenResult::TruncatedDirectory:
            return "its central directory is cut short";
    }
    return "unknown reason";
}

// Builds the archive completely before touching the registry, so a failed open leaves the reader's
// list as it was. Entries end up sorted by name hash.
PackOpenResult OpenPackArchive(PackReader& reader, const QString& folder, const QString& file) {
    auto archive = std::make_unique<PackArchive>();
    archive->path = platform::DataPath(reader.installDirectory, {folder, file});
    archive->file = PackFile::Open(archive->path);
    if (!archive->file) return PackOpenResult::CannotOpenFile;
    EndRecord end;
    PackOpenResult result = ReadEndRecord(*archive->file, end);
    if (result == PackOpenResult::Opened)
        result = ReadEntries(*archive->file, end, archive->entries);
    if (result != PackOpenResult::Opened) return result;  // the file closes with the archive
    // Stable, so entries of equal hash keep their directory order.
    std::stable_sort(
        archive->entries.begin(), archive->entries.end(),
        [](const PackEntry& a, const PackEntry& b) { return a.nameHash < b.nameHash; });
    // The old head has to move into next before head is replaced, or the archives opened earlier
    // would be lost. The newest archive thus stands first in the list.
    archive->next = std::move(reader.registry.head);
    reader.registry.head = std::move(archive);
    return PackOpenResult::Opened;
}

}  // namespace velmora

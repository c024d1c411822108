#pragma once
// The pack reader: read-only access to pak archives (a subset of the zip format: stored and
// deflated entries, one disk, no ZIP64, no encryption, CRC never checked).
//
// All state lives in one PackReader that the caller owns and passes to every operation:
//   installDirectory  root of every path; text ending with "/";
//   registry          the open archives, newest first;
//   streams           8 read slots; slot 0 is never handed out, so 0 means "no slot";
//   frameNames        1000 names of 256 bytes and a count, filled by ListPackNames.
//
// Typical use, one operation at a time:
//   OpenPackArchive(layer, "GameArt", "Game.Pak");        // path: install dir + folder/file
//   Image picture = DecodePackImage(layer, "main_bg.png");
//   ClosePackArchives(layer);
// or, for raw bytes:
//   OpenedPackEntry entry = OpenPackEntry(layer, name);   // slot 0: no such entry / no slot
//   ReadPackEntry(layer, buffer, entry.size, entry.slot);
//   ClosePackEntry(layer, entry.slot);
//
// Lookup compares names without regard to the case of ASCII letters and only up to a NUL
// byte. Within an archive the entries are kept sorted by ascending name hash; the sort is
// stable, so entries with equal hashes keep the order of the archive's central directory,
// and the first match in that order wins. Only the first 128 bytes of a name are kept.
//
// Bytes from outside are never trusted: sizes, counts and offsets that point outside the file
// reject the archive or leave the entry unopened, entries declaring more than
// kMaxPackEntrySize uncompressed bytes are not opened, and decompression never writes past
// the room it is given.
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "imaging/image.h"

namespace velmora {

class PackFile;
struct PackInflater;

inline constexpr int kPackNameFieldBytes = 256;     // zero-filled name field of an entry
inline constexpr int kPackNameKeptBytes = 128;      // bytes of the stored name that are kept
inline constexpr int kPackMaxNameLength = 511;      // longer names reject the archive
inline constexpr int kPackStreamSlots = 8;          // slot 0 unused: 7 entries open at most
inline constexpr int kPackInputBufferBytes = 1024;  // compressed bytes per refill
inline constexpr int kFrameNameSlots = 1000;
inline constexpr int kFrameNameBytes = 256;
inline constexpr uint32_t kMaxPackEntrySize = 256u * 1024u * 1024u;

// One central directory record, in memory.
struct PackEntry {
    uint32_t localHeaderOffset = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint32_t method = 0;  // 0 stored, 8 deflated
    int32_t nameHash = 0;
    std::array<char, kPackNameFieldBytes> name{};  // first 128 bytes, zero-terminated
    uint32_t directoryIndex = 0;                   // position in the archive's central directory

    QByteArrayView Name() const;  // up to the first NUL
};

struct PackArchive {
    std::shared_ptr<PackFile> file;  // shared with the read slots that use it
    QString path;
    // One per record the end record counts, in ascending name hash (stable).
    std::vector<PackEntry> entries;
    std::unique_ptr<PackArchive> next;
};

// The open archives, newest first. The same file opened twice is registered twice.
struct PackRegistry {
    std::unique_ptr<PackArchive> head;

    PackRegistry() = default;
    PackRegistry(PackRegistry&&) noexcept = default;
    PackRegistry& operator=(PackRegistry&&) noexcept = default;
    ~PackRegistry();  // unlinks iteratively, however long the list
};

// One read slot.
struct PackStream {
    bool open = false;
    uint64_t dataStart = 0;  // file offset of the entry's first data byte
    uint32_t consumed = 0;   // stored bytes taken so far
    uint32_t compressedSize = 0;
    std::shared_ptr<PackFile> file;          // the archive's file; closing the slot leaves it open
    bool deflated = false;                   // compressed size differs from uncompressed size
    std::unique_ptr<PackInflater> inflater;  // decompressor and its 1024-byte input buffer

    PackStream();
    ~PackStream();
    PackStream(PackStream&&) noexcept;
    PackStream& operator=(PackStream&&) noexcept;
};
using PackStreamTable = std::array<PackStream, kPackStreamSlots>;

// The names of FrameList: 1000 zero-terminated slots of 256 bytes and a count.
struct FrameNameTable {
    std::array<std::array<char, kFrameNameBytes>, kFrameNameSlots> names{};
    int count = 0;

    QByteArrayView Name(int index) const;  // up to the first NUL; empty outside 0..count-1
};

struct PackReader {
    QString installDirectory;  // ends with "/"
    PackRegistry registry;
    PackStreamTable streams;
    FrameNameTable frameNames;
};

// Why OpenPackArchive registered nothing (or Opened). Callers may ignore it.
enum class PackOpenResult {
    Opened,
    CannotOpenFile,
    NoStartSignature,
    TooShort,
    NoEndRecord,
    DirectoryOutsideFile,
    TooManyEntries,
    UnsupportedMethod,
    NameTooLong,
    TruncatedDirectory,
};
// One line for a person, e.g. "its central directory is cut short".
QString DescribePackOpenResult(PackOpenResult result);

// Opens install directory + folder + "/" + file and reads its directory; on success the
// archive becomes the head of the registry. A missing or rejected file registers nothing.
PackOpenResult OpenPackArchive(PackReader& reader, const QString& folder, const QString& file);

struct PackEntryRef {
    PackArchive* archive = nullptr;
    int index = 0;
    const PackEntry& Entry() const { return archive->entries[index]; }
};
// The first entry of that name, searching the newest archive first.
std::optional<PackEntryRef> FindPackEntry(const PackReader& reader, QByteArrayView name);

// Fills frameNames from the newest archive, sorted case-insensitively (stable). An archive
// with more than 1000 entries gives its first 1000 names in that sorted order. No archive
// open: count 0.
void ListPackNames(PackReader& reader);

// Closes every archive's file and empties the registry. Slots still open read nothing more.
void ClosePackArchives(PackReader& reader);

struct OpenedPackEntry {
    uint32_t size = 0;  // uncompressed size
    int slot = 0;       // 1..7, or 0 when nothing was opened
};
// Opens an entry in the lowest free slot. Size 0 and slot 0 when there is no free slot, no
// such entry, a bad local header, data outside the file, or more than kMaxPackEntrySize.
OpenedPackEntry OpenPackEntry(PackReader& reader, QByteArrayView name);

// Reads the next count bytes into destination, or skips them when destination is null.
// Returns the bytes produced (or skipped). Stored entries never read partially: a count past
// the end reads nothing. Deflated entries write at most count bytes; corrupt data stops early.
// Count 0, a slot outside 1..7 or a free slot does nothing.
uint32_t ReadPackEntry(PackReader& reader, void* destination, uint32_t count, int slot);

// Ends the entry's decompression and frees the slot; other slot numbers are ignored.
void ClosePackEntry(PackReader& reader, int slot);

// Decodes an entry into a new in-memory Image, by its content and from memory (nothing is
// written, so any number of programs may decode at once), dropping the rightmost pixel column.
// None when the entry cannot be opened or decoded, or is larger than the bound (an entry of
// more bytes is not even read).
Image DecodePackImage(PackReader& reader, QByteArrayView entryName, const PictureBound& bound = {});

// The name hash: h = c0, then h = (ci + h * 256) mod 997 over signed bytes, the sum taken as
// unsigned 32 bits. "abc" gives 382; an empty name 0.
int32_t PackNameHash(QByteArrayView name);

}  // namespace velmora

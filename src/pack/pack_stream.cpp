// Read slots: OpenPackEntry, ReadPackEntry (stored reads, the inflate loop), ClosePackEntry.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "pack/pack_file.h"
#include "pack/pack_reader.h"
#include "platform/little_endian.h"

namespace velmora {

constexpr size_t kReadAheadBytes = 64 * 1024;

// The decompressor of a deflated entry and the buffer its compressed input passes through.
// The file is read ahead in blocks of 64 KiB, so a refill of 1024 bytes is a copy, not a
// system call; the bytes reaching the decompressor are the same.
struct PackInflater {
    z_stream zlib{};
    std::array<unsigned char, kPackInputBufferBytes> input{};
    bool initialised = false;
    std::vector<unsigned char> ahead = std::vector<unsigned char>(kReadAheadBytes);
    uint64_t aheadStart = 0;  // file offset of ahead[0]
    size_t aheadSize = 0;     // valid bytes in ahead

    ~PackInflater() {
        if (initialised) inflateEnd(&zlib);
    }
};

PackStream::PackStream() = default;
PackStream::~PackStream() = default;
PackStream::PackStream(PackStream&&) noexcept = default;
PackStream& PackStream::operator=(PackStream&&) noexcept = default;

namespace {

constexpr uint64_t kLocalHeaderBytes = 30;

PackStream* OpenSlot(PackReader& reader, int slot) {
    if (slot < 1 || slot >= kPackStreamSlots) return nullptr;
    PackStream& stream = reader.streams[slot];
    return stream.open ? &stream : nullptr;
}

// Moves the next compressed bytes, at most 1024, into the input buffer.
void Refill(PackStream& stream) {
    PackInflater& inflater = *stream.inflater;
    const uint32_t wanted =
        std::min<uint32_t>(stream.compressedSize - stream.consumed, kPackInputBufferBytes);
    const uint64_t offset = stream.dataStart + stream.consumed;
    if (!stream.file->IsOpen() || offset < inflater.aheadStart ||
        offset + wanted > inflater.aheadStart + inflater.aheadSize) {
        // Never beyond the entry's own data.
        const size_t block =
            std::min<size_t>(stream.compressedSize - stream.consumed, inflater.ahead.size());
        inflater.aheadStart = offset;
        inflater.aheadSize = stream.file->ReadAt(offset, inflater.ahead.data(), block);
    }
    const size_t available = inflater.aheadStart + inflater.aheadSize - offset;
    const size_t got = std::min<size_t>(wanted, available);
    std::memcpy(inflater.input.data(), inflater.ahead.data() + (offset - inflater.aheadStart), got);
    inflater.zlib.next_in = inflater.input.data();
    inflater.zlib.avail_in = static_cast<uInt>(got);
    // A failed read counts as taken, so a broken file ends the entry instead of looping.
    stream.consumed += wanted;
}

// Inflates into output until `room` more bytes are out, the stream ends, or it cannot go on.
// zlib never writes beyond avail_out, so nothing lands past the room given.
uint32_t InflateInto(PackStream& stream, unsigned char* output, uint32_t room) {
    z_stream& zlib = stream.inflater->zlib;
    const uLong start = zlib.total_out;
    const uLong target = start + room;
    zlib.next_out = output;
    zlib.avail_out = room;
    while (zlib.total_out < target) {
        const int result = inflate(&zlib, Z_NO_FLUSH);
        if (result == Z_STREAM_END) break;
        if (result == Z_BUF_ERROR) {
            if (zlib.avail_in > 0) break;
            if (stream.consumed >= stream.compressedSize) break;
            Refill(stream);
            continue;
        }
        if (result != Z_OK) break;
    }
    return static_cast<uint32_t>(zlib.total_out - start);
}

uint32_t ReadStored(PackStream& stream, void* destination, uint32_t count) {
    if (uint64_t{stream.consumed} + count > stream.compressedSize) return 0;  // no partial reads
    uint32_t taken = count;
    if (destination) {
        taken = static_cast<uint32_t>(
            stream.file->ReadAt(stream.dataStart + stream.consumed, destination, count));
    }
    stream.consumed += taken;
    return taken;
}

uint32_t SkipDeflated(PackStream& stream, uint32_t count) {
    std::array<unsigned char, kPackInputBufferBytes> scratch;
    uint32_t done = 0;
    while (done < count) {
        const uint32_t piece = std::min<uint32_t>(count - done, kPackInputBufferBytes);
        const uint32_t got = InflateInto(stream, scratch.data(), piece);
        done += got;
        if (got < piece) break;  // the data ended or is broken
    }
    return done;
}

// Reads the local header; the entry's data follows its name and extra field.
std::optional<uint64_t> DataStart(const PackFile& file, const PackEntry& entry) {
    std::array<unsigned char, kLocalHeaderBytes> header;
    if (!file.ReadExactly(entry.localHeaderOffset, header.data(), header.size())) {
        return std::nullopt;
    }
    return entry.localHeaderOffset + kLocalHeaderBytes + platform::ReadLe16(header, 26) +
           platform::ReadLe16(header, 28);
}

}  // namespace

OpenedPackEntry OpenPackEntry(PackReader& reader, QByteArrayView name) {
    int slot = 1;
    while (slot < kPackStreamSlots && reader.streams[slot].open) ++slot;
    if (slot == kPackStreamSlots) return {};
    PackStream& stream = reader.streams[slot];
    stream = PackStream();

    const std::optional<PackEntryRef> found = FindPackEntry(reader, name);
    if (!found) return {};
    const PackEntry& entry = found->Entry();
    const std::shared_ptr<PackFile>& file = found->archive->file;
    if (!file || entry.uncompressedSize > kMaxPackEntrySize) return {};
    const std::optional<uint64_t> dataStart = DataStart(*file, entry);
    // The stored data must lie inside the file.
    if (!dataStart || *dataStart + entry.compressedSize > file->Size()) return {};

    stream.dataStart = *dataStart;
    stream.compressedSize = entry.compressedSize;
    stream.file = file;
    stream.deflated = entry.compressedSize != entry.uncompressedSize;
    if (stream.deflated) {
        stream.inflater = std::make_unique<PackInflater>();
        Refill(stream);
        // Raw deflate: no header, no trailer, 32 KiB window. A decompressor that cannot start
        // leaves the entry unopened rather than reading nothing later.
        if (inflateInit2(&stream.inflater->zlib, -MAX_WBITS) != Z_OK) {
            stream = PackStream();
            return {};
        }
        stream.inflater->initialised = true;
    }
    stream.open = true;
    return {entry.uncompressedSize, slot};
}

uint32_t ReadPackEntry(PackReader& reader, void* destination, uint32_t count, int slot) {
    PackStream* stream = OpenSlot(reader, slot);
    if (!stream || count == 0) return 0;
    if (!stream->deflated) return ReadStored(*stream, destination, count);
    if (!destination) return SkipDeflated(*stream, count);
    return InflateInto(*stream, static_cast<unsigned char*>(destination), count);
}

void ClosePackEntry(PackReader& reader, int slot) {
    PackStream* stream = OpenSlot(reader, slot);
    if (!stream) return;
    *stream = PackStream();  // ends the decompressor; the archive's file stays open
}

}  // namespace velmora

// Fuzzes entry reading: every entry of an accepted archive is opened and read in several
// patterns (whole, in halves, skipping, two slots at once) into buffers of exactly the
// requested size, so any write past the room given is caught by the sanitizer.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "pack_fuzz_archive.h"

namespace {

using namespace velmora;

constexpr uint32_t kMaxFuzzRead = 1 << 20;  // bounds the work per input, not the reader
constexpr size_t kMaxFuzzEntries = 16;

void ReadExactlyInto(PackReader& reader, int slot, uint32_t count) {
    std::vector<unsigned char> buffer(count);
    const uint32_t got = ReadPackEntry(reader, buffer.data(), count, slot);
    if (got > count) std::abort();
}

void ReadInPattern(PackReader& reader, const OpenedPackEntry& entry, size_t pattern) {
    const uint32_t size = std::min(entry.size, kMaxFuzzRead);
    switch (pattern % 4) {
        case 0:
            ReadExactlyInto(reader, entry.slot, size);
            break;
        case 1:
            ReadExactlyInto(reader, entry.slot, size / 2);
            ReadExactlyInto(reader, entry.slot, size - size / 2);
            break;
        case 2:
            ReadPackEntry(reader, nullptr, size / 3, entry.slot);
            ReadExactlyInto(reader, entry.slot, size - size / 3);
            break;
        default:
            // More than the declared size: inflation still writes only into the room given.
            ReadExactlyInto(reader, entry.slot, std::min<uint32_t>(size + 4096, kMaxFuzzRead));
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PackReader reader;
    if (fuzz::OpenFuzzArchive(reader, data, size) != PackOpenResult::Opened) return 0;
    std::vector<QByteArray> names;
    for (const PackEntry& entry : reader.registry.head->entries) {
        if (names.size() == kMaxFuzzEntries) break;
        names.push_back(entry.Name().toByteArray());
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const OpenedPackEntry entry = OpenPackEntry(reader, names[i]);
        if (entry.slot == 0 && entry.size != 0) std::abort();
        if (entry.slot != 0 && entry.size > kMaxPackEntrySize) std::abort();
        // A second slot on the next entry shares the file with the first.
        const OpenedPackEntry other = OpenPackEntry(reader, names[(i + 1) % names.size()]);
        ReadInPattern(reader, entry, i);
        ReadInPattern(reader, other, i + 1);
        ClosePackEntry(reader, other.slot);
        ClosePackEntry(reader, entry.slot);
    }
    for (const PackStream& stream : reader.streams) {
        if (stream.open) std::abort();
    }
    ClosePackArchives(reader);
    return 0;
}

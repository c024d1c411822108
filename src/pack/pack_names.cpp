// Names: the hash, case-insensitive comparison, lookup, the frame-name table, closing.
#include "pack/pack_names.h"

#include <algorithm>
#include <cstring>

#include "pack/pack_file.h"
#include "pack/pack_reader.h"

namespace velmora {

namespace {

unsigned char FoldAscii(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

QByteArrayView UpToNul(QByteArrayView name) {
    const qsizetype nul = name.indexOf('\0');
    return nul < 0 ? name : name.first(nul);
}

int ComparePackNames(QByteArrayView a, QByteArrayView b) {
    a = UpToNul(a);
    b = UpToNul(b);
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const unsigned char x = FoldAscii(a[i]);
        const unsigned char y = FoldAscii(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int32_t PackNameHash(QByteArrayView name) {
    if (name.isEmpty()) return 0;
    // The stored hash sign-extends every byte, as a signed char does.
    int32_t hash = static_cast<signed char>(name[0]);  // NOLINT(bugprone-signed-char-misuse)
    for (qsizetype i = 1; i < name.size(); ++i) {
        // Formed in 32 bits (wrapping), then reduced as an unsigned value.
        const uint32_t sum = static_cast<uint32_t>(static_cast<signed char>(name[i])) +
                             static_cast<uint32_t>(hash) * 256u;
        hash = static_cast<int32_t>(sum % 997u);
    }
    return hash;
}

QByteArrayView PackEntry::Name() const {
    return UpToNul(QByteArrayView(name.data(), qsizetype(name.size())));
}

QByteArrayView FrameNameTable::Name(int index) const {
    if (index < 0 || index >= count) return {};
    return UpToNul(QByteArrayView(names[index].data(), qsizetype(names[index].size())));
}

std::optional<PackEntryRef> FindPackEntry(const PackReader& reader, QByteArrayView name) {
    for (PackArchive* archive = reader.registry.head.get(); archive;
         archive = archive->next.get()) {
        for (size_t i = 0; i < archive->entries.size(); ++i) {
            if (ComparePackNames(archive->entries[i].Name(), name) == 0) {
                return PackEntryRef{archive, static_cast<int>(i)};
            }
        }
    }
    return std::nullopt;
}

void ListPackNames(PackReader& reader) {
    FrameNameTable& table = reader.frameNames;
    table.names = {};
    table.count = 0;
    const PackArchive* archive = reader.registry.head.get();
    if (!archive) return;
    // Sorted in full first, so an archive of more than 1000 entries yields the first 1000
    // names in sorted order rather than an arbitrary subset.
    std::vector<QByteArrayView> names;
    names.reserve(archive->entries.size());
    for (const PackEntry& entry : archive->entries) names.push_back(entry.Name());
    std::stable_sort(names.begin(), names.end(),
                     [](QByteArrayView a, QByteArrayView b) { return ComparePackNames(a, b) < 0; });
    const size_t kept = std::min<size_t>(names.size(), kFrameNameSlots);
    for (size_t i = 0; i < kept; ++i) {
        // Entry names hold at most 128 bytes, well inside a 256-byte slot.
        std::memcpy(table.names[i].data(), names[i].data(),
                    std::min<size_t>(names[i].size(), kFrameNameBytes - 1));
    }
    table.count = static_cast<int>(kept);
}

PackRegistry::~PackRegistry() {
    // Unlinked one by one so a long list does not recurse through the destructors.
    while (head) head = std::move(head->next);
}

void ClosePackArchives(PackReader& reader) {
    while (PackArchive* archive = reader.registry.head.get()) {
        if (archive->file) archive->file->Close();
        reader.registry.head = std::move(archive->next);
    }
}

}  // namespace velmora

// Fuzzes the pak directory reader: OpenPackArchive over arbitrary bytes, then lookups and the
// frame-name listing over whatever was accepted.
#include <cstdlib>

#include "pack/pack_names.h"
#include "pack_fuzz_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    // Kept between inputs, so an archive left registered would make the check below abort on a
    // later refused input.
    static PackReader reader;
    const PackOpenResult result = fuzz::OpenFuzzArchive(reader, data, size);
    const PackArchive* archive = reader.registry.head.get();
    if ((result == PackOpenResult::Opened) != (archive != nullptr)) std::abort();
    if (archive) {
        for (const PackEntry& entry : archive->entries) {
            if (entry.Name().size() > kPackNameKeptBytes) std::abort();
            const std::optional<PackEntryRef> found = FindPackEntry(reader, entry.Name());
            // Compares names rather than entries, since with duplicate names the lookup may give
            // another entry than the one being visited.
            if (!found || ComparePackNames(found->Entry().Name(), entry.Name()) != 0) {
                std::abort();
            }
        }
        FindPackEntry(reader, "main_bg.png");
    }
    // Runs for refused input too, so the listing also meets a reader with no archive.
    ListPackNames(reader);
    if (reader.frameNames.count < 0 || reader.frameNames.count > kFrameNameSlots) std::abort();
    ClosePackArchives(reader);
    // Once closed, even a name the archive held must not be found.
    if (FindPackEntry(reader, "main_bg.png")) std::abort();
    return 0;
}

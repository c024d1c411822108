// Fuzzes the pak directory reader: OpenPackArchive over arbitrary bytes, then lookups and the
// frame-name listing over whatever was accepted.
#include <cstdlib>

#include "pack/pack_names.h"
#include "pack_fuzz_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    static PackLayer layer;
    const PackOpenResult result = fuzz::OpenFuzzArchive(layer, data, size);
    const PackArchive* archive = layer.registry.head.get();
    if ((result == PackOpenResult::Opened) != (archive != nullptr)) std::abort();
    if (archive) {
        for (const PackEntry& entry : archive->entries) {
            if (entry.Name().size() > kPackNameKeptBytes) std::abort();
            const std::optional<PackEntryRef> found = FindPackEntry(layer, entry.Name());
            if (!found || ComparePackNames(found->Entry().Name(), entry.Name()) != 0) {
                std::abort();
            }
        }
        FindPackEntry(layer, "main_bg.png");
    }
    ListPackNames(layer);
    if (layer.frameNames.count < 0 || layer.frameNames.count > kFrameNameSlots) std::abort();
    ClosePackArchives(layer);
    if (FindPackEntry(layer, "main_bg.png")) std::abort();
    return 0;
}

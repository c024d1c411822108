// Thumbnail files come from a pack's TAGS folder, which anyone may have written. Any input
// must give none or a picture of exactly the thumbnail size, without reading past the input.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "frames/pack_list.h"
#include "frames/thumbnail_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const velmora::Image thumbnail = velmora::DecodeThumbnailBytes(bytes);
    if (thumbnail.HasPicture() && (thumbnail.Width() != velmora::kThumbnailWidth ||
                                   thumbnail.Height() != velmora::kThumbnailHeight)) {
        std::abort();
    }
    return 0;
}

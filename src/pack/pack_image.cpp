// DecodePackImage: an entry decoded from memory into an Image one column narrower.
#include <QByteArray>

#include <utility>

#include "pack/pack_reader.h"

namespace velmora {

Image DecodePackImage(PackReader& reader, QByteArrayView entryName, const PictureBound& bound) {
    const OpenedPackEntry entry = OpenPackEntry(reader, entryName);
    if (entry.slot == 0) return Image();
    if (entry.size > bound.maxBytes) {
        ClosePackEntry(reader, entry.slot);
        return Image();
    }
    // OpenPackEntry bounds the size by kMaxPackEntrySize.
    QByteArray bytes(static_cast<qsizetype>(entry.size), '\0');
    ReadPackEntry(reader, bytes.data(), entry.size, entry.slot);
    ClosePackEntry(reader, entry.slot);

    // The entry's bytes are decoded where they are, by content, as a file of them would be: no
    // file is written, so programs decoding from one install directory at once never meet.
    Image decoded = DecodeImageBytes(bytes, bound);
    bytes.clear();
    const int width = decoded.Width();
    const int height = decoded.Height();
    // The rightmost pixel column is dropped; every row remains. The decoded picture is handed
    // over, so its pixels are kept rather than copied.
    Image copy = CopyImageArea(std::move(decoded), 0, 0, width - 1, height);
    return copy.HasPicture() ? std::move(copy) : Image();
}

}  // namespace velmora

// DecodePackImage: an entry decoded through a temporary file into an in-memory Image.
#include <QByteArray>
#include <QFile>

#include "pack/pack_reader.h"
#include "pack/temp_file.h"
#include "platform/data_path.h"

namespace velmora {

Image DecodePackImage(PackReader& reader, QByteArrayView entryName, const QString& tempName,
                      const PictureBound& bound) {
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

    const QString path = platform::DataPath(reader.installDirectory, {tempName});
    Image result;
    if (WriteTempFile(path, bytes)) {
        bytes.clear();
        const Image decoded = DecodeImageFile(path, bound);
        // The rightmost pixel column is dropped; every row remains.
        Image copy = CopyImageArea(decoded, 0, 0, decoded.Width() - 1, decoded.Height());
        if (copy.HasPicture()) result = std::move(copy);
    }
    QFile::remove(path);
    return result;
}

}  // namespace velmora

// DecodePackImage: an entry decoded through a temporary file into an in-memory Image.
#include <QByteArray>
#include <QFile>

#include <utility>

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
        Image decoded = DecodeImageFile(path, bound);
        const int width = decoded.Width();
        const int height = decoded.Height();
        // The rightmost pixel column is dropped; every row remains. The decoded picture is
        // handed over, so its pixels are kept rather than copied.
        Image copy = CopyImageArea(std::move(decoded), 0, 0, width - 1, height);
        if (copy.HasPicture()) result = std::move(copy);
    }
    QFile::remove(path);
    return result;
}

}  // namespace velmora

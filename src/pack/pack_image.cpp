// DecodePackImage: an entry decoded through a temporary file into an in-memory Image.
#include <QByteArray>
#include <QFile>

#include <utility>

#include "pack/install_path.h"
#include "pack/pack_layer.h"
#include "pack/temp_file.h"

namespace velmora {

Image DecodePackImage(PackLayer& layer, QByteArrayView entryName, const QString& tempName,
                      const PictureBound& bound) {
    const OpenedPackEntry entry = OpenPackEntry(layer, entryName);
    if (entry.slot == 0) return Image();
    if (entry.size > bound.maxBytes) {
        ClosePackEntry(layer, entry.slot);
        return Image();
    }
    // OpenPackEntry bounds the size by kMaxPackEntrySize.
    QByteArray bytes(static_cast<qsizetype>(entry.size), '\0');
    ReadPackEntry(layer, bytes.data(), entry.size, entry.slot);
    ClosePackEntry(layer, entry.slot);

    const QString path = JoinInstallPath(layer.installDirectory, {tempName});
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

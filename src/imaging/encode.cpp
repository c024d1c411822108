// Encoding by MIME type. The file is written aside and renamed over the old one only when the
// whole picture was written, so a failed write keeps the previous file.
#include "imaging/image.h"

#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

namespace velmora {
namespace {

// The writer's format for the type, or empty when no writer takes it (the type compared exactly).
QByteArray FormatForMimeType(const QByteArray& mimeType) {
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mimeType);
    return formats.isEmpty() ? QByteArray() : formats.first();
}

}  // namespace

bool EncodeImage(const Image& image, const QString& path, const char* mimeType, int quality) {
    if (!image.HasPicture() || mimeType == nullptr) return false;
    const QByteArray mime(mimeType);
    const QByteArray format = FormatForMimeType(mime);
    if (format.isEmpty()) return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, format);
    if (mime == "image/jpeg" && quality >= 0) writer.setQuality(std::min(quality, 100));
    if (!writer.write(image.Picture())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace velmora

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

OutputResult EncodeImage(const Image& image, const QString& path, const char* mimeType,
                         int quality) {
    if (!image.HasPicture()) return OutputResult::Failed("no picture to write to " + path, path);
    const QByteArray mime(mimeType == nullptr ? "" : mimeType);
    const QByteArray format = FormatForMimeType(mime);
    if (format.isEmpty()) {
        return OutputResult::Failed(
            "cannot write " + path + ": no writer for pictures of type \"" + mime + "\"", path);
    }
    const auto cannotWrite = [&path](const QString& why) {
        return OutputResult::Failed("cannot write " + path + ": " + why, path);
    };

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return cannotWrite(file.errorString());
    QImageWriter writer(&file, format);
    if (mime == "image/jpeg" && quality >= 0) writer.setQuality(std::min(quality, 100));
    if (!writer.write(image.Picture())) {
        file.cancelWriting();
        return cannotWrite(writer.errorString());
    }
    if (!file.commit()) return cannotWrite(file.errorString());
    return OutputResult::Made("the " + QString::fromLatin1(format).toUpper() + " picture", path);
}

}  // namespace velmora

// Encoding by MIME type, saved the program's one way (platform/safe_save.h): a failed write
// keeps the previous file, and a link at the path is replaced, never written through.
#include "imaging/image.h"

#include <QImageWriter>

#include <algorithm>

#include "imaging/jpeg_write.h"
#include "platform/safe_save.h"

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
    if (mime == "image/jpeg" && JpegWriterTakes(image.Picture())) {
        const OutputResult saved =
            platform::SaveFileSafely(path, [&](QIODevice& file, QString& why) {
                return WriteJpeg(image.Picture(), file, quality, why);
            });
        return saved ? OutputResult::Made("the JPEG picture", path) : saved;
    }
    const QByteArray format = FormatForMimeType(mime);
    if (format.isEmpty()) {
        return OutputResult::Failed(
            "cannot write " + path + ": no writer for pictures of type \"" + mime + "\"", path);
    }
    const OutputResult saved = platform::SaveFileSafely(path, [&](QIODevice& file, QString& why) {
        QImageWriter writer(&file, format);
        if (mime == "image/jpeg" && quality >= 0) writer.setQuality(std::min(quality, 100));
        if (writer.write(image.Picture())) return true;
        why = writer.errorString();
        return false;
    });
    if (!saved) return saved;
    return OutputResult::Made("the " + QString::fromLatin1(format).toUpper() + " picture", path);
}

}  // namespace velmora

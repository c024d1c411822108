#include "frames/thumbnail_file.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

#include "frames/pack_list.h"
#include "frames/png_encoder.h"
#include "platform/regular_file.h"

namespace velmora {

namespace {
// Only a thumbnail's own size is read: a header that claims any other is refused before its
// pixels are allocated.
constexpr PictureBound kThumbnailBound{.maxBytes = kMaxThumbnailFileBytes,
                                       .exactSize = QSize(kThumbnailWidth, kThumbnailHeight)};
}  // namespace

Image DecodeThumbnailBytes(const QByteArray& bytes) {
    Image thumbnail = DecodeImageBytes(bytes, kThumbnailBound);
    return thumbnail.HasPicture() ? std::move(thumbnail) : Image();
}

Image LoadThumbnailFile(const QString& path) {
    const std::optional<QByteArray> bytes = platform::ReadRegularFile(path, kMaxThumbnailFileBytes);
    return bytes ? DecodeThumbnailBytes(*bytes) : Image();
}

bool WriteThumbnailFile(const Image& thumbnail, const QString& path) {
    if (!thumbnail.HasPicture()) return false;
    const QByteArray png = EncodeFastPng(thumbnail.Picture());
    if (png.isEmpty()) return false;
    QTemporaryFile aside(path + ".XXXXXX");
    if (!aside.open() || aside.write(png) != png.size() || !aside.flush()) return false;
    // Temporary files are private; an index file is as readable as any other file written.
    aside.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                         QFile::ReadOther);
    aside.close();
    // rename() replaces path atomically; a link planted there is replaced, not followed.
    if (::rename(QFile::encodeName(aside.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0) {
        return false;  // the aside file is removed with its object
    }
    aside.setAutoRemove(false);
    return true;
}

}  // namespace velmora

#include "frames/thumbnail_file.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

#include "frames/pack_list.h"
#include "frames/png_encoder.h"
#include "platform/regular_file.h"

namespace velmora {

namespace {
constexpr PictureBound kThumbnailBound{.maxSide = kMaxThumbnailSide,
                                       .maxPixels = int64_t{kMaxThumbnailSide} * kMaxThumbnailSide,
                                       .maxBytes = kMaxThumbnailFileBytes};
}  // namespace

Image DecodeThumbnailBytes(const QByteArray& bytes) {
    const Image picture = DecodeImageBytes(bytes, kThumbnailBound);
    if (!picture.HasPicture()) return Image();
    if (picture.Width() == kThumbnailWidth && picture.Height() == kThumbnailHeight) return picture;
    Image scaled = MakeThumbnail(picture, kThumbnailWidth, kThumbnailHeight);
    return scaled.HasPicture() ? std::move(scaled) : Image();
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

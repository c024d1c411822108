#include "frames/thumbnail_file.h"

#include "frames/pack_list.h"
#include "frames/png_encoder.h"
#include "pack/temp_file.h"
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
    // An index file is as readable as any other file written. The file is made beside path
    // and renamed over it, so a link planted there is replaced, not followed.
    return !png.isEmpty() && WriteTempFile(path, png, FileReaders::Everyone);
}

}  // namespace velmora

#include "frames/thumbnail_file.h"

#include "frames/pack_list.h"
#include "frames/png_encoder.h"
#include "platform/regular_file.h"
#include "platform/safe_save.h"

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
    // Saved the one way: a link planted at path is replaced, not followed.
    return !png.isEmpty() && platform::SaveBytesSafely(path, png).ok;
}

}  // namespace velmora

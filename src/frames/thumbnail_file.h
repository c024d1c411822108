#pragma once
// Thumbnail files of the index: PNG pictures of exactly 192 x 128, whatever their extension.
#include <QByteArray>
#include <QString>

#include "imaging/image.h"

namespace velmora {

// Files larger than this are not read.
inline constexpr qint64 kMaxThumbnailFileBytes = 1024 * 1024;

// A thumbnail file's bytes as a 192 x 128 Image; none when they are too large, do not decode,
// or hold a picture of any other size (refused from its header, before its pixels are
// allocated).
Image DecodeThumbnailBytes(const QByteArray& bytes);
Image LoadThumbnailFile(const QString& path);

// Writes the thumbnail as PNG (EncodeFastPng) the program's one way (SaveBytesSafely): to a
// new file beside path, synced and renamed over path once complete, so a reader never meets
// half a file. False when a step fails; nothing new is left behind then.
bool WriteThumbnailFile(const Image& thumbnail, const QString& path);

}  // namespace velmora

#pragma once
// A PNG encoder for the thumbnail index, built for speed: 8-bit RGBA rows without filtering,
// compressed at zlib's fastest level. The index writes a dozen small pictures at once while
// the user waits, and the general encoder spends most of that time choosing row filters.
#include <QByteArray>
#include <QImage>

namespace velmora {

// The picture as a complete PNG file (RGBA, straight alpha); empty for a null picture or
// when compression fails.
QByteArray EncodeFastPng(const QImage& picture);

}  // namespace velmora

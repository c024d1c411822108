#pragma once
// A pack's label picture (tag.bmp) and the 24-bit BMP encoding it is stored in.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora {

// The label: a miniature of one of the pack's frames around a paper plate with the pack's
// name (and an optional second line). sample is that frame at any size, or null for a plain
// walnut border. Always kLabelWidth x kLabelHeight, opaque.
QImage DrawPackLabel(const QString& packName, const QString& motto, const QImage& sample);

// An uncompressed 24-bit BMP (BITMAPFILEHEADER + BITMAPINFOHEADER, rows bottom-up, padded to
// four bytes); alpha is dropped over white.
QByteArray EncodeBmp24(const QImage& image);

}  // namespace velmora

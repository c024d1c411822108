#pragma once
// A 32-bit picture written as a JPEG by libjpeg-turbo itself, which takes Qt's pixel words as they
// are: the same file Qt's writer makes (JFIF density, colour profile, quality, 4:2:0), without
// Qt's picture plugins and their copy of every row.
#include <QIODevice>
#include <QImage>
#include <QString>

namespace velmora {

// Whether WriteJpeg takes the picture: RGB32, ARGB32 or ARGB32_Premultiplied, without text (which
// Qt's writer adds as comments).
bool JpegWriterTakes(const QImage& picture);

// Writes the picture to the device at quality 0 to 100 (-1: Qt's default, 75). False with why
// when the device refuses a write.
bool WriteJpeg(const QImage& picture, QIODevice& device, int quality, QString& why);

}  // namespace velmora

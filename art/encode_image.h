#pragma once
// Encoding a picture into the bytes of an image file, in memory.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace velmora::art {

// The picture as a file of the given format ("png", "jpeg"); quality -1 keeps the format's
// default. Empty when it cannot be encoded.
inline QByteArray EncodeImage(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(image)) return {};
    return bytes;
}

}  // namespace velmora::art

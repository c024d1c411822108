#pragma once
// A picture for the benchmarks: gradients with noise, so it draws and compresses like a photo,
// not like a flat test card. The same seed gives the same picture.
#include <QImage>
#include <QRandomGenerator>

inline QImage PhotoLikePicture(int width, int height, int seed = 24) {
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(static_cast<quint32>(seed));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = int(random.bounded(32));
            row[x] = qRgb((x * 255 / width + noise) & 0xFF, (y * 255 / height + noise) & 0xFF,
                          ((x + y) * 255 / (width + height) + noise) & 0xFF);
        }
    }
    return picture;
}

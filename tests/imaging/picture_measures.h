#pragma once
// Measures of a picture the tests compare: grey level, sharpness as the standard deviation of its
// grey Laplacian, and how far two pictures lie apart.
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace velmora::test {

inline double Grey(QRgb pixel) {
    return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3.0;
}

inline double StandardDeviation(double sum, double sumOfSquares, int count) {
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, sumOfSquares / count - mean * mean));
}

// The standard deviation of the grey Laplacian over the inner pixels: how sharp a picture is.
inline double LaplacianStandardDeviation(const QImage& picture) {
    double sum = 0, sumOfSquares = 0;
    for (int y = 1; y + 1 < picture.height(); ++y) {
        for (int x = 1; x + 1 < picture.width(); ++x) {
            const double laplacian = 4 * Grey(picture.pixel(x, y)) - Grey(picture.pixel(x - 1, y)) -
                                     Grey(picture.pixel(x + 1, y)) - Grey(picture.pixel(x, y - 1)) -
                                     Grey(picture.pixel(x, y + 1));
            sum += laplacian;
            sumOfSquares += laplacian * laplacian;
        }
    }
    return StandardDeviation(sum, sumOfSquares, (picture.width() - 2) * (picture.height() - 2));
}

// The mean absolute difference of two pictures over the area (the whole of the first by default)
// and their colour channels, 0 to 255.
inline double MeanAbsoluteError(const QImage& a, const QImage& b, QRect area = {}) {
    if (area.isNull()) area = a.rect();
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * area.width() * area.height());
}

}  // namespace velmora::test

// The index's PNG encoder: what it writes must decode to the same pixels in any PNG reader.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "frames/png_encoder.h"

namespace velmora {
namespace {

// Encodes small pictures made in memory and decodes the bytes with Qt's own PNG reader, so the
// encoder is judged by what another reader sees. Straight alpha must come back exactly,
// premultiplied alpha only within rounding, and a null picture yields no bytes.
TEST(PngEncoder, RoundTripsPixelsAndTransparency) {
    for (const QSize size : {QSize(192, 128), QSize(1, 1), QSize(7, 3)}) {
        QImage picture(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Alpha is 0 where x * 5 + y divides by 3: pixel (3, 0) has red 111 under alpha 0,
                // so colour hidden by full transparency is part of the comparison too.
                picture.setPixel(x, y,
                                 qRgba(x * 37 % 256, y * 11 % 256, (x + y) % 256,
                                       (x * 5 + y) % 3 == 0 ? 0 : 255 - y % 200));
            }
        }
        const QByteArray png = EncodeFastPng(picture);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(png, "PNG")) << size.width();
        EXPECT_EQ(decoded.size(), size);
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), picture);
    }
}

TEST(PngEncoder, KeepsPremultipliedPicturesAsTheyLook) {
    QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(0, 0, 10, 10, QColor(200, 100, 50, 128));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(EncodeFastPng(picture), "PNG"));
    const QColor half = decoded.pixelColor(3, 3);
    // Premultiplied red is stored as about 200 * 128 / 255 = 100 and divides back to about 199,
    // hence the tolerance. Written out undivided, it would read as 100.
    EXPECT_NEAR(half.red(), 200, 2);
    EXPECT_NEAR(half.alpha(), 128, 1);
    EXPECT_EQ(decoded.pixelColor(15, 5).alpha(), 0);
}

TEST(PngEncoder, ANullPictureGivesNothing) {
    EXPECT_TRUE(EncodeFastPng(QImage()).isEmpty());
}

}  // namespace
}  // namespace velmora

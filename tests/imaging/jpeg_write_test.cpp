// The program's own JPEG writer against Qt's: the same bytes for every picture it takes, and
// Qt's writer for every picture it does not.
#include "imaging/jpeg_write.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include "picture_fixtures.h"

namespace velmora {
namespace {

// A negative quality leaves the writer at its own default, and anything over 100 is cut to 100, so
// the 140 case is compared with Qt's output at 100. EXPECT_TRUE records a failed write without
// stopping, and the caller still gets whatever reached the buffer.
QByteArray WrittenByQt(const QImage& picture, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    if (quality >= 0) writer.setQuality(std::min(quality, 100));
    EXPECT_TRUE(writer.write(picture));
    return buffer.data();
}

// Passes the quality through untouched: -1 and 140 reach WriteJpeg as they are, and it has to
// settle on the same settings WrittenByQt arrives at.
QByteArray WrittenHere(const QImage& picture, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString why;
    EXPECT_TRUE(WriteJpeg(picture, buffer, quality, why)) << why.toStdString();
    return buffer.data();
}

QImage WithSpace(QImage picture, QColorSpace::NamedColorSpace space) {
    // setColorSpace attaches the profile without converting pixels, so the profile cases keep the
    // pixel values of the plain ones.
    picture.setColorSpace(QColorSpace(space));
    return picture;
}

// Qt counts density per metre: 11811 dots * 0.0254 m gives the 300 per inch of the case's name.
QImage WithDensity(QImage picture, int dotsPerMeter) {
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    return picture;
}

// Every alpha from 0 up, over colours of every level.
QImage Translucent() {
    QImage picture(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Alpha runs in even steps from 0 at the top left to (63 + 63) * 2 = 252 at the bottom
            // right, so no pixel is fully opaque.
            picture.setPixel(x, y, qRgba(x * 4, y * 4, 255 - x * 2, (x + y) * 2));
        }
    }
    return picture;
}

TEST(JpegWrite, WritesTheBytesQtsWriterWrites) {
    const QImage detailed = test::DetailedPicture(203, 121);
    struct Case {
        const char* what;
        QImage picture;
        int quality;
    };
    for (const Case& c : {
             Case{"RGB32, default quality", detailed, -1},
             Case{"RGB32, quality 90", detailed, 90},
             Case{"quality 0", detailed, 0},
             Case{"quality over 100", detailed, 140},
             Case{"ARGB32", detailed.convertToFormat(QImage::Format_ARGB32), 85},
             Case{"opaque premultiplied",
                  detailed.convertToFormat(QImage::Format_ARGB32_Premultiplied), 90},
             Case{"translucent, straight", Translucent(), 90},
             Case{"translucent, premultiplied",
                  Translucent().convertToFormat(QImage::Format_ARGB32_Premultiplied), 90},
             Case{"sRGB profile", WithSpace(detailed, QColorSpace::SRgb), 90},
             Case{"wide-gamut profile", WithSpace(detailed, QColorSpace::AdobeRgb), 90},
             Case{"300 ppi", WithDensity(detailed, 11811), 90},
             Case{"one pixel", test::DetailedPicture(1, 1), 90},
             Case{"odd sides", test::DetailedPicture(17, 9), 90},
         }) {
        SCOPED_TRACE(c.what);
        // A picture that is not taken ends the whole test here, leaving later cases unrun; a byte
        // mismatch below lets the loop go on.
        ASSERT_TRUE(JpegWriterTakes(c.picture));
        EXPECT_EQ(WrittenHere(c.picture, c.quality), WrittenByQt(c.picture, c.quality));
    }
}

TEST(JpegWrite, LeavesToQtWhatItDoesNotTake) {
    QImage withText = test::DetailedPicture(32, 32);
    // The test above has RGB32 pictures taken, so the text entry is what must turn this one away.
    withText.setText("Description", "a photo");
    for (const QImage& picture :
         {withText, test::DetailedPicture(32, 32).convertToFormat(QImage::Format_Grayscale8),
          test::DetailedPicture(32, 32).convertToFormat(QImage::Format_RGB888), QImage()}) {
        EXPECT_FALSE(JpegWriterTakes(picture)) << picture.format();
    }
}

TEST(JpegWrite, AWriteTheDeviceRefusesFailsWithItsReason) {
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    // A QBuffer opened read-only rejects writes, which stands in for a failing device; WriteJpeg
    // must then return false and also fill in the reason.
    readOnly.open(QIODevice::ReadOnly);
    QString why;
    EXPECT_FALSE(WriteJpeg(test::DetailedPicture(300, 200), readOnly, 90, why));
    EXPECT_FALSE(why.isEmpty());
}

}  // namespace
}  // namespace velmora

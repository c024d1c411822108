// Colour profiles: a photo with an embedded wide-gamut profile is decoded to the sRGB colours
// ImageMagick's (lcms') conversion of the same file gives, and new bitmaps are written marked
// sRGB. The profiles come from the icc-profiles-free package.
#include <gtest/gtest.h>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

#include "imaging/image.h"
#include "picture_measures.h"

namespace velmora {
namespace {

const QString kSrgbProfile = "/usr/share/color/icc/sRGB.icc";
const QString kWideGamutProfile = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc";

// Ramps of every hue and lightness.
QImage ColourRamps() {
    QImage picture(256, 128, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x, (y * 2) % 256, (x + y * 3) % 256));
        }
    }
    return picture;
}

bool Convert(const QStringList& arguments) {
    return QProcess::execute("convert", arguments) == 0;
}

TEST(ColourProfile, WideGamutPhotoIsDecodedToSrgb) {
    ASSERT_TRUE(QFile::exists(kSrgbProfile) && QFile::exists(kWideGamutProfile))
        << "the icc-profiles-free package is not installed";
    QTemporaryDir dir;
    const QString source = dir.filePath("source.png");
    const QString photo = dir.filePath("wide.jpg");
    const QString reference = dir.filePath("reference.png");
    ASSERT_TRUE(ColourRamps().save(source));
    // The ramps as a camera would store them in the wide-gamut space, the profile embedded;
    // and ImageMagick's conversion of that photo back to sRGB.
    ASSERT_TRUE(Convert({source, "-profile", kSrgbProfile, "-profile", kWideGamutProfile,
                         "-quality", "95", photo}));
    ASSERT_TRUE(Convert({photo, "-profile", kSrgbProfile, reference}));
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());

    const Image decoded = DecodeImageFile(photo);
    ASSERT_TRUE(decoded.HasPicture());
    EXPECT_EQ(decoded.Picture().colorSpace(), QColorSpace(QColorSpace::SRgb));
    EXPECT_LT(test::MeanAbsoluteError(decoded.Picture(), expected), 1.5);

    // The stored values taken as sRGB, which is what the conversion mends, are far off.
    QImageReader reader(photo);
    const QImage stored = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(test::MeanAbsoluteError(stored, expected), 5.0);
}

// A photo without a profile keeps its values; a picture drawn on a new bitmap is written
// carrying the sRGB profile.
TEST(ColourProfile, OutputsAreMarkedSrgb) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.png");
    ASSERT_TRUE(ColourRamps().save(plain));
    const Image decoded = DecodeImageFile(plain);
    ASSERT_TRUE(decoded.HasPicture());
    EXPECT_EQ(test::MeanAbsoluteError(decoded.Picture(), ColourRamps()), 0.0);

    Image bitmap = NewArgbBitmap(64, 32);
    ASSERT_TRUE(bitmap.HasPicture());
    bitmap.Picture().fill(qRgb(20, 120, 220));
    for (const char* mime : {"image/jpeg", "image/png"}) {
        SCOPED_TRACE(mime);
        const QString path = dir.filePath(mime == QByteArray("image/png") ? "out.png" : "out.jpg");
        ASSERT_TRUE(EncodeImage(bitmap, path, mime));
        EXPECT_EQ(QImageReader(path).read().colorSpace(), QColorSpace(QColorSpace::SRgb));
    }
}

}  // namespace
}  // namespace velmora

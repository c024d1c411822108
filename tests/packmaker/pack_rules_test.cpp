// The rules a user's frame pack must meet (velmora-cli make-pack).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "packmaker/pack_rules.h"

namespace {

using velmora::FrameImageProblem;
using velmora::FrameNameProblem;
using velmora::PackNameProblem;

// One name with the expected verdict of both rules, since a name may be fit for a pack and not for
// a frame.
struct NameCase {
    QString name;
    bool frameOk;
    bool packOk;
};

TEST(PackRules, Names) {
    // Frame names may take 128 bytes: 124 letters and the extension just fit. The limit counts
    // bytes, not characters, since 124 accented letters with the extension are also 128 characters
    // but take 252 bytes and are refused. Pack names may have 255 letters.
    const NameCase cases[] = {
        {"rose.png", true, true},
        {"x.png", true, true},          // the shortest frame name: 5 characters
        {"Gold Leaf.PNG", true, true},  // any case of the extension
        {"walnut", false, true},        // a pack name needs no extension
        {"Classic Wood", false, true},
        {".png", false, false},  // hidden, and nothing before the extension
        {".hidden.png", false, false},
        {"a/b.png", false, false},
        {"a\\b.png", false, false},
        {"..png", false, false},
        {"a..b.png", false, false},
        {"", false, false},
        {QString("nul") + QChar(0) + ".png", false, false},
        {"new\nline.png", false, false},  // control characters
        {"tab\tstop.png", false, false},
        {"del\x7f.png", false, false},
        {QString("next") + QChar(0x85) + "line.png", false, false},
        {QString("caf") + QChar(0xe9) + ".png", true, true},
        {QString(125, 'a') + ".png", false, true},  // 129 bytes: lookups keep 128
        {QString(124, 'a') + ".png", true, true},
        {QString(2 * 62, QChar(0x00e9)) + ".png", false, true},  // 248 bytes of UTF-8
        {QString(256, 'p'), false, false},
        {QString(255, 'p'), false, true},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // An empty string means the name is accepted; otherwise the string is the reason, printed
        // when the verdict is not the expected one.
        EXPECT_EQ(FrameNameProblem(c.name).isEmpty(), c.frameOk)
            << FrameNameProblem(c.name).toStdString();
        EXPECT_EQ(PackNameProblem(c.name).isEmpty(), c.packOk)
            << PackNameProblem(c.name).toStdString();
    }
}

QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An opaque border two pixels wide round a fully transparent middle. At 20 by 10 the hole covers
// columns 2 to 17 and rows 2 to 7; a side of 4 or less leaves no hole.
QImage Ring(int width, int height) {
    QImage frame(width, height, QImage::Format_ARGB32);
    frame.fill(Qt::darkRed);
    for (int y = 2; y < height - 2; ++y) {
        for (int x = 2; x < width - 2; ++x) frame.setPixel(x, y, 0);
    }
    return frame;
}

TEST(PackRules, FrameImages) {
    QImage decoded;
    EXPECT_EQ(FrameImageProblem(Encode(Ring(20, 10), "PNG"), &decoded), QString());
    // The decoded picture keeps its full width of 20; the narrower width matters only for finding
    // the centre.
    EXPECT_EQ(decoded.size(), QSize(20, 10));

    QImage opaque(20, 10, QImage::Format_ARGB32);
    opaque.fill(Qt::white);
    EXPECT_TRUE(FrameImageProblem(Encode(opaque, "PNG")).contains("not transparent at the centre"));

    // The centre is taken of what the program shows, one column narrower: (9, 5) here.
    QImage shifted = Ring(20, 10);
    // 19 columns are shown, and 19 / 2 gives 9. The full width would put the centre at 10, which
    // is why the opaque pixel at (10, 5) below is accepted.
    shifted.setPixel(9, 5, qRgba(0, 0, 0, 255));
    EXPECT_TRUE(FrameImageProblem(Encode(shifted, "PNG")).contains("(9, 5)"));
    QImage other = Ring(20, 10);
    other.setPixel(10, 5, qRgba(0, 0, 0, 255));
    EXPECT_EQ(FrameImageProblem(Encode(other, "PNG")), QString());

    EXPECT_EQ(FrameImageProblem(Encode(Ring(20, 10), "BMP")), "is not a PNG file");
    EXPECT_EQ(FrameImageProblem(QByteArray()), "is not a PNG file");
    // The first 30 bytes keep the 8-byte signature, so the data passes as a PNG and fails only
    // when decoded.
    EXPECT_TRUE(
        FrameImageProblem(Encode(Ring(20, 10), "PNG").left(30)).contains("cannot be decoded"));
    // The picture is fully transparent, so only its width can be the reason for refusal.
    QImage thin(1, 8, QImage::Format_ARGB32);
    thin.fill(0);
    EXPECT_EQ(FrameImageProblem(Encode(thin, "PNG")), "is narrower than 2 pixels");
}

TEST(PackRules, RefusesAPngWhoseHeaderClaimsAHugePicture) {
    // A valid PNG signature and IHDR claiming 40000 x 40000: refused before decoding.
    QByteArray png = Encode(Ring(20, 10), "PNG");
    // 0x9c40 is 40000, high byte first as PNG stores it. Width and height sit at 16 and 20, after
    // the 8-byte signature and the length and type of the first chunk.
    const uchar side[4] = {0x00, 0x00, 0x9c, 0x40};
    png.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    png.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    EXPECT_TRUE(FrameImageProblem(png).contains("cannot be decoded"));
}

}  // namespace

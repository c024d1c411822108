/*
 * Checks the Image holder and the operations on it: mirroring, thumbnails, area copies, new
 * bitmaps, drawing and COLORREF colours. An Image is in one of three states, none, failed or with
 * a picture, and the tests check that operations given a missing picture neither invent one nor
 * draw anything. Most of them use the 64 x 32 quadrant picture, red and green above blue and
 * yellow, so that one sampled pixel tells which part of the source ended up there.
 */
#include "imaging/image.h"
#include "picture_fixtures.h"
#include "support/temp_install_dir.h"

#include <gtest/gtest.h>
#include <QFile>

#include <utility>

namespace velmora {
namespace {

using test::kQuadBlue;
using test::kQuadGreen;
using test::kQuadRed;
using test::kQuadYellow;

TEST(Image, StatesAndSizes) {
    Image none;
    EXPECT_TRUE(none.IsNone());
    EXPECT_FALSE(none.HasPicture());
    const Image failed = Image::Failed();
    EXPECT_FALSE(failed.IsNone());
    EXPECT_FALSE(failed.HasPicture());
    // The size can be asked for without a picture and is then 0.
    EXPECT_EQ(failed.Width(), 0);
    Image picture(test::QuadrantPicture());
    EXPECT_EQ(picture.Width(), 64);
    EXPECT_EQ(picture.Height(), 32);
    // Reset leads back to none, not to failed: the two states mean different things to a caller
    // that tests IsNone.
    picture.Reset();
    EXPECT_TRUE(picture.IsNone());
}

// Mirroring: one mirror swaps the quadrants across its axis, a second restores every pixel.
struct MirrorCase {
    FlipDirection direction;
    // A horizontal mirror brings the top right quadrant, green, to the top left; a vertical one
    // brings up the bottom left, blue.
    QColor topLeftAfterOne;
};

class Mirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(Mirror, OnceSwapsTwiceRestores) {
    // QImage copies share their pixels until one is written to, so both comparisons below also
    // need MirrorImage to leave this copy alone.
    const QImage original = test::QuadrantPicture();
    Image image(original);
    MirrorImage(image, GetParam().direction);
    EXPECT_EQ(image.Picture().pixelColor(0, 0), GetParam().topLeftAfterOne);
    EXPECT_NE(image.Picture(), original);
    MirrorImage(image, GetParam().direction);
    EXPECT_EQ(image.Picture(), original);
}

INSTANTIATE_TEST_SUITE_P(Directions, Mirror,
                         ::testing::Values(MirrorCase{FlipDirection::Horizontal, kQuadGreen},
                                           MirrorCase{FlipDirection::Vertical, kQuadBlue}));

// Both kinds of missing picture are tried because a mirror must not turn failed into none or the
// reverse.
TEST(Mirror, MissingPicturesStayMissing) {
    for (const FlipDirection direction : {FlipDirection::Horizontal, FlipDirection::Vertical}) {
        Image failed = Image::Failed();
        MirrorImage(failed, direction);
        EXPECT_FALSE(failed.HasPicture());
        EXPECT_FALSE(failed.IsNone());
        Image none;
        MirrorImage(none, direction);
        EXPECT_TRUE(none.IsNone());
    }
}

TEST(Thumbnail, ExactSizeAspectNotKept) {
    const Image source(test::QuadrantPicture());  // 64 x 32
    // The width shrinks from 64 to 10 and the height grows from 32 to 40, so the quadrants now
    // meet at x = 5 and y = 20. The points sampled below keep clear of those borders, where
    // smoothing may mix colours.
    const Image thumb = MakeThumbnail(source, 10, 40);
    ASSERT_TRUE(thumb.HasPicture());
    EXPECT_EQ(thumb.Width(), 10);
    EXPECT_EQ(thumb.Height(), 40);
    // Stretched, not cropped: all four quadrants are still there.
    EXPECT_TRUE(test::Near(thumb.Picture().pixelColor(1, 2), kQuadRed));
    EXPECT_TRUE(test::Near(thumb.Picture().pixelColor(8, 2), kQuadGreen));
    EXPECT_TRUE(test::Near(thumb.Picture().pixelColor(1, 37), kQuadBlue));
    EXPECT_TRUE(test::Near(thumb.Picture().pixelColor(8, 37), kQuadYellow));
    // A zero or negative side, or a source without a picture, gives an Image without a picture.
    EXPECT_FALSE(MakeThumbnail(source, 0, 10).HasPicture());
    EXPECT_FALSE(MakeThumbnail(source, 10, -1).HasPicture());
    EXPECT_FALSE(MakeThumbnail(Image::Failed(), 10, 10).HasPicture());
}

TEST(CopyArea, SurvivesDeletionOfItsFile) {
    test::TempInstallDir dir;
    const QString path = dir.File("photo.png");
    ASSERT_TRUE(test::QuadrantPicture().save(path, "PNG"));
    Image decoded = DecodeImageFile(path);
    // The area starts at the middle of the 64 x 32 picture and covers exactly the yellow quadrant,
    // so its first and last pixels can be compared without tolerance; PNG loses nothing.
    const Image area = CopyImageArea(decoded, 32, 16, 32, 16);
    // The decoded picture and then its file go away before the area's pixels are read, so the area
    // has to hold pixels of its own.
    decoded.Reset();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(area.HasPicture());
    EXPECT_EQ(area.Width(), 32);
    EXPECT_EQ(area.Height(), 16);
    EXPECT_EQ(area.Picture().pixelColor(0, 0), kQuadYellow);
    EXPECT_EQ(area.Picture().pixelColor(31, 15), kQuadYellow);
}

// A source handed over lends its pixels: the area is a window on them, and edits of it are its
// own. A source that is still held elsewhere is copied, so it never changes with the area.
TEST(CopyArea, AHandedOverSourceLendsItsPixels) {
    Image source(test::QuadrantPicture());
    // This is the address of pixel (32, 16): 32 pixels of 4 bytes are 128 bytes into row 16. It
    // must be taken before the source is moved from, and is only compared, not read through.
    const uchar* yellowCorner = source.Picture().constScanLine(16) + 32 * 4;
    Image area = CopyImageArea(std::move(source), 32, 16, 32, 16);
    ASSERT_TRUE(area.HasPicture());
    // constBits does not detach, so an equal address proves that no pixel was copied.
    EXPECT_EQ(area.Picture().constBits(), yellowCorner);
    EXPECT_EQ(area.Width(), 32);
    EXPECT_EQ(area.Picture().pixelColor(31, 15), kQuadYellow);
    // The black pixel at x = 0 must land at x = 31 after the mirror, and a yellow one must take
    // its place. A mirror that used the width of the lending picture, 64, instead of the area's 32
    // would miss both.
    area.Picture().setPixelColor(0, 0, Qt::black);
    MirrorImage(area, FlipDirection::Horizontal);
    EXPECT_EQ(area.Picture().pixelColor(31, 0), QColor(Qt::black));
    EXPECT_EQ(area.Picture().pixelColor(0, 0), kQuadYellow);

    const Image held(test::QuadrantPicture());
    // The source is passed without std::move here, so filling the area must not show in it.
    Image copy = CopyImageArea(held, 0, 0, 8, 8);
    copy.Picture().fill(Qt::black);
    EXPECT_EQ(held.Picture().pixelColor(0, 0), kQuadRed);
}

TEST(CopyArea, KeepsThePixelFormat) {
    // Grayscale8 takes one byte a pixel and the other two take four, so the copy is tried with
    // both pixel sizes.
    for (QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_Grayscale8}) {
        const Image source(test::QuadrantPicture().convertToFormat(format));
        EXPECT_EQ(CopyImageArea(source, 0, 0, 8, 8).Picture().format(), format);
    }
}

struct AreaCase {
    int x, y, width, height;
};

class CopyAreaRefused : public ::testing::TestWithParam<AreaCase> {};

// An area that reaches outside the source is refused as a whole, not clipped to the part that
// fits.
TEST_P(CopyAreaRefused, OutOfRangeOrEmpty) {
    const Image source(test::QuadrantPicture());  // 64 x 32
    const AreaCase& a = GetParam();
    EXPECT_FALSE(CopyImageArea(source, a.x, a.y, a.width, a.height).HasPicture());
}

// The far edges are missed by a single pixel: 60 + 5 = 65 against a width of 64, and 30 + 3 = 33
// against a height of 32.
INSTANTIATE_TEST_SUITE_P(Areas, CopyAreaRefused,
                         ::testing::Values(AreaCase{0, 0, 0, 10}, AreaCase{0, 0, 10, -1},
                                           AreaCase{-1, 0, 10, 10}, AreaCase{0, -1, 10, 10},
                                           AreaCase{60, 0, 5, 10}, AreaCase{0, 30, 10, 3},
                                           AreaCase{0, 0, 65, 32}));

TEST(CopyArea, WholePictureAndMissingSource) {
    const Image source(test::QuadrantPicture());
    // An area that ends exactly on the far edges is still allowed, the counterpart of the refused
    // 65 x 32.
    EXPECT_EQ(CopyImageArea(source, 0, 0, 64, 32).Picture(), source.Picture());
    EXPECT_FALSE(CopyImageArea(Image(), 0, 0, 1, 1).HasPicture());
}

TEST(NewBitmap, TransparentArgb) {
    const Image bitmap = NewArgbBitmap(5, 3);
    ASSERT_TRUE(bitmap.HasPicture());
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(bitmap.Picture().format(), QImage::Format_ARGB32_Premultiplied);
    // QImage's constructor leaves its pixels uninitialized, so a transparent last pixel shows that
    // the bitmap was cleared.
    EXPECT_EQ(bitmap.Picture().pixelColor(4, 2).alpha(), 0);
    EXPECT_FALSE(NewArgbBitmap(0, 3).HasPicture());
    EXPECT_FALSE(NewArgbBitmap(3, -2).HasPicture());
}

QImage WhiteCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

TEST(Draw, ScaledIntoRectangleAndAtPosition) {
    QImage canvas = WhiteCanvas(200, 100);
    {
        // The inner block ends the painter before the canvas is read and, later, destroyed; the
        // other drawing tests do the same.
        QPainter painter(&canvas);
        // Twice the picture's size: it covers x 10 to 137 and y 10 to 73, which makes (9, 9) and
        // (138, 74) the nearest diagonal neighbours outside it.
        DrawImage(painter, Image(test::QuadrantPicture()), QRect(10, 10, 128, 64));
        DrawImageAt(painter, Image(test::QuadrantPicture()), 150, 60);
    }
    EXPECT_EQ(canvas.pixelColor(9, 9), QColor(Qt::white));
    EXPECT_TRUE(test::Near(canvas.pixelColor(12, 12), kQuadRed, 8));
    EXPECT_TRUE(test::Near(canvas.pixelColor(135, 71), kQuadYellow, 8));
    EXPECT_EQ(canvas.pixelColor(138, 74), QColor(Qt::white));
    // At its own size, clipped by the canvas edge.
    EXPECT_EQ(canvas.pixelColor(150, 60), kQuadRed);
    EXPECT_EQ(canvas.pixelColor(149, 60), QColor(Qt::white));
    // Drawn from (150, 60), the picture would reach x = 213 but the canvas stops at 199. Its 32
    // rows end at y = 91, so y = 92 is white again.
    EXPECT_EQ(canvas.pixelColor(199, 91), kQuadYellow);
    EXPECT_EQ(canvas.pixelColor(199, 92), QColor(Qt::white));
}

TEST(Draw, WithAlphaBlendsHalfway) {
    QImage black(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    // The second value catches a blend that is fixed at one half.
    for (double alpha : {0.5, 0.65}) {
        QImage canvas = WhiteCanvas(20, 20);
        {
            QPainter painter(&canvas);
            DrawImageWithAlpha(painter, Image(black), QRect(0, 0, 10, 10), QRect(0, 0, 20, 20),
                               alpha);
            // Opacity belongs to the painter, so a value left behind would fade whatever is drawn
            // next.
            EXPECT_DOUBLE_EQ(painter.opacity(), 1.0);  // restored afterwards
        }
        // Black over white leaves 255 * (1 - alpha): 127.5 at 0.5 and 89.25 at 0.65. The tolerance
        // of 2 covers rounding to whole levels.
        EXPECT_NEAR(canvas.pixelColor(10, 10).red(), 255 * (1 - alpha), 2) << alpha;
    }
}

TEST(Draw, MissingPicturesDrawNothing) {
    QImage canvas = WhiteCanvas(20, 20);
    {
        QPainter painter(&canvas);
        DrawImage(painter, Image(), QRect(0, 0, 20, 20));
        DrawImageAt(painter, Image::Failed(), 0, 0);
        DrawImageWithAlpha(painter, Image(), QRect(0, 0, 5, 5), QRect(0, 0, 20, 20), 0.5);
    }
    EXPECT_EQ(canvas, WhiteCanvas(20, 20));
}

TEST(ColourRef, RedInTheLowByteAlwaysOpaque) {
    // The low byte 0x40 is red, 0x80 green and 0xFF blue, the reverse of QRgb's order.
    EXPECT_EQ(ColourFromColourRef(0x00FF8040), QColor(0x40, 0x80, 0xFF));
    EXPECT_EQ(ColourFromColourRef(0xAB0000FF), QColor(0xFF, 0, 0));  // top byte ignored
    EXPECT_EQ(ColourRefFromColour(QColor(0x12, 0x34, 0x56)), 0x00563412u);
    EXPECT_EQ(ColourRefFromColour(ColourFromColourRef(0x00C0FFEE)), 0x00C0FFEEu);

    QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        // The rectangle covers pixels 2 to 4 both ways, so (1, 1) and (5, 5) lie just outside. The
        // colour's top byte is 0, yet the fill must be opaque: QColor's comparison includes alpha.
        FillRectColourRef(painter, QRect(2, 2, 3, 3), 0x0000FF00);
    }
    EXPECT_EQ(canvas.pixelColor(2, 2), QColor(0, 255, 0));
    EXPECT_EQ(canvas.pixelColor(4, 4), QColor(0, 255, 0));
    EXPECT_EQ(canvas.pixelColor(5, 5).alpha(), 0);
    EXPECT_EQ(canvas.pixelColor(1, 1).alpha(), 0);
}

}  // namespace
}  // namespace velmora

// The photo behind the frame in the frame browser's thumbnails, measured on the pixels of a
// thumbnail with a known opening and a photo of flat colours.
#include <gtest/gtest.h>
#include <QPainter>

#include <cstdlib>

#include "imaging/image.h"
#include "screens/frame_browser_photo.h"
#include "support/solid_image.h"

namespace velmora {
namespace {

constexpr QSize kThumbnail(192, 128);
constexpr QColor kFrame(120, 80, 40);
constexpr QColor kPhoto(20, 60, 230);
// Inside the thumbnail's opaque border a see-through margin of 3 pixels, then the moulding.
const QRect kOpening(40, 28, 112, 72);

// A 192 x 128 thumbnail: see-through outside 3 pixels from its edge and inside the opening,
// the frame's colour between.
Image FrameThumbnail() {
    Image thumbnail = test::FrameWithOpening(kThumbnail, kOpening, kFrame);
    QPainter painter(&thumbnail.Picture());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect moulding = QRect(QPoint(0, 0), kThumbnail).adjusted(3, 3, -3, -3);
    for (const QRect& strip :
         {QRect(0, 0, 192, 3), QRect(0, 125, 192, 3), QRect(0, 0, 3, 128), QRect(189, 0, 3, 128)}) {
        painter.fillRect(strip, Qt::transparent);
    }
    painter.end();
    EXPECT_EQ(thumbnail.Picture().pixelColor(moulding.topLeft()), kFrame);
    return thumbnail;
}

// A photo whose left half is one colour and right half another.
Image TwoColourPhoto(QSize size, QColor left, QColor right) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(left);
    QPainter painter(&picture);
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                     right);
    painter.end();
    return Image(picture);
}

bool Near(QColor a, QColor b, int tolerance = 2) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= 0;
}

// How many pixels of the area are not near the colour.
int PixelsOff(const QImage& picture, const QRect& area, QColor colour) {
    int off = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!Near(picture.pixelColor(x, y), colour)) ++off;
        }
    }
    return off;
}

TEST(ThumbnailWithPhoto, ThePhotoFillsTheOpeningAndTheFrameStaysAroundIt) {
    // Photos of every shape, large and small (drawn enlarged); each is one flat colour.
    const QSize shapes[] = {{4000, 3000}, {3000, 4000}, {2000, 2000}, {8000, 1000},
                            {600, 5000},  {60, 40},     {7, 9}};
    const Image thumbnail = FrameThumbnail();
    for (const QSize& size : shapes) {
        ThumbnailPhotos photos;
        const QImage composed =
            photos.Compose(thumbnail, test::SolidImage(size.width(), size.height(), kPhoto))
                .Picture();
        ASSERT_EQ(composed.size(), kThumbnail) << size.width() << "x" << size.height();
        EXPECT_EQ(PixelsOff(composed, kOpening, kPhoto), 0) << size.width() << "x" << size.height();
        // The moulding, a ring of 4 pixels just outside the opening, is the frame's own.
        for (const QRect& ring : {QRect(36, 24, 120, 4), QRect(36, 100, 120, 4),
                                  QRect(36, 24, 4, 80), QRect(152, 24, 4, 80)}) {
            EXPECT_EQ(PixelsOff(composed, ring, kFrame), 0) << size.width() << "x" << size.height();
        }
        // The photo box covers the opening, centred, so it never reaches the corners.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(191, 0), QPoint(0, 127), QPoint(191, 127)}) {
            EXPECT_EQ(qAlpha(composed.pixel(corner)), 0) << size.width() << "x" << size.height();
        }
    }
}

// The photo is drawn as its pixels are: a flip mirrors them, and the next composition shows
// the mirrored photo; it is centred on the opening.
TEST(ThumbnailWithPhoto, ShowsThePhotoCentredAndMirroredAsItsPixelsAre) {
    const Image thumbnail = FrameThumbnail();
    Image photo = TwoColourPhoto({3000, 2000}, Qt::red, Qt::green);
    ThumbnailPhotos photos;
    const int centre = kOpening.center().x();
    const QRect leftPart(kOpening.left(), kOpening.top(), centre - kOpening.left() - 2,
                         kOpening.height());
    const QRect rightPart(centre + 3, kOpening.top(), kOpening.right() - centre - 3,
                          kOpening.height());

    const QImage first = photos.Compose(thumbnail, photo).Picture();
    EXPECT_EQ(PixelsOff(first, leftPart, Qt::red), 0);
    EXPECT_EQ(PixelsOff(first, rightPart, Qt::green), 0);

    MirrorImage(photo, FlipDirection::Horizontal);
    const QImage mirrored = photos.Compose(thumbnail, photo).Picture();
    EXPECT_EQ(PixelsOff(mirrored, leftPart, Qt::green), 0);
    EXPECT_EQ(PixelsOff(mirrored, rightPart, Qt::red), 0);
}

TEST(ThumbnailWithPhoto, WithoutAPhotoTheThumbnailIsShownAsItIs) {
    const Image thumbnail = FrameThumbnail();
    ThumbnailPhotos photos;
    for (const Image& none : {Image(), Image::Failed()}) {
        const Image shown = photos.Compose(thumbnail, none);
        EXPECT_EQ(shown.Picture().cacheKey(), thumbnail.Picture().cacheKey());
    }
}

// Where the frame has no opening around its centre, the photo goes where Fit would put it:
// behind the box of every see-through pixel; a thumbnail without any hides it wholly.
TEST(ThumbnailWithPhoto, AFrameWithoutAnOpeningAtItsCentre) {
    const Image photo = test::SolidImage(3000, 2000, kPhoto);
    QImage opaque(kThumbnail, QImage::Format_RGB32);
    opaque.fill(kFrame);
    QImage opaqueWithAlpha(kThumbnail, QImage::Format_ARGB32_Premultiplied);
    opaqueWithAlpha.fill(kFrame);
    for (const QImage& frame : {opaque, opaqueWithAlpha}) {
        ThumbnailPhotos photos;
        const QImage shown = photos.Compose(Image(frame), photo).Picture();
        EXPECT_EQ(PixelsOff(shown, QRect(QPoint(0, 0), kThumbnail), kFrame), 0) << frame.format();
    }

    const QRect window(10, 10, 30, 20);  // off the centre, which is opaque
    const Image offCentre = test::FrameWithOpening(kThumbnail, window, kFrame);
    ThumbnailPhotos photos;
    const QImage shown = photos.Compose(offCentre, photo).Picture();
    EXPECT_EQ(PixelsOff(shown, window, kPhoto), 0);
    EXPECT_EQ(PixelsOff(shown, QRect(60, 40, 100, 60), kFrame), 0);
}

// The reduced copy keeps the photo's shape and is large enough for a box over the whole
// thumbnail, so no thumbnail enlarges it; a photo already that small is used as it is.
TEST(ReducedThumbnailPhotoSize, CoversTheThumbnailWithoutEnlarging) {
    const QSize photos[] = {{6000, 4000}, {4000, 6000}, {5000, 5000}, {9000, 600}, {150, 100}};
    for (const QSize& photo : photos) {
        const QSize reduced = ReducedThumbnailPhotoSize(photo, kThumbnail);
        const bool whole = reduced == photo;
        EXPECT_TRUE(whole || (reduced.width() >= 194 && reduced.height() >= 130))
            << photo.width() << "x" << photo.height();
        EXPECT_TRUE(reduced.width() == 194 || reduced.height() == 130 || whole)
            << photo.width() << "x" << photo.height();
        EXPECT_NEAR(double(reduced.width()) / reduced.height(),
                    double(photo.width()) / photo.height(), 0.02 * photo.width() / photo.height());
    }
    EXPECT_TRUE(ReducedThumbnailPhotoSize(QSize(0, 10), kThumbnail).isEmpty());
}

}  // namespace
}  // namespace velmora

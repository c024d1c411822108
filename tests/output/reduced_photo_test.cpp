// The photo's resampled copy: filtered to the drawn size, cached per photo and size, dropped when
// the pixels change, and drawn so that the result matches drawing the full photo.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "imaging/image.h"
#include "imaging/picture_measures.h"
#include "imaging/resample.h"
#include "output/draw_creation.h"
#include "output/output_fixtures.h"
#include "output/output_geometry.h"
#include "output/reduced_photo.h"
#include "output/render_targets.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// The picture the cache tests draw on.
const QSize kPicture(1000, 800);

// Six one-pixel stripes become one pixel: every reduced pixel is their average grey, but for a
// small unevenness where the filter meets the picture's edge.
TEST(ReducedPhoto, FiltersStripesFinerThanItsPixelsToGrey) {
    const QImage reduced = ResamplePhoto(test::StripesPicture(600, 30), QSize(100, 10), kPicture);
    ASSERT_EQ(reduced.size(), QSize(100, 10));
    const test::GreyStats inner = test::GreyStatsOf(reduced, QRect(3, 0, 94, 10));
    EXPECT_NEAR(inner.mean, 127.5, 1.0);
    EXPECT_LT(inner.standardDeviation, 1.0);
    EXPECT_LT(test::GreyStatsOf(reduced, reduced.rect()).standardDeviation, 3.0);
}

// The copy has the drawn size, reduced or enlarged; a photo drawn at its size is itself. A photo
// drawn more than twice the picture's size on a side (a canvas zoomed far in), or past the
// pixel bound, is only reduced where it has more pixels than drawn: the painter stretches it.
TEST(ReducedPhoto, ResamplesToTheDrawnSize) {
    const QImage photo = test::StripesPicture(300, 200);
    const QSize picture(1000, 800);
    EXPECT_EQ(ResamplePhoto(photo, QSize(100, 400), picture).size(), QSize(100, 400));
    EXPECT_EQ(ResamplePhoto(photo, QSize(900, 600), picture).size(), QSize(900, 600));
    EXPECT_EQ(ResamplePhoto(photo, QSize(2000, 1600), picture).size(), QSize(2000, 1600));
    EXPECT_EQ(ResamplePhoto(photo, QSize(300, 200), picture).cacheKey(), photo.cacheKey());
    EXPECT_EQ(ResamplePhoto(photo, QSize(2001, 1200), picture).cacheKey(), photo.cacheKey());
    EXPECT_EQ(ResamplePhoto(photo, QSize(100, 1700), picture).size(), QSize(100, 200));
    EXPECT_EQ(ResamplePhoto(photo, QSize(9000, 6000), QSize(9000, 6000)).cacheKey(),
              photo.cacheKey());
}

TEST(ReducedPhotoCache, KeepsACopyPerSizeUntilThePixelsChange) {
    Image photo(test::PhotoLikePicture(400, 300));
    ReducedPhotoCache cache;

    const QImage first = cache.Resampled(photo.Picture(), QSize(200, 150), kPicture);
    EXPECT_EQ(cache.Resampled(photo.Picture(), QSize(200, 150), kPicture).cacheKey(),
              first.cacheKey());
    const QImage other = cache.Resampled(photo.Picture(), QSize(100, 75), kPicture);
    EXPECT_EQ(other.size(), QSize(100, 75));
    EXPECT_EQ(cache.Count(), 2);

    // A flip mirrors the photo's pixels: the next draw reduces the mirrored photo.
    const QRgb leftBefore = first.pixel(0, 75);
    MirrorImage(photo, FlipDirection::Horizontal);
    const QImage mirrored = cache.Resampled(photo.Picture(), QSize(200, 150), kPicture);
    EXPECT_NE(mirrored.cacheKey(), first.cacheKey());
    EXPECT_EQ(mirrored.pixel(199, 75), leftBefore);
    EXPECT_EQ(cache.Count(), 1);

    // Another photo replaces the copies of the one before.
    cache.Resampled(test::PhotoLikePicture(800, 600), QSize(200, 150), kPicture);
    EXPECT_EQ(cache.Count(), 1);
}

// A copy kept beforehand (made while the photo was decoded) is the one given for its size while
// the photo's pixels are those it was made from; another size, another photo, or the photo's
// pixels changed, are resampled anew.
TEST(ReducedPhotoCache, GivesAKeptCopyForItsSize) {
    Image photo(test::PhotoLikePicture(400, 300));
    const QSize size(200, 150);
    const auto flat = [&](const QColor& colour) {
        QImage copy(size, QImage::Format_RGB32);
        copy.fill(colour);
        return copy;
    };
    ReducedPhotoCache cache;
    const QImage kept = flat(QColor(250, 0, 250));
    cache.Keep(photo.Picture(), size, kept);
    EXPECT_EQ(cache.Resampled(photo.Picture(), size, kPicture).cacheKey(), kept.cacheKey());
    EXPECT_TRUE(cache.Resampled(photo.Picture(), QSize(100, 75), kPicture) ==
                ResamplePicture(photo.Picture(), QSize(100, 75)));
    EXPECT_EQ(cache.Resampled(photo.Picture(), size, kPicture).cacheKey(), kept.cacheKey());
    EXPECT_EQ(cache.Count(), 2);
    // Kept again for the size, the new copy replaces the old one.
    const QImage again = flat(QColor(0, 250, 250));
    cache.Keep(photo.Picture(), size, again);
    EXPECT_EQ(cache.Resampled(photo.Picture(), size, kPicture).cacheKey(), again.cacheKey());
    EXPECT_EQ(cache.Count(), 2);

    const QImage other = test::PhotoLikePicture(400, 300);
    EXPECT_TRUE(cache.Resampled(other, size, kPicture) == ResamplePicture(other, size));
    EXPECT_EQ(cache.Count(), 1);

    cache.Keep(photo.Picture(), size, kept);
    MirrorImage(photo, FlipDirection::Horizontal);
    EXPECT_TRUE(cache.Resampled(photo.Picture(), size, kPicture) ==
                ResamplePicture(photo.Picture(), size));
}

// Drawing the photo from its own pixels keeps nothing, so a later flip need not copy them; an
// enlarged copy is kept like a reduced one.
TEST(ReducedPhotoCache, KeepsNothingForAPhotoDrawnAtItsSize) {
    const QImage photo = test::PhotoLikePicture(100, 80);
    ReducedPhotoCache cache;
    EXPECT_EQ(cache.Resampled(photo, QSize(100, 80), kPicture).cacheKey(), photo.cacheKey());
    EXPECT_EQ(cache.Count(), 0);
    const QImage enlarged = cache.Resampled(photo, QSize(300, 240), kPicture);
    EXPECT_EQ(enlarged.size(), QSize(300, 240));
    EXPECT_EQ(cache.Resampled(photo, QSize(300, 240), kPicture).cacheKey(), enlarged.cacheKey());
    EXPECT_EQ(cache.Count(), 1);
    // Zoomed far past a canvas of 600 x 480 the photo is stretched by the painter.
    EXPECT_EQ(cache.Resampled(photo, QSize(3000, 2400), QSize(600, 480)).cacheKey(),
              photo.cacheKey());
    EXPECT_EQ(cache.Count(), 1);
}

// A turned photo drawn from the cached copy matches the full photo drawn with the same turn.
TEST(ReducedPhotoCache, DrawMatchesTheFullPhoto) {
    Creation creation = test::CreationIn(kPrintSize10x8);
    SetCreationPhoto(creation, Image(test::PhotoLikePicture(1800, 1350)));
    creation.rotation = 7.0f;
    creation.photoX = 20;
    creation.photoY = 10;
    ReducedPhotoCache cache;
    RenderTarget target = SavedPictureTarget(*FindOutputGeometry(kPrintSize10x8));
    target.photoCache = &cache;
    QImage fromCopy(1000, 800, QImage::Format_RGB32);
    QPainter painter(&fromCopy);
    DrawCreation(painter, creation, target);
    DrawCreation(painter, creation, target);  // the second draw takes the cached copy
    painter.end();
    EXPECT_EQ(cache.Count(), 1);

    // The full photo, stretched into the drawn box (40, 20, 1000, 750) and turned about its
    // centre by the painter alone.
    QImage fromFull(1000, 800, QImage::Format_RGB32);
    fromFull.fill(Qt::black);
    QPainter full(&fromFull);
    full.setRenderHint(QPainter::SmoothPixmapTransform);
    full.translate(540, 395);
    full.rotate(7.0);
    full.translate(-540, -395);
    full.drawImage(QRect(40, 20, 1000, 750), creation.photo.Picture());
    full.end();

    EXPECT_LT(test::MeanAbsoluteError(fromCopy, fromFull, QRect(150, 150, 700, 500)), 2.0);
}

}  // namespace
}  // namespace velmora

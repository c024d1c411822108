// The photo resampler against ImageMagick's resize of the same picture: a reduction filters
// out stripes finer than its pixels at least as well as ImageMagick's default resize, and an
// enlargement is about as sharp as its Lanczos filter. Also the sizes and formats it gives.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "imaging/picture_fixtures.h"
#include "imaging/picture_measures.h"
#include "imaging/resample.h"

namespace velmora {
namespace {

using test::Grey;
using test::LaplacianStandardDeviation;
using test::StandardDeviation;

// Black and white columns of the given width.
QImage Stripes(int stripeWidth, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, (x / stripeWidth) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    return picture;
}

double GreyStandardDeviation(const QImage& picture) {
    double sum = 0, sumOfSquares = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double grey = Grey(picture.pixel(x, y));
            sum += grey;
            sumOfSquares += grey * grey;
        }
    }
    return StandardDeviation(sum, sumOfSquares, picture.width() * picture.height());
}

// ImageMagick's resize of the picture to exactly the size, with its default filter when none
// is named.
std::optional<QImage> ImageMagickResize(const QImage& picture, const QSize& size,
                                        const QString& filter = {}) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png");
    const QString out = dir.filePath("out.png");
    if (!picture.save(in)) return std::nullopt;
    QStringList arguments{in};
    if (!filter.isEmpty()) arguments << "-filter" << filter;
    arguments << "-resize" << QString("%1x%2!").arg(size.width()).arg(size.height()) << out;
    if (QProcess::execute("convert", arguments) != 0) return std::nullopt;
    QImage result(out);
    if (result.isNull()) return std::nullopt;
    return result.convertToFormat(QImage::Format_RGB32);
}

// Stripes 4 and 10 pixels wide reduced 6:1 keep no more grey variation than ImageMagick's
// default resize leaves (plus 5): the 4-pixel ones are finer than the new pixels and must
// become an even grey, not false stripes; the 10-pixel ones are still there to keep.
TEST(ResamplePicture, ReductionDoesNotAliasStripes) {
    for (const int stripeWidth : {4, 10}) {
        SCOPED_TRACE(stripeWidth);
        const QImage stripes = Stripes(stripeWidth, 1200, 120);
        const QSize size(200, 20);
        const std::optional<QImage> reference = ImageMagickResize(stripes, size);
        ASSERT_TRUE(reference.has_value()) << "ImageMagick's convert did not run";
        const QImage reduced = ResamplePicture(stripes, size);
        ASSERT_EQ(reduced.size(), size);
        EXPECT_LE(GreyStandardDeviation(reduced), GreyStandardDeviation(*reference) + 5.0);
    }
    // The box average this replaces leaves the 4-pixel stripes as stripes.
    const QImage boxed = Stripes(4, 1200, 120).scaled(200, 20);
    EXPECT_GT(GreyStandardDeviation(boxed), 30.0);
}

// A 600 x 397 photo enlarged to 1000 x 660 is at least 0.95 times as sharp as ImageMagick's
// Lanczos enlargement, and its colours stay where they were.
TEST(ResamplePicture, EnlargementIsAsSharpAsLanczos) {
    const QImage photo = test::DetailedPicture(600, 397);
    const QSize size(1000, 660);
    const std::optional<QImage> reference = ImageMagickResize(photo, size, "Lanczos");
    ASSERT_TRUE(reference.has_value()) << "ImageMagick's convert did not run";
    const QImage enlarged = ResamplePicture(photo, size);
    ASSERT_EQ(enlarged.size(), size);
    EXPECT_GE(LaplacianStandardDeviation(enlarged), 0.95 * LaplacianStandardDeviation(*reference));
    const QImage smooth = photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(LaplacianStandardDeviation(enlarged), LaplacianStandardDeviation(smooth));

    double difference = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            difference += std::abs(Grey(enlarged.pixel(x, y)) - Grey(reference->pixel(x, y)));
        }
    }
    EXPECT_LT(difference / (size.width() * size.height()), 2.0);
}

// Opaque pictures stay opaque RGB32 with their colour; premultiplied ones stay valid
// premultiplied pixels even where the filter rings at a hard alpha edge; one-pixel sides,
// large reductions and a null picture.
TEST(ResamplePicture, SizesAndFormats) {
    QImage flat(300, 200, QImage::Format_RGB32);
    flat.fill(qRgb(200, 30, 90));
    const QImage flatReduced = ResamplePicture(flat, QSize(77, 51));
    EXPECT_EQ(flatReduced.format(), QImage::Format_RGB32);
    EXPECT_EQ(flatReduced.pixel(40, 25), qRgb(200, 30, 90));

    QImage edge(200, 200, QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::transparent);
    QPainter(&edge).fillRect(50, 50, 100, 100, QColor(255, 255, 255));
    const QImage edgeEnlarged = ResamplePicture(edge, QSize(530, 530));
    ASSERT_EQ(edgeEnlarged.format(), QImage::Format_ARGB32_Premultiplied);
    bool valid = true;
    for (int y = 0; y < edgeEnlarged.height(); ++y) {
        for (int x = 0; x < edgeEnlarged.width(); ++x) {
            const QRgb pixel = edgeEnlarged.pixel(x, y);
            valid = valid && qRed(pixel) <= qAlpha(pixel) && qBlue(pixel) <= qAlpha(pixel);
        }
    }
    EXPECT_TRUE(valid);
    EXPECT_EQ(qAlpha(edgeEnlarged.pixel(265, 265)), 255);
    EXPECT_EQ(qAlpha(edgeEnlarged.pixel(5, 5)), 0);

    const QImage big = Stripes(1, 6000, 400);
    const QImage line = ResamplePicture(big, QSize(1, 1));
    ASSERT_EQ(line.size(), QSize(1, 1));
    EXPECT_NEAR(Grey(line.pixel(0, 0)), 127.5, 2.0);
    const QImage reduced = ResamplePicture(big, QSize(100, 7));
    ASSERT_EQ(reduced.size(), QSize(100, 7));
    EXPECT_LT(GreyStandardDeviation(reduced), 2.0);

    EXPECT_TRUE(ResamplePicture(QImage(), QSize(10, 10)).isNull());
    EXPECT_TRUE(ResamplePicture(flat, QSize(0, 10)).isNull());
}

// A side that keeps its length, on a picture wide enough to be filtered in bands: only the other
// side changes, and the picture's halves stay where they were.
TEST(ResamplePicture, OneSideKeepsItsLength) {
    QImage halves(1200, 800, QImage::Format_RGB32);
    halves.fill(qRgb(20, 40, 60));
    QPainter(&halves).fillRect(600, 0, 600, 800, QColor(220, 200, 180));
    for (const QSize size :
         {QSize(1200, 300), QSize(1200, 2000), QSize(450, 800), QSize(3000, 800)}) {
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        const QImage resampled = ResamplePicture(halves, size);
        ASSERT_EQ(resampled.size(), size);
        EXPECT_EQ(resampled.pixel(size.width() / 8, size.height() / 2), qRgb(20, 40, 60));
        EXPECT_EQ(resampled.pixel(size.width() * 7 / 8, size.height() - 1), qRgb(220, 200, 180));
    }
}

// A picture whose rows arrive from the top, as a decode writes them: until a row arrives it
// holds a colour the finished picture never has, so a resampler that reads a row too early
// gives another result.
class ArrivingPicture {
public:
    explicit ArrivingPicture(const QImage& finished)
        : finished_(finished), picture_(finished.size(), QImage::Format_RGB32) {
        picture_.fill(qRgb(255, 0, 255));
        // Written through this pointer only, so the picture handed out never detaches.
        bits_ = picture_.bits();
    }

    const QImage& Picture() const { return picture_; }

    // Rows up to `rows` arrive.
    void ArriveTo(int rows) {
        for (; arrived_ < rows; ++arrived_) {
            std::memcpy(bits_ + picture_.bytesPerLine() * arrived_,
                        finished_.constScanLine(arrived_),
                        static_cast<size_t>(picture_.bytesPerLine()));
        }
    }

private:
    QImage finished_;
    QImage picture_;
    uchar* bits_ = nullptr;
    int arrived_ = 0;
};

// Rows filtered as they arrive, in uneven runs or all at the end, give exactly ResamplePicture's
// pixels of the finished picture: reductions by less than four, enlargements, one side only, and
// pictures wide and tall enough to be filtered in several bands and chunks.
TEST(RowResampler, GivesResamplePicturesPixels) {
    struct Case {
        QSize from;
        QSize to;
    };
    const std::vector<std::vector<int>> feeds = {
        {1, 7, 33, 1000000},  // in uneven runs, the last one past the height
        {},                   // nothing before Finish
        {5, 5, 40, 39, 80},   // a run told twice, and one that goes back
    };
    for (const Case& c :
         {Case{{150, 100}, {99, 66}}, Case{{60, 40}, {100, 66}}, Case{{120, 80}, {70, 80}},
          Case{{120, 80}, {120, 50}}, Case{{300, 200}, {99, 66}}, Case{{400, 300}, {270, 200}},
          Case{{200, 300}, {130, 480}}, Case{{97, 131}, {53, 71}}}) {
        const QImage finished = test::DetailedPicture(c.from.width(), c.from.height());
        const QImage expected = ResamplePicture(finished, c.to);
        for (const std::vector<int>& feed : feeds) {
            SCOPED_TRACE(QString("%1 x %2 to %3 x %4, %5 runs")
                             .arg(c.from.width())
                             .arg(c.from.height())
                             .arg(c.to.width())
                             .arg(c.to.height())
                             .arg(feed.size())
                             .toStdString());
            ArrivingPicture arriving(finished);
            RowResampler resampler(arriving.Picture(), c.to);
            ASSERT_TRUE(resampler.Usable());
            for (const int rows : feed) {
                const int arrived = std::min(rows, c.from.height());
                arriving.ArriveTo(arrived);
                resampler.Filter(arrived);
            }
            arriving.ArriveTo(c.from.height());
            const QImage result = resampler.Finish();
            ASSERT_EQ(result.size(), c.to);
            EXPECT_EQ(result.format(), QImage::Format_RGB32);
            EXPECT_TRUE(result == expected);
        }
    }
}

// A reduction that begins with a box shrink, a picture with alpha, the same size or an empty
// one are left to ResamplePicture.
TEST(RowResampler, NotUsableForWhatResamplePictureDoesOtherwise) {
    const QImage opaque = test::DetailedPicture(400, 400);
    const QImage withAlpha = opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    struct Case {
        const char* what;
        QImage picture;
        QSize size;
    };
    for (const Case& c :
         {Case{"box shrink", opaque, QSize(50, 50)}, Case{"alpha", withAlpha, QSize(300, 300)},
          Case{"same size", opaque, QSize(400, 400)}, Case{"empty size", opaque, QSize(0, 300)}}) {
        RowResampler resampler(c.picture, c.size);
        EXPECT_FALSE(resampler.Usable()) << c.what;
        resampler.Filter(c.picture.height());
        EXPECT_TRUE(resampler.Finish().isNull()) << c.what;
    }
    // A reduction by just under four on the shorter side needs no box shrink.
    EXPECT_TRUE(RowResampler(opaque, QSize(101, 101)).Usable());
}

}  // namespace
}  // namespace velmora

// The photo resampler against ImageMagick's resize of the same picture: a reduction filters
// out stripes finer than its pixels at least as well as ImageMagick's default resize, and an
// enlargement is about as sharp as its Lanczos filter. Also the sizes and formats it gives.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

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

// Gradients, hard-edged and soft shapes, fine lines and a little texture: what an enlarged
// photo has to keep sharp.
QImage PhotoLike(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int texture = ((x * 7919 + y * 104729) % 23) - 11;
            picture.setPixel(x, y,
                             qRgb(std::clamp(60 + x * 150 / width + texture, 0, 255),
                                  std::clamp(90 + y * 120 / height + texture, 0, 255),
                                  std::clamp(160 - x * 80 / width + texture, 0, 255)));
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor::fromHsv(i * 30, 200, 120 + i * 10));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(40 + i * 45, 80 + (i % 4) * 70), 18 + i * 2, 14 + i);
    }
    painter.setPen(QPen(Qt::white, 1));
    for (int i = 0; i < 20; ++i) painter.drawLine(20 + i * 28, 330, 40 + i * 28, 390);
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
    const QImage photo = PhotoLike(600, 397);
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

}  // namespace
}  // namespace velmora

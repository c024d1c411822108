// DecodeImageFileReduced: a JPEG decoded at one of libjpeg's reduced scales that the caller's
// filter accepts, upright; everything else as DecodeImageFile. DecodeImageFileIfReduced: the
// same, but a JPEG that only its full picture would do for is left unread.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

#include "imaging/image.h"
#include "picture_fixtures.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// Remembers every size the decoder offers and accepts those at least minWidth wide.
struct Offers {
    int minWidth = 0;
    std::vector<std::pair<QSize, QSize>> seen;  // full, reduced

    ReducedSizeFilter Filter() {
        return [this](const QSize& full, const QSize& reduced) {
            seen.emplace_back(full, reduced);
            return reduced.width() >= minWidth;
        };
    }
};

class ReducedDecode : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes) {
        const QString path = dir_.File("photo.img");
        EXPECT_TRUE(test::WriteFileBytes(path, bytes));
        return path;
    }

    test::TempInstallDir dir_;
};

TEST_F(ReducedDecode, TakesTheSmallestScaleTheFilterAccepts) {
    struct Case {
        int minWidth;
        QSize expected;
        size_t offers;  // 1/8 is offered first, then 1/4 and 1/2
    };
    const QString path = Write(test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95));
    for (const Case& c : {Case{0, QSize(8, 4), 1}, Case{16, QSize(16, 8), 2},
                          Case{20, QSize(32, 16), 3}, Case{33, QSize(64, 32), 3}}) {
        Offers offers{c.minWidth};
        const Image image = DecodeImageFileReduced(path, offers.Filter());
        ASSERT_TRUE(image.HasPicture()) << c.minWidth;
        EXPECT_EQ(image.Picture().size(), c.expected) << c.minWidth;
        ASSERT_EQ(offers.seen.size(), c.offers) << c.minWidth;
        const std::vector<QSize> reduced = {QSize(8, 4), QSize(16, 8), QSize(32, 16)};
        for (size_t i = 0; i < offers.seen.size(); ++i) {
            EXPECT_EQ(offers.seen[i].first, QSize(64, 32));
            EXPECT_EQ(offers.seen[i].second, reduced[i]);
        }
    }
    // The reduced picture is the picture: its quadrants keep their colours.
    const Image half = DecodeImageFileReduced(path, Offers{20}.Filter());
    const QImage& p = half.Picture();
    EXPECT_TRUE(test::Near(p.pixelColor(2, 2), test::kQuadRed));
    EXPECT_TRUE(test::Near(p.pixelColor(29, 2), test::kQuadGreen));
    EXPECT_TRUE(test::Near(p.pixelColor(2, 13), test::kQuadBlue));
    EXPECT_TRUE(test::Near(p.pixelColor(29, 13), test::kQuadYellow));
}

// Sides that do not divide evenly are rounded up, as libjpeg rounds them.
TEST_F(ReducedDecode, UnevenSidesRoundUp) {
    QImage picture(60, 45, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = Write(test::EncodeWithQt(picture, "jpeg", 95));
    Offers offers{15};
    const Image image = DecodeImageFileReduced(path, offers.Filter());
    ASSERT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Picture().size(), QSize(15, 12));
    EXPECT_EQ(offers.seen.front().second, QSize(8, 6));
}

// The filter sees upright sizes, and the reduced picture comes out upright.
TEST_F(ReducedDecode, SizesAndPixelsAreUpright) {
    const QString path = Write(
        test::WithExifOrientation(test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95), 6));
    Offers offers{16};
    const Image image = DecodeImageFileReduced(path, offers.Filter());
    ASSERT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Picture().size(), QSize(16, 32));
    EXPECT_EQ(offers.seen.front(), std::make_pair(QSize(32, 64), QSize(4, 8)));
    const QImage& p = image.Picture();
    EXPECT_TRUE(test::Near(p.pixelColor(2, 2), test::kQuadBlue));
    EXPECT_TRUE(test::Near(p.pixelColor(13, 2), test::kQuadRed));
    EXPECT_TRUE(test::Near(p.pixelColor(2, 29), test::kQuadYellow));
    EXPECT_TRUE(test::Near(p.pixelColor(13, 29), test::kQuadGreen));
}

// Other formats have no cheap reduced decode; failures fail as they do without a filter.
TEST_F(ReducedDecode, OtherFormatsAndFailuresAreNotReduced) {
    Offers offers{0};
    const Image png = DecodeImageFileReduced(
        Write(test::EncodeWithQt(test::QuadrantPicture(), "png")), offers.Filter());
    EXPECT_EQ(png.Picture().size(), QSize(64, 32));
    for (const QByteArray& bytes : {QByteArray("not a picture"), QByteArray()}) {
        const Image failed = DecodeImageFileReduced(Write(bytes), offers.Filter());
        EXPECT_FALSE(failed.HasPicture());
        EXPECT_FALSE(failed.IsNone());
    }
    EXPECT_FALSE(DecodeImageFileReduced(dir_.File("missing.jpg"), offers.Filter()).HasPicture());
    EXPECT_TRUE(offers.seen.empty());
}

// A JPEG no reduced scale will do for is not decoded at all; one a scale will do for, another
// format and a failure come out as from DecodeImageFileReduced.
TEST_F(ReducedDecode, OnlyIfReducedLeavesAFullReadUndone) {
    const QString jpeg = Write(test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95));
    Offers tooSmall{33};
    const Image unread = DecodeImageFileIfReduced(jpeg, tooSmall.Filter());
    EXPECT_TRUE(unread.IsNone());
    EXPECT_EQ(tooSmall.seen.size(), 3u);
    EXPECT_EQ(DecodeImageFileIfReduced(jpeg, Offers{16}.Filter()).Picture().size(), QSize(16, 8));

    const QString png = dir_.File("photo.png");
    ASSERT_TRUE(test::WriteFileBytes(png, test::EncodeWithQt(test::QuadrantPicture(), "png")));
    EXPECT_EQ(DecodeImageFileIfReduced(png, Offers{33}.Filter()).Picture().size(), QSize(64, 32));
    const Image failed = DecodeImageFileIfReduced(Write("not a picture"), Offers{33}.Filter());
    EXPECT_FALSE(failed.HasPicture());
    EXPECT_FALSE(failed.IsNone());
}

}  // namespace
}  // namespace velmora

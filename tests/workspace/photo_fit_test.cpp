// The frame's opening found from its alpha, and the photo fitted to cover it.
#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>

#include "support/solid_image.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/photo_box.h"
#include "workspace/photo_fit.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::FrameWithOpening;

constexpr QSize kCanvas(500, 400);

// The frame with a few pixels of one alpha painted in.
Image WithAlpha(Image frame, QRect area, int alpha) {
    QPainter painter(&frame.Picture());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, QColor(0, 0, 0, alpha));
    return frame;
}

TEST(FindFrameOpening, IsTheSeeThroughRegionAroundTheCentre) {
    const Image frame = FrameWithOpening(kCanvas, QRect(40, 30, 420, 340));
    const struct {
        const char* what;
        Image frame;
        QRect opening;
    } cases[] = {
        {"no frame", Image(), QRect(0, 0, 500, 400)},
        {"a frame that failed to load", Image::Failed(), QRect(0, 0, 500, 400)},
        {"an opaque picture", test::SolidImage(500, 400, Qt::red), QRect(0, 0, 500, 400)},
        {"an opening", frame, QRect(40, 30, 420, 340)},
        // A shadow cast into the opening is part of it: the photo lies under it.
        {"a half-transparent shadow", WithAlpha(frame, QRect(30, 20, 10, 360), 128),
         QRect(30, 20, 430, 360)},
        // A see-through spot in the border that does not touch the opening is not part of it.
        {"a hole in the border", WithAlpha(frame, QRect(2, 2, 10, 10), 0), QRect(40, 30, 420, 340)},
        // An opaque ornament over the centre: every see-through pixel counts.
        {"an opaque centre", WithAlpha(frame, QRect(200, 150, 100, 100), 255),
         QRect(40, 30, 420, 340)},
        {"every pixel see-through", WithAlpha(frame, QRect(0, 0, 500, 400), 0),
         QRect(0, 0, 500, 400)},
        {"a frame with nothing to see through", WithAlpha(frame, QRect(0, 0, 500, 400), 255),
         QRect(0, 0, 500, 400)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindFrameOpening(c.frame, kCanvas), c.opening) << c.what;
    }
    EXPECT_EQ(FindFrameOpening(frame, QSize(0, 400)), QRect());
}

TEST(FindFrameOpening, ReadsAFullSizeFrameAtTheCanvasSize) {
    // 1000 x 800 stretched over 500 x 400: the opening halves, blurred by at most a pixel.
    const QRect found =
        FindFrameOpening(FrameWithOpening(QSize(1000, 800), QRect(100, 80, 800, 640)), kCanvas);
    EXPECT_LE(std::abs(found.left() - 50), 1);
    EXPECT_LE(std::abs(found.top() - 40), 1);
    EXPECT_LE(std::abs(found.right() - 449), 1);
    EXPECT_LE(std::abs(found.bottom() - 359), 1);
    EXPECT_TRUE(found.contains(QRect(50, 40, 400, 320)));
}

struct Shape {
    const char* name;
    QSize photo;
};
constexpr Shape kShapes[] = {{"landscape", QSize(4000, 3000)}, {"portrait", QSize(3000, 4000)},
                             {"square", QSize(1000, 1000)},    {"panorama", QSize(6000, 1000)},
                             {"tall", QSize(700, 3000)},       {"one pixel", QSize(1, 1)}};

TEST(FitPhotoBox, CoversTheOpeningCentredAtTheSmallestZoom) {
    for (const PrintSizeInfo& format : PrintSizes()) {
        const QSize canvas = format.canvas.size();
        // A border of a tenth on each side, a narrow slot and the whole canvas.
        const QRect openings[] = {QRect(canvas.width() / 10, canvas.height() / 10,
                                        canvas.width() * 8 / 10, canvas.height() * 8 / 10),
                                  QRect(20, canvas.height() / 2 - 15, canvas.width() - 40, 30),
                                  QRect(QPoint(0, 0), canvas)};
        for (const Shape& shape : kShapes) {
            for (const QRect& opening : openings) {
                SCOPED_TRACE(std::string(format.name) + " " + shape.name);
                const std::optional<PhotoFit> fit = FitPhotoBox(shape.photo, opening, canvas);
                ASSERT_TRUE(fit.has_value());
                const QSize box = PhotoBox(shape.photo.width(), shape.photo.height(), fit->zoom,
                                           canvas.width(), canvas.height());
                const QRect placed(fit->position, box);
                // A pixel to spare all round, for the truncations of the scaled renders.
                EXPECT_TRUE(placed.contains(opening.adjusted(-1, -1, 1, 1)));
                // Centred: the overhangs on either side differ by a pixel at most.
                EXPECT_LE(
                    std::abs((opening.left() - placed.left()) - (placed.right() - opening.right())),
                    1);
                EXPECT_LE(
                    std::abs((opening.top() - placed.top()) - (placed.bottom() - opening.bottom())),
                    1);
                // The smallest: one side is as tight as the pixel to spare allows.
                const int spareX = box.width() - (opening.width() + 2);
                const int spareY = box.height() - (opening.height() + 2);
                EXPECT_LE(std::min(spareX, spareY), 1) << spareX << " " << spareY;
            }
        }
    }
}

TEST(FitPhotoBox, GivesNoneWithoutPixelsOrBeyondTheLargestBox) {
    EXPECT_FALSE(FitPhotoBox(QSize(0, 100), QRect(0, 0, 10, 10), kCanvas));
    EXPECT_FALSE(FitPhotoBox(QSize(100, 100), QRect(), kCanvas));
    EXPECT_FALSE(FitPhotoBox(QSize(100, 100), QRect(0, 0, 10, 10), QSize()));
    // A strip one pixel high would need a box wider than any accepted.
    EXPECT_FALSE(FitPhotoBox(QSize(30000, 1), QRect(0, 0, 500, 400), kCanvas));
}

class FitPhotoToOpeningTest : public ::testing::Test {
protected:
    FitPhotoToOpeningTest() {
        ApplyCanvasLayout(creation_, kPrintSize10x8);
        creation_.printSize = kPrintSize10x8;
    }
    QRect Placed() const { return PhotoRect(creation_); }
    Creation creation_;
};

TEST_F(FitPhotoToOpeningTest, CoversTheCurrentFramesOpeningUnturned) {
    *FrameImageOf(creation_, kPrintSize10x8) =
        FrameWithOpening(QSize(1000, 800), QRect(200, 100, 600, 600));
    SetCreationPhoto(creation_, test::SolidImage(300, 200, Qt::green));
    creation_.rotation = 30.0f;
    FlipPhoto(creation_, FlipDirection::Horizontal);
    ASSERT_TRUE(FitPhotoToOpening(creation_));
    EXPECT_TRUE(Placed().contains(QRect(100, 50, 300, 300)));
    EXPECT_EQ(creation_.rotation, 0.0f);
    EXPECT_TRUE(creation_.flipHorizontal);
    // The opening of the canvas copy is the same.
    Creation copy = creation_;
    copy.frameImages = {};
    copy.canvasFrame = MakeCanvasFrame(copy, *FrameImageOf(creation_, kPrintSize10x8));
    copy.zoom = 3.0;
    ASSERT_TRUE(FitPhotoToOpening(copy));
    EXPECT_EQ(PhotoRect(copy), Placed());
}

TEST_F(FitPhotoToOpeningTest, WithoutAFrameCoversTheCanvas) {
    SetCreationPhoto(creation_, test::SolidImage(300, 300, Qt::green));
    ASSERT_TRUE(FitPhotoToOpening(creation_));
    EXPECT_TRUE(Placed().contains(QRect(0, 0, 500, 400)));
}

TEST_F(FitPhotoToOpeningTest, AReducedPhotoIsFittedAsItsFullPicture) {
    SetCreationPhoto(creation_, test::SolidImage(4000, 3000, Qt::green));
    ASSERT_TRUE(FitPhotoToOpening(creation_));
    const Creation full = creation_;
    // The same photo read at an eighth, fitted by its full size: the same placement.
    SetCreationPhoto(creation_, test::SolidImage(500, 375, Qt::green));
    ASSERT_TRUE(FitPhotoToOpening(creation_, QSize(4000, 3000)));
    EXPECT_EQ(creation_.photoX, full.photoX);
    EXPECT_EQ(creation_.photoY, full.photoY);
    EXPECT_EQ(creation_.zoom, full.zoom);
}

TEST_F(FitPhotoToOpeningTest, WithoutAPhotoNothingChanges) {
    creation_.zoom = 1.5;
    creation_.photoX = 7;
    EXPECT_FALSE(FitPhotoToOpening(creation_));
    EXPECT_EQ(creation_.zoom, 1.5);
    EXPECT_EQ(creation_.photoX, 7);
}

}  // namespace
}  // namespace velmora

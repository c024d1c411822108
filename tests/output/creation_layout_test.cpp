// Where the renderer puts each layer on a target: the saved picture's numbers per format, the
// canvas's refitted boxes, and targets with two factors, an offset and a clip.
#include <gtest/gtest.h>
#include <QImage>

#include <limits>

#include "output/creation_layout.h"
#include "output/output_fixtures.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"
#include "workspace/text_fit.h"

namespace velmora {
namespace {

Image PhotoOfSize(int width, int height) {
    return Image(QImage(width, height, QImage::Format_RGB32));
}

using test::TextBox;

RenderTarget SavedTarget(int32_t printSize) {
    return SavedPictureTarget(*FindOutputGeometry(printSize));
}

// The worked example of the saved picture, 8X10 (s = 2.5).
TEST(CreationLayout, SavedPictureWorkedExample) {
    Creation creation = test::CreationIn(kPrintSize8x10);
    creation.photo = PhotoOfSize(1200, 1600);
    creation.photoX = 10;
    creation.photoY = -4;
    creation.textObjects[3] = TextBox(40, 300, 180, 330, "Summer");

    const CreationLayout layout = LayOutCreation(creation, SavedTarget(kPrintSize8x10));

    ASSERT_TRUE(layout.photo);
    EXPECT_EQ(layout.photo->rect, QRect(25, -10, 750, 1000));
    EXPECT_EQ(layout.photo->centre, QPoint(400, 490));
    ASSERT_EQ(layout.texts.size(), 1u);
    EXPECT_EQ(layout.texts[0].slot, 3);
    EXPECT_EQ(layout.texts[0].font.height, 57);
    EXPECT_EQ(layout.texts[0].rect, QRectF(100, 750, 350, 75));
    EXPECT_EQ(layout.texts[0].text, "Summer");
    EXPECT_FALSE(layout.texts[0].refitted);
}

// Each format's factor s on a landscape photo, truncated toward zero after the product (also
// below zero), and the turn about (x + w div 2, y + h div 2).
TEST(CreationLayout, PhotoOfEachFormat) {
    struct Case {
        int32_t printSize;
        int32_t photoX, photoY;
        QRect rect;
        QPoint centre;
    };
    // A 4000 x 3000 photo at zoom 1: boxes 320 x 240, 500 x 375, 268 x 201 and 500 x 375.
    for (const Case& c : {Case{kPrintSize8x10, -3, 5, QRect(-7, 12, 800, 600), QPoint(393, 312)},
                          Case{kPrintSize10x8, 7, -3, QRect(14, -6, 1000, 750), QPoint(514, 369)},
                          Case{kPrintSize4x6, 1, 1, QRect(1, 1, 402, 301), QPoint(202, 151)},
                          Case{kPrintSize6x4, 7, -3, QRect(8, -3, 600, 450), QPoint(308, 222)}}) {
        Creation creation = test::CreationIn(c.printSize);
        creation.photo = PhotoOfSize(4000, 3000);
        creation.photoX = c.photoX;
        creation.photoY = c.photoY;
        creation.rotation = 7.5f;
        const CreationLayout layout = LayOutCreation(creation, SavedTarget(c.printSize));
        ASSERT_TRUE(layout.photo) << c.printSize;
        EXPECT_EQ(layout.photo->rect, c.rect) << c.printSize;
        EXPECT_EQ(layout.photo->centre, c.centre) << c.printSize;
        EXPECT_EQ(layout.photo->rotation, 7.5) << c.printSize;
    }
}

// Font height 24 becomes trunc(24 x f): 48, 57, 33 and 28; the width field scales alike. A
// slot that is not in use is left out, whatever text it holds.
TEST(CreationLayout, FontsScaleByEachFormatsFactor) {
    struct Case {
        int32_t printSize;
        int32_t height, width;
    };
    for (const Case& c : {Case{kPrintSize10x8, 48, 20}, Case{kPrintSize8x10, 57, 24},
                          Case{kPrintSize4x6, 33, 14}, Case{kPrintSize6x4, 28, 12}}) {
        Creation creation = test::CreationIn(c.printSize);
        creation.textObjects[0] = TextBox(10, 10, 90, 40, "drawn");
        creation.textObjects[0].font.width = 10;
        creation.textObjects[1] = TextBox(10, 50, 90, 80, "not in use");
        creation.textObjects[1].state = kTextObjectEmpty;
        const CreationLayout layout = LayOutCreation(creation, SavedTarget(c.printSize));
        ASSERT_EQ(layout.texts.size(), 1u) << c.printSize;
        EXPECT_EQ(layout.texts[0].font.height, c.height) << c.printSize;
        EXPECT_EQ(layout.texts[0].font.width, c.width) << c.printSize;
        EXPECT_EQ(FaceName(layout.texts[0].font), "DejaVu Sans");
    }
}

TEST(CreationLayout, SavedPictureStretchesTheFormatsFullSizeFrame) {
    Creation creation = test::CreationIn(kPrintSize4x6);
    *FrameImageOf(creation, kPrintSize4x6) = PhotoOfSize(123, 45);
    *FrameImageOf(creation, kPrintSize10x8) = PhotoOfSize(999, 800);
    creation.canvasFrame = PhotoOfSize(268, 400);
    const CreationLayout layout = LayOutCreation(creation, SavedTarget(kPrintSize4x6));
    ASSERT_TRUE(layout.frame);
    EXPECT_EQ(layout.frame->image, FrameImageOf(creation, kPrintSize4x6));
    EXPECT_EQ(layout.frame->rect, QRect(0, 0, 400, 600));
}

// Nothing to draw gives no layer: no photo, a photo box of no size, no frame picture.
TEST(CreationLayout, MissingLayersAreLeftOut) {
    Creation creation = test::CreationIn(kPrintSize10x8);
    EXPECT_FALSE(LayOutCreation(creation, SavedTarget(kPrintSize10x8)).photo);
    creation.photo = Image::Failed();
    EXPECT_FALSE(LayOutCreation(creation, SavedTarget(kPrintSize10x8)).photo);
    creation.photo = PhotoOfSize(40, 30);
    creation.zoom = 0.0;
    EXPECT_FALSE(LayOutCreation(creation, SavedTarget(kPrintSize10x8)).photo);
    *FrameImageOf(creation, kPrintSize10x8) = Image::Failed();
    creation.canvasFrame = PhotoOfSize(500, 400);  // the saved picture never draws the copy
    EXPECT_FALSE(LayOutCreation(creation, SavedTarget(kPrintSize10x8)).frame);
    EXPECT_TRUE(LayOutCreation(creation, CanvasTarget(creation, false)).frame.has_value());
}

// The canvas draws at scale 1: the canvas copy at its own size, and each box refitted to its
// text before it is drawn into it.
TEST(CreationLayout, CanvasRefitsBoxesBeforeDrawing) {
    Creation creation = test::CreationIn(kPrintSize10x8);
    creation.canvasFrame = PhotoOfSize(500, 400);
    creation.textObjects[2] = TextBox(30, 40, 31, 41, "Hello");
    const QSizeF measured = MeasureTextObject(creation.textObjects[2]);

    const CreationLayout layout = LayOutCreation(creation, CanvasTarget(creation, false));

    ASSERT_TRUE(layout.frame);
    EXPECT_EQ(layout.frame->image, &creation.canvasFrame);
    EXPECT_EQ(layout.frame->rect, QRect(0, 0, 500, 400));
    ASSERT_EQ(layout.texts.size(), 1u);
    const TextLayerLayout& text = layout.texts[0];
    ASSERT_TRUE(text.refitted);
    EXPECT_EQ(text.refitted->right, 30 + int(measured.width()) + 20);
    EXPECT_EQ(text.refitted->bottom, 40 + int(measured.height()));
    EXPECT_EQ(text.rect, QRectF(30, 40, int(measured.width()) + 20, int(measured.height())));
    EXPECT_EQ(text.font.height, 24);
    EXPECT_EQ(creation.textObjects[2].right, 31);  // the caller writes the refitted edges
}

// What the print and the clipboard copy need of a target: two factors, an offset, fonts by two
// factors, and boxes refitted after drawing into the stored ones.
TEST(CreationLayout, TwoFactorsOffsetAndRefitAfterDrawing) {
    Creation creation = test::CreationIn(kPrintSize8x10);
    creation.photo = PhotoOfSize(1200, 1600);  // box 300 x 400
    creation.photoX = 10;
    creation.photoY = -5;
    creation.textObjects[0] = TextBox(40, 300, 180, 330, "Hello");
    RenderTarget target;
    target.area = QRect(50, 60, 2400, 3000);
    target.scaleX = 7.5;
    target.scaleY = 7.5 * 1.01;
    target.fontHeightFactor = 6.5;
    target.fontWidthFactor = 3.25;
    target.refit = TextRefit::AfterDrawing;
    creation.textObjects[0].font.width = 4;

    const CreationLayout layout = LayOutCreation(creation, target);

    ASSERT_TRUE(layout.photo);
    // x = 50 + trunc(75), y = 60 + trunc(-37.875), w = trunc(2250), h = trunc(3030).
    EXPECT_EQ(layout.photo->rect, QRect(125, 23, 2250, 3030));
    EXPECT_EQ(layout.photo->centre, QPoint(125 + 1125, 23 + 1515));
    EXPECT_FALSE(layout.frame.has_value());
    const TextLayerLayout& text = layout.texts.at(0);
    EXPECT_EQ(text.font.height, 156);
    EXPECT_EQ(text.font.width, 13);
    EXPECT_DOUBLE_EQ(text.rect.x(), 40 * 7.5 + 50);
    EXPECT_DOUBLE_EQ(text.rect.y(), 300 * 7.5 * 1.01 + 60);
    EXPECT_DOUBLE_EQ(text.rect.width(), 140 * 7.5);
    EXPECT_DOUBLE_EQ(text.rect.height(), 30 * 7.5 * 1.01);
    ASSERT_TRUE(text.refitted);
    EXPECT_EQ(text.refitted->right,
              40 + int(MeasureTextObject(creation.textObjects[0]).width()) + 20);
}

// Values only a damaged project file holds keep the arithmetic defined.
TEST(CreationLayout, ExtremeValuesStayDefined) {
    Creation creation = test::CreationIn(kPrintSize8x10);
    creation.photo = PhotoOfSize(30, 40);
    creation.photoX = std::numeric_limits<int32_t>::max();
    creation.photoY = std::numeric_limits<int32_t>::min();
    creation.textObjects[0] = TextBox(std::numeric_limits<int32_t>::min(), 0,
                                      std::numeric_limits<int32_t>::max(), 10, "x");
    creation.textObjects[0].font.height = std::numeric_limits<int32_t>::max();
    const CreationLayout layout = LayOutCreation(creation, SavedTarget(kPrintSize8x10));
    ASSERT_TRUE(layout.photo);
    EXPECT_GT(layout.photo->rect.x(), 1'000'000);
    EXPECT_LT(layout.photo->rect.y(), -1'000'000);
    EXPECT_EQ(layout.texts.at(0).font.height, std::numeric_limits<int32_t>::max());
    EXPECT_GT(layout.texts.at(0).rect.width(), 0);
}

}  // namespace
}  // namespace velmora

/*
 * Checks how a print size code becomes a canvas: its size, its place on the screen and its
 * orientation, and the scaled copy of the frame made for it. ApplyCanvasLayout writes size and
 * orientation into the creation, CanvasRect finds the place again from that size, and
 * MakeCanvasFrame scales a frame to it, so the layout has to be applied first.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// One format and what applying its code must yield; canvas holds both the place and the size.
struct LayoutCase {
    int32_t code;
    const char* name;
    QRect canvas;
    bool landscape;
};

class CanvasLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CanvasLayoutTable, SetsTheCanvasSizeAndItsPlace) {
    const LayoutCase& c = GetParam();
    Creation creation;
    creation.printSize = kPrintSize6x4;
    // Starts as the opposite of the expected value, so the check passes only if the call sets it.
    creation.landscape = !c.landscape;
    ASSERT_TRUE(ApplyCanvasLayout(creation, c.code));
    EXPECT_EQ(CanvasRect(creation), c.canvas);
    EXPECT_EQ(creation.canvasWidth, c.canvas.width());
    EXPECT_EQ(creation.canvasHeight, c.canvas.height());
    EXPECT_EQ(creation.landscape, c.landscape);
    // The caller stores the code.
    EXPECT_EQ(creation.printSize, kPrintSize6x4);

    const PrintSizeInfo* row = FindPrintSize(c.code);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CanvasLayoutTable,
    ::testing::Values(LayoutCase{kPrintSize8x10, "8X10", QRect(238, 82, 320, 400), false},
                      LayoutCase{kPrintSize10x8, "10X8", QRect(164, 82, 500, 400), true},
                      LayoutCase{kPrintSize4x6, "4X6", QRect(256, 82, 268, 400), false},
                      LayoutCase{kPrintSize6x4, "6X4", QRect(164, 116, 500, 332), true}));

TEST(CanvasLayout, UnknownCodeChangesNothing) {
    // Each code meets a fresh portrait canvas of 268 by 400, the 4X6 size, and must be refused by
    // the layout and the table alike.
    for (int32_t code : {0, 2, 3, 5, 17, 32, -1, -16}) {
        Creation creation;
        creation.canvasWidth = 268;
        creation.canvasHeight = 400;
        creation.landscape = false;
        EXPECT_FALSE(ApplyCanvasLayout(creation, code)) << code;
        EXPECT_EQ(creation.canvasWidth, 268);
        EXPECT_EQ(creation.canvasHeight, 400);
        EXPECT_FALSE(creation.landscape);
        EXPECT_EQ(FindPrintSize(code), nullptr);
    }
}

// The place is looked up by exact size: 400 by 500 is the 10X8 canvas with its sides swapped,
// which matches no row.
TEST(CanvasLayout, ACanvasSizeOfNoFormatHasNoPlace) {
    Creation creation;
    creation.canvasWidth = 400;
    creation.canvasHeight = 500;
    EXPECT_TRUE(CanvasRect(creation).isNull());
}

TEST(PrintSizeTable, FrameImageIndexOfEachFormat) {
    struct Row {
        int32_t code;
        int frameIndex;
    };
    for (const Row& r : {Row{kPrintSize10x8, 1}, Row{kPrintSize8x10, 0}, Row{kPrintSize4x6, 2},
                         Row{kPrintSize6x4, 3}}) {
        const PrintSizeInfo* row = FindPrintSize(r.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->index, r.frameIndex) << r.code;
        // Compares addresses: the index must be the row's own position in the table, and the
        // lookup must return that row, not a copy.
        EXPECT_EQ(&PrintSizes()[row->index], row) << r.code;
    }
}

// Keeping the proportions of 1001 by 1500 would give a width of about 267 at height 400. The
// expected 268 shows that the frame is stretched to the canvas.
TEST(MakeCanvasFrame, ScalesToExactlyTheCanvasSize) {
    Creation creation;
    ApplyCanvasLayout(creation, kPrintSize4x6);
    const Image frame(QImage(1001, 1500, QImage::Format_ARGB32));
    const Image copy = MakeCanvasFrame(creation, frame);
    ASSERT_TRUE(copy.HasPicture());
    EXPECT_EQ(copy.Width(), 268);
    EXPECT_EQ(copy.Height(), 400);
    EXPECT_EQ(frame.Width(), 1001);  // the source is left as it was
}

// A failed image also comes back as none; the failure is not passed on.
TEST(MakeCanvasFrame, NoPictureGivesNone) {
    Creation creation;
    EXPECT_TRUE(MakeCanvasFrame(creation, Image()).IsNone());
    EXPECT_TRUE(MakeCanvasFrame(creation, Image::Failed()).IsNone());
}

}  // namespace
}  // namespace velmora

/*
 * Checks how large a photo is drawn on the canvas and where. PhotoBox turns photo size, zoom and
 * canvas size into a box, first from plain numbers in a table, then with zoom and canvas taken
 * from a Creation. PhotoRect adds the photo's position to that box. The box is worked out from the
 * current canvas, so a change of format resizes the photo while its stored placement stays as it
 * was.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>

#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/photo_box.h"

namespace velmora {
namespace {

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct BoxCase {
    const char* name;
    int photoWidth;
    int photoHeight;
    double zoom;
    int canvasWidth;
    int canvasHeight;
    QSize expected;
};

class PhotoBoxTable : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PhotoBoxTable, SizesThePhotoOnTheCanvas) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(PhotoBox(c.photoWidth, c.photoHeight, c.zoom, c.canvasWidth, c.canvasHeight),
              c.expected);
}

// NaN makes every ordered comparison false, so a check such as zoom <= 0 alone would let it
// through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The photo's longer side spans the matching canvas side times the zoom, and the other side
// follows from the proportions, both truncated. For portrait_8x10 the height is 400 and the width
// 400 x 3000 / 4000 = 300. In the 6x4 row 500 x 2000 / 3000 gives 333, one pixel more than the
// canvas. Zooms that give no usable size yield an empty box.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoBoxTable,
    ::testing::Values(
        BoxCase{"landscape_8x10", 4000, 3000, 1.0, 320, 400, QSize(320, 240)},
        BoxCase{"portrait_8x10", 3000, 4000, 1.0, 320, 400, QSize(300, 400)},
        // trunc(500 x 1.1) = 550, trunc(550 x (2000 / 3000)) = 366.
        BoxCase{"zoomed_10x8", 3000, 2000, 1.1, 500, 400, QSize(550, 366)},
        BoxCase{"landscape_6x4_overhangs", 3000, 2000, 1.0, 500, 332, QSize(500, 333)},
        BoxCase{"shrunk", 4000, 3000, 0.5, 320, 400, QSize(160, 120)},
        // Square photos span the shorter canvas side, so they fit at zoom 1.
        BoxCase{"square_portrait_canvas", 1000, 1000, 1.0, 320, 400, QSize(320, 320)},
        BoxCase{"square_landscape_canvas", 1000, 1000, 1.0, 500, 332, QSize(332, 332)},
        BoxCase{"square_zoomed", 1000, 1000, 1.5, 500, 400, QSize(600, 600)},
        BoxCase{"zoom_zero", 4000, 3000, 0.0, 320, 400, QSize(0, 0)},
        BoxCase{"zoom_negative", 4000, 3000, -0.2, 320, 400, QSize(0, 0)},
        BoxCase{"zoom_nan", 4000, 3000, kNaN, 320, 400, QSize(0, 0)},
        BoxCase{"zoom_huge", 4000, 3000, 1e30, 320, 400, QSize(0, 0)},
        BoxCase{"zoom_infinite", 3000, 4000, INFINITY, 320, 400, QSize(0, 0)},
        BoxCase{"no_pixels", 0, 3000, 1.0, 320, 400, QSize(0, 0)},
        // A thin strip: the short side truncates to 0 but the box is still well formed.
        BoxCase{"thin_strip", 10000, 1, 1.0, 500, 400, QSize(500, 0)}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(PhotoBox, UsesTheCreationsZoomAndCanvas) {
    Creation creation;
    creation.canvasWidth = 500;
    creation.canvasHeight = 400;
    creation.zoom = 1.1;
    // The photo size is passed in, so no picture has to be loaded. The numbers match the
    // zoomed_10x8 row.
    EXPECT_EQ(PhotoBox(creation, 3000, 2000), QSize(550, 366));
}

TEST(PhotoRect, PlacesTheBoxAtThePhotoPositionOrIsEmptyWithoutPhoto) {
    Creation creation;
    EXPECT_TRUE(PhotoRect(creation).isEmpty());
    creation.photo = Image(QImage(400, 300, QImage::Format_RGB32));
    // A negative position is kept as it is, not pulled back onto the canvas. The default canvas is
    // 500 wide, so the height is 500 x 300 / 400 = 375.
    creation.photoX = -7;
    creation.photoY = 12;
    EXPECT_EQ(PhotoRect(creation), QRect(-7, 12, 500, 375));
}

// Changing the format keeps placement; the box follows the new canvas.
TEST(PhotoBox, SwitchingFormatKeepsPlacementAndScalesTheBox) {
    Creation creation;
    creation.photo = Image(QImage(400, 300, QImage::Format_RGB32));
    creation.photoX = 15;
    creation.photoY = -20;
    creation.zoom = 1.0;
    // Rotation has no part in the rectangle, which describes the unturned photo.
    creation.rotation = 33.5f;
    ASSERT_TRUE(ApplyCanvasLayout(creation, kPrintSize8x10));
    EXPECT_EQ(PhotoRect(creation).size(), QSize(320, 240));
    ASSERT_TRUE(ApplyCanvasLayout(creation, kPrintSize10x8));
    EXPECT_EQ(PhotoRect(creation), QRect(15, -20, 500, 375));
    EXPECT_EQ(creation.zoom, 1.0);
    EXPECT_EQ(creation.rotation, 33.5f);
}

}  // namespace
}  // namespace velmora

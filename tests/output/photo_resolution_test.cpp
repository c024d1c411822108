// How finely the photo prints: its pixels per inch on the print of each format, and the
// warning below 150.
#include "output/photo_resolution.h"

#include <gtest/gtest.h>

#include "output/output_fixtures.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// The expected value is the photo's pixels to a canvas pixel times the canvas pixels to an inch.
// Where the two directions differ, the lower figure counts.
TEST(PhotoResolution, PixelsPerInchOnThePrintAndTheWarningBelow150) {
    struct Case {
        const char* what;
        int32_t printSize;
        QSize photo;
        double zoom;
        double ppi;
        const char* warning;  // nullptr: none
    };
    // In the 6X4 case 300 / 500 gives 0.6 across, while 200 / 333 down is slightly more because
    // the box height 333.3 is truncated; 0.6 x 83 is 49.8. The warning truncates too, so 49.8
    // reads 49 and 149.9 reads 149, never a 150 that would contradict it.
    const Case cases[] = {
        {"8X10 spans 320 x 400 canvas pixels, 40 an inch: 768 / 320 x 40", kPrintSize8x10,
         QSize(768, 960), 1.0, 96,
         "This photo prints at 96 pixels per inch at 8 x 10 in and may look soft."},
        {"zoomed to half, twice as fine", kPrintSize8x10, QSize(768, 960), 0.5, 192, nullptr},
        {"10X8 at 50 canvas pixels an inch", kPrintSize10x8, QSize(1000, 750), 1.0, 100,
         "This photo prints at 100 pixels per inch at 10 x 8 in and may look soft."},
        {"exactly 150 is enough", kPrintSize10x8, QSize(1500, 1125), 1.0, 150, nullptr},
        {"just under 150 says 149", kPrintSize10x8, QSize(1499, 1124), 1.0, 1499.0 / 500 * 50,
         "This photo prints at 149 pixels per inch at 10 x 8 in and may look soft."},
        {"4X6: 400 / 268 x 6 is the fewer canvas pixels an inch", kPrintSize4x6, QSize(400, 600),
         1.0, 1.5 * 400 / 6,
         "This photo prints at 100 pixels per inch at 4 x 6 in and may look soft."},
        {"6X4: 332 / 4 down, and the box's truncated height", kPrintSize6x4, QSize(300, 200), 1.0,
         0.6 * 83, "This photo prints at 49 pixels per inch at 6 x 4 in and may look soft."},
        {"a large photo", kPrintSize6x4, QSize(6000, 4000), 1.0, 12 * 83, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Creation creation = test::CreationIn(c.printSize);
        // Zoom scales the photo's box: at 0.5 the 768 pixels cover 160 canvas pixels, so 4.8 x 40
        // = 192.
        creation.zoom = c.zoom;
        const std::optional<double> ppi = PhotoPrintResolution(creation, c.photo);
        ASSERT_TRUE(ppi);
        EXPECT_NEAR(*ppi, c.ppi, 1e-9);
        const std::optional<QString> warning = SoftPrintWarning(creation, c.photo);
        // A missing warning is turned into an empty string on both sides, so one comparison serves
        // both kinds of case.
        EXPECT_EQ(warning.value_or(QString()), c.warning ? QString(c.warning) : QString());
    }
}

// An invalid size, no photo, a zoom of 0, which would leave the photo no canvas pixels to divide
// by, and an unknown format each give an empty optional.
TEST(PhotoResolution, NothingToMeasureWarnsOfNothing) {
    Creation creation = test::CreationIn(kPrintSize8x10);
    EXPECT_FALSE(PhotoPrintResolution(creation, QSize()));
    EXPECT_FALSE(SoftPrintWarning(creation));  // no photo
    creation.zoom = 0.0;
    EXPECT_FALSE(PhotoPrintResolution(creation, QSize(40, 50)));
    // Zoom is put back so that the unknown format alone is what stops the measurement.
    creation.zoom = 1.0;
    creation.printSize = 3;
    EXPECT_FALSE(SoftPrintWarning(creation, QSize(40, 50)));
}

TEST(PhotoResolution, TheCreationsOwnPhotoIsMeasured) {
    Creation creation = test::CreationIn(kPrintSize8x10);
    // The same 768 x 960 as the first case above, now read from the creation, so the same 96 is
    // expected.
    SetCreationPhoto(creation, Image(QImage(768, 960, QImage::Format_RGB32)));
    EXPECT_EQ(SoftPrintWarning(creation),
              "This photo prints at 96 pixels per inch at 8 x 10 in and may look soft.");
}

}  // namespace
}  // namespace velmora

// The saved picture's geometry of each print format, and the frame Image it draws.
#include <QImage>

#include <gtest/gtest.h>

#include "imaging/image.h"
#include "output/output_geometry.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// At the print resolution each size and factor is three times the screen resolution's.
TEST(OutputGeometry, SizeAndFactorsOfEachFormatAtBothResolutions) {
    // The scale is output pixels to one canvas pixel: 10X8 draws its 500 x 400 canvas into 1000 x
    // 800, so 2.0. The font factor has a column of its own because it can be smaller, as 2.4
    // beside 2.5 for 8X10.
    struct Row {
        int32_t code;
        int32_t ppi;
        QSize size;
        double scale;
        double fontScale;
    };
    for (const Row& r : {Row{kPrintSize10x8, 100, QSize(1000, 800), 2.0, 2.0},
                         Row{kPrintSize8x10, 100, QSize(800, 1000), 2.5, 2.4},
                         Row{kPrintSize4x6, 100, QSize(400, 600), 1.5, 1.4},
                         Row{kPrintSize6x4, 100, QSize(600, 400), 1.2, 1.2},
                         Row{kPrintSize10x8, 300, QSize(3000, 2400), 6.0, 6.0},
                         Row{kPrintSize8x10, 300, QSize(2400, 3000), 7.5, 7.2},
                         Row{kPrintSize4x6, 300, QSize(1200, 1800), 4.5, 4.2},
                         Row{kPrintSize6x4, 300, QSize(1800, 1200), 3.6, 3.6}}) {
        SCOPED_TRACE(testing::Message() << r.code << " at " << r.ppi);
        const OutputGeometry* row = FindOutputGeometry(r.code, r.ppi);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->printSize, r.code);
        EXPECT_EQ(row->ppi, r.ppi);
        EXPECT_EQ(row->size, r.size);
        // The doubles are compared exactly, so a 300 ppi row has to hold the written value: 1.2 *
        // 3 computed in double gives 3.5999999999999996, which is not equal to 3.6.
        EXPECT_EQ(row->scale, r.scale);
        EXPECT_EQ(row->fontScale, r.fontScale);
    }
    // Without a resolution, the screen's.
    EXPECT_EQ(FindOutputGeometry(kPrintSize10x8)->size, QSize(1000, 800));
}

TEST(OutputGeometry, EveryPrintFormatHasOneAndNoOtherCodeHasAny) {
    for (const PrintSizeInfo& format : PrintSizes()) {
        EXPECT_NE(FindOutputGeometry(format.code), nullptr) << format.name;
        EXPECT_NE(FindOutputGeometry(format.code, 300), nullptr) << format.name;
        // The resolution has to match a row exactly: 72 or 150 gives nullptr, not the nearest of
        // 100 and 300.
        for (const int32_t ppi : {0, 72, 150, 600}) {
            EXPECT_EQ(FindOutputGeometry(format.code, ppi), nullptr) << format.name << " " << ppi;
        }
    }
    for (const int32_t code : {0, 2, 3, 5, 17, 32, -1, -16}) {
        EXPECT_EQ(FindOutputGeometry(code), nullptr) << code;
    }
}

// Each format draws its own full-size frame Image, whatever the current format and the canvas
// copy hold.
TEST(OutputGeometry, DrawsTheFormatsFullSizeFrameNotTheCanvasCopy) {
    Creation creation;
    // The width carries the format's index, so a frame taken from the wrong format shows in the
    // width check below.
    for (const PrintSizeInfo& format : PrintSizes()) {
        *FrameImageOf(creation, format.code) =
            Image(QImage(10 + format.index, 5, QImage::Format_RGB32));
    }
    creation.canvasFrame = Image(QImage(3, 3, QImage::Format_RGB32));
    // One current format stays set while the loop below asks for all of them: a lookup by
    // creation.printSize instead of the geometry's format would give the 8X10 frame each time.
    creation.printSize = kPrintSize8x10;
    for (const PrintSizeInfo& format : PrintSizes()) {
        const Image* frame = OutputFrameImage(creation, *FindOutputGeometry(format.code));
        ASSERT_NE(frame, nullptr) << format.name;
        // The addresses are compared, so the result has to be the creation's own Image and not a
        // copy of it.
        EXPECT_EQ(frame, FrameImageOf(creation, format.code)) << format.name;
        EXPECT_EQ(frame->Width(), 10 + format.index) << format.name;
    }
}

}  // namespace
}  // namespace velmora

// The saved picture's geometry of each print format, and the frame Image it draws.
#include <QImage>

#include <gtest/gtest.h>

#include "imaging/image.h"
#include "output/output_geometry.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

TEST(OutputGeometry, SizeAndFactorsOfEachFormat) {
    struct Row {
        int32_t code;
        QSize size;
        double scale;
        double fontScale;
    };
    for (const Row& r : {Row{kPrintSize10x8, QSize(1000, 800), 2.0, 2.0},
                         Row{kPrintSize8x10, QSize(800, 1000), 2.5, 2.4},
                         Row{kPrintSize4x6, QSize(400, 600), 1.5, 1.4},
                         Row{kPrintSize6x4, QSize(600, 400), 1.2, 1.2}}) {
        const OutputGeometry* row = FindOutputGeometry(r.code);
        ASSERT_NE(row, nullptr) << r.code;
        EXPECT_EQ(row->printSize, r.code);
        EXPECT_EQ(row->size, r.size) << r.code;
        EXPECT_EQ(row->scale, r.scale) << r.code;
        EXPECT_EQ(row->fontScale, r.fontScale) << r.code;
    }
}

TEST(OutputGeometry, EveryPrintFormatHasOneAndNoOtherCodeHasAny) {
    for (const PrintSizeInfo& format : PrintSizes()) {
        EXPECT_NE(FindOutputGeometry(format.code), nullptr) << format.name;
    }
    for (const int32_t code : {0, 2, 3, 5, 17, 32, -1, -16}) {
        EXPECT_EQ(FindOutputGeometry(code), nullptr) << code;
    }
}

// Each format draws its own full-size frame Image, whatever the current format and the canvas
// copy hold.
TEST(OutputGeometry, DrawsTheFormatsFullSizeFrameNotTheCanvasCopy) {
    Creation creation;
    for (const PrintSizeInfo& format : PrintSizes()) {
        *FrameImageOf(creation, format.code) =
            Image(QImage(10 + format.index, 5, QImage::Format_RGB32));
    }
    creation.canvasFrame = Image(QImage(3, 3, QImage::Format_RGB32));
    creation.printSize = kPrintSize8x10;
    for (const PrintSizeInfo& format : PrintSizes()) {
        const Image* frame = OutputFrameImage(creation, *FindOutputGeometry(format.code));
        ASSERT_NE(frame, nullptr) << format.name;
        EXPECT_EQ(frame, FrameImageOf(creation, format.code)) << format.name;
        EXPECT_EQ(frame->Width(), 10 + format.index) << format.name;
    }
}

}  // namespace
}  // namespace velmora

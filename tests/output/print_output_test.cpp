// The print through the renderer on a sheet that is a picture: true size from the printable
// corner, the calibration read afresh, the matte over the whole rectangle, the photo turned
// about its own printed centre, the format's orientation, the document name, and the cases that
// print nothing.
#include "output/print_output.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QTemporaryDir>

#include "output/output_fixtures.h"
#include "platform/settings.h"
#include "support/image_printer.h"
#include "support/log_capture.h"
#include "support/pdf_pages.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

const QColor kMatte(200, 40, 40);

// A sheet of 9 x 11 inches at 100 dpi with a printable offset of a tenth of an inch, turned as
// asked; the screen has 96 dpi.
platform::PrinterPage Sheet(bool landscape) {
    return {QSize(100, 100), landscape ? QSize(1100, 900) : QSize(900, 1100), QPoint(10, 10)};
}
const QSizeF kScreenDpi(96, 96);

class PrintOutput : public ::testing::Test {
protected:
    OutputResult Print(const Creation& creation, test::ImagePrinter& printer) {
        return PrintCreation(creation, printer, store_, kScreenDpi);
    }
    static QRect MatteBox(const QImage& sheet) { return test::ColourBox(sheet, kMatte, 10); }

    QTemporaryDir dir_;
    platform::SettingsStore store_{dir_.filePath("settings.ini")};
};

TEST_F(PrintOutput, NeutralCalibrationPrintsTrueSizeFromThePrintableCorner) {
    struct Case {
        int32_t printSize;
        QSize inches100;
        const char* orientation;
    };
    for (const Case& c : {Case{kPrintSize8x10, QSize(800, 1000), "portrait"},
                          Case{kPrintSize10x8, QSize(1000, 800), "landscape"},
                          Case{kPrintSize4x6, QSize(400, 600), "portrait"},
                          Case{kPrintSize6x4, QSize(600, 400), "landscape"}}) {
        Creation creation = test::CreationIn(c.printSize);
        creation.matteColour = ColourRefFromColour(kMatte);
        test::ImagePrinter printer(Sheet(creation.landscape));
        ASSERT_TRUE(Print(creation, printer)) << c.printSize;
        EXPECT_EQ(printer.setUps, QStringList{c.orientation});
        EXPECT_EQ(printer.documents, QStringList{"Velmora"});
        EXPECT_EQ(MatteBox(printer.sheet), QRect(QPoint(0, 0), c.inches100)) << c.printSize;
    }
}

// Read afresh at each print: offsets move the rectangle (and the matte covers it whole),
// HORZ_PCT halves only the width.
TEST_F(PrintOutput, CalibrationMovesAndStretchesTheRectangle) {
    Creation creation = test::CreationIn(kPrintSize8x10);
    creation.matteColour = ColourRefFromColour(kMatte);
    test::ImagePrinter printer(Sheet(false));
    ASSERT_TRUE(store_.WriteNumber(platform::setting::kHorzOff, 48));  // 50 printer pixels
    ASSERT_TRUE(store_.WriteNumber(platform::setting::kVertOff, 24));  // 25
    ASSERT_TRUE(Print(creation, printer));
    EXPECT_EQ(MatteBox(printer.sheet), QRect(50, 25, 800, 1000).intersected(printer.sheet.rect()));

    ASSERT_TRUE(store_.WriteNumber(platform::setting::kHorzOff, 0));
    ASSERT_TRUE(store_.WriteNumber(platform::setting::kVertOff, 0));
    ASSERT_TRUE(store_.WriteNumber(platform::setting::kHorzPct, 50));
    ASSERT_TRUE(Print(creation, printer));
    EXPECT_EQ(MatteBox(printer.sheet), QRect(0, 0, 400, 1000));
}

// A sheet too small for the format: the print keeps its proportions, from the printable corner,
// and the person is told once, before the sheet is printed; a print that fits tells nothing.
TEST_F(PrintOutput, APrintLargerThanTheSheetKeepsItsProportionsAndIsToldOnce) {
    Creation creation = test::CreationIn(kPrintSize8x10);
    creation.matteColour = ColourRefFromColour(kMatte);
    // 8.5 x 10 inches less a tenth of an inch each side: 830 x 980 available.
    test::ImagePrinter printer({QSize(100, 100), QSize(850, 1000), QPoint(10, 10)});
    QStringList told;
    int sheetsWhenTold = -1;
    const PrintNotice notice = [&](const QString& text) {
        told << text;
        sheetsWhenTold = int(printer.documents.size());
    };
    ASSERT_TRUE(PrintCreation(creation, printer, store_, kScreenDpi, nullptr, notice));
    EXPECT_EQ(told, QStringList{"The printable area of this sheet is 8.30 x 9.80 in; the 8 x 10 "
                                "in print is made 7.84 x 9.80 in."});
    EXPECT_EQ(sheetsWhenTold, 0);
    EXPECT_EQ(MatteBox(printer.sheet), QRect(0, 0, 784, 980));

    told.clear();
    test::ImagePrinter roomy(Sheet(false));
    ASSERT_TRUE(PrintCreation(creation, roomy, store_, kScreenDpi, nullptr, notice));
    EXPECT_TRUE(told.isEmpty());
}

// A print larger than the full-size frame Image draws the frame the source gives, when it is
// larger and of its proportions; otherwise the full-size one, and velmora.print says why. A
// print no larger than the full-size frame Image never asks.
TEST_F(PrintOutput, ALargerFrameIsAskedForOnlyByAPrintLargerThanTheFullSizeOne) {
    const QColor fullColour(120, 70, 30), largeColour(30, 90, 200);
    const auto solid = [](QSize size, const QColor& colour) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(colour);
        return Image(picture);
    };
    struct Case {
        const char* what;
        QSize fullSize;   // of the full-size frame Image; the print is 1000 x 800
        QSize largeSize;  // of the source's picture; empty: none
        bool asked;
        QColor printed;
        const char* logged;  // in velmora.print's warning, or none
    };
    for (const Case& c : {
             Case{"larger print", QSize(100, 80), QSize(3000, 2400), true, largeColour, nullptr},
             Case{"print of the frame's size", QSize(1000, 800), QSize(3000, 2400), false,
                  fullColour, nullptr},
             Case{"none given", QSize(100, 80), QSize(), true, fullColour, "nothing here"},
             Case{"no larger", QSize(100, 80), QSize(90, 72), true, fullColour, "no larger"},
             Case{"other proportions", QSize(100, 80), QSize(3000, 3000), true, fullColour,
                  "not of the proportions"},
         }) {
        SCOPED_TRACE(c.what);
        Creation creation = test::CreationIn(kPrintSize10x8);
        creation.frameName = "oak.png";
        *FrameImageOf(creation, kPrintSize10x8) = solid(c.fullSize, fullColour);
        int asks = 0;
        const LargeFrameSource source = [&](const Creation& asking) {
            ++asks;
            EXPECT_EQ(asking.frameName, "oak.png");
            return c.largeSize.isEmpty() ? LargeFrame{Image(), "nothing here"}
                                         : LargeFrame{solid(c.largeSize, largeColour), {}};
        };
        test::ImagePrinter printer(Sheet(true));
        const test::LogCapture log;
        ASSERT_TRUE(PrintCreation(creation, printer, store_, kScreenDpi, nullptr, {}, source));
        EXPECT_EQ(asks, c.asked ? 1 : 0);
        EXPECT_EQ(test::ColourBox(printer.sheet, c.printed, 10), QRect(0, 0, 1000, 800));
        const std::vector<test::LoggedMessage> warnings = log.Warnings();
        if (c.logged) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].category, "velmora.print");
            EXPECT_TRUE(warnings[0].text.contains("the frame oak.png is enlarged from 100 x 80 to "
                                                  "1000 x 800: ") &&
                        warnings[0].text.contains(c.logged))
                << warnings[0].text.toStdString();
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
}

TEST_F(PrintOutput, TurnedPhotoTurnsAboutItsOwnPrintedCentre) {
    Creation creation = test::CreationIn(kPrintSize10x8);  // 500 x 400 canvas, sx = sy = 2
    creation.matteColour = ColourRefFromColour(kMatte);
    QImage photo(400, 200, QImage::Format_RGB32);
    photo.fill(QColor(20, 20, 220));
    SetCreationPhoto(creation, Image(photo));
    creation.zoom = 0.5;  // box 250 x 125
    creation.photoX = 100;
    creation.photoY = 50;
    creation.rotation = 90.0f;
    ASSERT_TRUE(store_.WriteNumber(platform::setting::kHorzOff, 48));  // offX 50
    test::ImagePrinter printer(Sheet(true));
    ASSERT_TRUE(Print(creation, printer));
    // Printed box (50 + 200, 100, 500, 250), centre (500, 225); turned a quarter it spans
    // 250 across (375 to 625) and 500 down (-25 to 475, clipped at the rectangle's top).
    const QRect photoBox = test::ColourBox(printer.sheet, QColor(20, 20, 220), 10);
    EXPECT_NEAR(photoBox.left(), 375, 1);
    EXPECT_NEAR(photoBox.right(), 624, 1);
    EXPECT_EQ(photoBox.top(), 0);
    EXPECT_NEAR(photoBox.bottom(), 474, 1);
}

TEST_F(PrintOutput, CancelOrNoAreaStartsNoJob) {
    const test::LogCapture log;  // what the failures log is checked in output_results_test
    Creation creation = test::CreationIn(kPrintSize8x10);
    test::ImagePrinter cancelled(Sheet(false));
    cancelled.accepts = false;
    EXPECT_FALSE(Print(creation, cancelled));
    EXPECT_TRUE(cancelled.documents.isEmpty());

    ASSERT_TRUE(store_.WriteNumber(platform::setting::kVertPct, 0));
    test::ImagePrinter noArea(Sheet(false));
    EXPECT_FALSE(Print(creation, noArea));
    EXPECT_EQ(noArea.setUps.size(), 1);
    EXPECT_TRUE(noArea.documents.isEmpty());
}

}  // namespace
}  // namespace velmora

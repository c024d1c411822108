// The print's calibrated layout: nominal size, fit to the available area with the proportions
// kept, percentages, offsets converted from screen pixels, landscape's exchanged margins, the
// font factors, and what the person is told of a fitted print.
#include "output/print_layout.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/settings.h"
#include "workspace/print_size.h"

// googletest finds PrintTo through the namespace of its argument, so it has to stand in the one
// QRect is in. The macros open that namespace when Qt is built with one and are empty otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
QT_END_NAMESPACE

namespace velmora {
namespace {

// A US Letter sheet at 600 dpi with a quarter-inch printable offset on the left and a sixth on
// top, turned as asked.
platform::PrinterPage Letter600(bool landscape, QPoint offset = QPoint(150, 100)) {
    // Turning the sheet exchanges the paper's sides and leaves the offset as passed. The exchange
    // of margins in landscape is the layout's work, and the cases below check it with an offset in
    // one direction at a time.
    return {QSize(600, 600), landscape ? QSize(6600, 5100) : QSize(5100, 6600), offset};
}

// The result is dereferenced unchecked, so the code has to be one of the print size table.
const PrintSizeInfo& Format(int32_t code) {
    return *FindPrintSize(code);
}

QSize CanvasOf(const PrintSizeInfo& format) {
    return format.canvas.size();
}

// The rectangle comes in a fixed order: the nominal inches times the printer's resolution, then
// the fit to the available area, then the percentages, each result truncated to whole pixels. Its
// position is relative to the printable corner, so a neutral print starts at (0, 0) whatever the
// sheet's margins.
TEST(PrintLayout, RectangleOfEachCase) {
    struct Case {
        const char* what;
        int32_t format;
        bool landscape;
        platform::PrinterPage page;
        PrintCalibration calibration;
        QRect area;
    };
    // The A4 case traced: 8 x 10 inches at 300 dpi is 2400 x 3000, but 2480 - 2 x 42 leaves 2396
    // across, so the height becomes 3000 x 2396 / 2400 = 2995. With 50 and 110 percent that gives
    // 1198 x 3294, the last from 3294.5. An offset of 10 screen pixels is 10 x 600 / 96 = 62.5, so
    // 62, and -10 gives -62, not -63.
    const Case cases[] = {
        {"neutral 8X10: exactly 8 x 10 inches from the printable corner",
         kPrintSize8x10,
         false,
         Letter600(false),
         {},
         QRect(0, 0, 4800, 6000)},
        {"neutral 10X8 in landscape",
         kPrintSize10x8,
         true,
         Letter600(true),
         {},
         QRect(0, 0, 6000, 4800)},
        {"4X6 and 6X4", kPrintSize4x6, false, Letter600(false), {}, QRect(0, 0, 2400, 3600)},
        {"6X4", kPrintSize6x4, true, Letter600(true), {}, QRect(0, 0, 3600, 2400)},
        {"portrait, 5100 - 2 x 150 = 4800: just fits",
         kPrintSize8x10,
         false,
         Letter600(false, QPoint(150, 0)),
         {},
         QRect(0, 0, 4800, 6000)},
        {"portrait, 5100 - 2 x 160 = 4780 < 4800: fitted across, 6000 x 4780 / 4800 down",
         kPrintSize8x10,
         false,
         Letter600(false, QPoint(160, 0)),
         {},
         QRect(0, 0, 4780, 5975)},
        {"landscape takes the top offset off the width; 4798.4 truncates",
         kPrintSize10x8,
         true,
         Letter600(true, QPoint(0, 301)),
         {},
         QRect(0, 0, 5998, 4798)},
        {"landscape takes the left offset off the height",
         kPrintSize10x8,
         true,
         Letter600(true, QPoint(160, 0)),
         {},
         QRect(0, 0, 5975, 4780)},
        {"sheet too narrow: fitted across, kept 4:5",
         kPrintSize8x10,
         false,
         {QSize(300, 300), QSize(2300, 3400), QPoint(0, 0)},
         {},
         QRect(0, 0, 2300, 2875)},
        {"sheet too short: fitted down, kept 4:5",
         kPrintSize8x10,
         false,
         {QSize(300, 300), QSize(2500, 2800), QPoint(0, 0)},
         {},
         QRect(0, 0, 2240, 2800)},
        {"too small both ways: the tighter direction decides",
         kPrintSize8x10,
         false,
         {QSize(300, 300), QSize(2000, 2900), QPoint(0, 0)},
         {},
         QRect(0, 0, 2000, 2500)},
        {"A4 at 300 dpi with 42-pixel margins: 7.99 x 9.98 inches",
         kPrintSize8x10,
         false,
         {QSize(300, 300), QSize(2480, 3508), QPoint(42, 42)},
         {},
         QRect(0, 0, 2396, 2995)},
        {"the percentages still stretch a fitted print",
         kPrintSize8x10,
         false,
         {QSize(300, 300), QSize(2480, 3508), QPoint(42, 42)},
         {.horzPct = 50, .vertPct = 110},
         QRect(0, 0, 1198, 3294)},
        {"HORZ_PCT 50 halves only the width",
         kPrintSize8x10,
         false,
         Letter600(false),
         {.horzPct = 50},
         QRect(0, 0, 2400, 6000)},
        {"percentages after the fit, above 100 past the page",
         kPrintSize8x10,
         false,
         Letter600(false),
         {.horzPct = 110, .vertPct = 101},
         QRect(0, 0, 5280, 6060)},
        {"offsets in screen pixels, 600 / 96 printer pixels each",
         kPrintSize8x10,
         false,
         Letter600(false),
         {.horzOff = 10, .vertOff = 3},
         QRect(62, 18, 4800, 6000)},
        {"negative offsets truncate toward zero",
         kPrintSize8x10,
         false,
         Letter600(false, QPoint(0, 0)),
         {.horzOff = -10, .vertOff = -3},
         QRect(-62, -18, 4800, 6000)},
        {"offsets enter the available area",
         kPrintSize8x10,
         false,
         Letter600(false, QPoint(160, 0)),
         {.horzOff = 10},
         QRect(62, 0, 4800, 6000)},
        {"different resolutions across and down",
         kPrintSize4x6,
         false,
         {QSize(300, 600), QSize(2550, 6600), QPoint(0, 0)},
         {.horzOff = 96, .vertOff = 96},
         QRect(300, 600, 1200, 3600)},
    };
    for (const Case& c : cases) {
        const PrintSizeInfo& format = Format(c.format);
        const auto layout = ComputePrintLayout(format, c.landscape, CanvasOf(format), c.page,
                                               QSizeF(96, 96), c.calibration);
        ASSERT_TRUE(layout) << c.what;
        EXPECT_EQ(layout->area, c.area) << c.what;
        // The scales follow from the final, truncated rectangle, so the canvas fills it exactly.
        // The percentages can make them differ: 1198 / 320 across beside 3294 / 400 down.
        EXPECT_DOUBLE_EQ(layout->scaleX, double(c.area.width()) / format.canvas.width()) << c.what;
        EXPECT_DOUBLE_EQ(layout->scaleY, double(c.area.height()) / format.canvas.height())
            << c.what;
    }
}

// The fit is an optional that is set when the print had to be made smaller; its being set is what
// tells a fitted print from one at its true size.
TEST(PrintLayout, OnlyAPrintThatDoesNotFitIsFittedAndTheNoticeSaysHowMuch) {
    const PrintSizeInfo& format = Format(kPrintSize8x10);
    const auto fits =
        ComputePrintLayout(format, false, CanvasOf(format), Letter600(false), QSizeF(96, 96), {});
    ASSERT_TRUE(fits);
    EXPECT_FALSE(fits->fit);

    // A4 at 300 dpi with margins of 0.14 inch: 2396 x 3424 pixels available.
    const platform::PrinterPage a4{QSize(300, 300), QSize(2480, 3508), QPoint(42, 42)};
    // The 50 percent is there to show that the fit is recorded before it applies: the printed area
    // is 1198 wide, yet the fit still says 2396.
    const auto fitted =
        ComputePrintLayout(format, false, CanvasOf(format), a4, QSizeF(96, 96), {.horzPct = 50});
    ASSERT_TRUE(fitted);
    ASSERT_TRUE(fitted->fit);
    EXPECT_EQ(fitted->fit->available, QSize(2396, 3424));
    EXPECT_EQ(fitted->fit->fitted, QSize(2396, 2995));  // before the percentages
    // Pixels over dots per inch, rounded to hundredths: 2396 / 300 = 7.987 reads 7.99, and 2995 /
    // 300 = 9.983 reads 9.98.
    EXPECT_EQ(PrintFitNotice(format, *fitted->fit, a4.dotsPerInch),
              "The printable area of this sheet is 7.99 x 11.41 in; the 8 x 10 in print is made "
              "7.99 x 9.98 in.");
    // The notice needs no layout: the fit is written by hand as the available size, then the
    // fitted one. Here the height decides: 1701 / 300 = 5.67, and 1134 / 300 = 3.78 across.
    EXPECT_EQ(PrintFitNotice(Format(kPrintSize4x6), {QSize(1198, 1701), QSize(1134, 1701)},
                             QSize(300, 300)),
              "The printable area of this sheet is 3.99 x 5.67 in; the 4 x 6 in print is made "
              "3.78 x 5.67 in.");
    // A half hundredth rounds up: 11985 / 1200 = 9.9875.
    EXPECT_EQ(PrintFitNotice(format, {QSize(9588, 13704), QSize(9588, 11985)}, QSize(1200, 1200)),
              "The printable area of this sheet is 7.99 x 11.42 in; the 8 x 10 in print is made "
              "7.99 x 9.99 in.");
}

TEST(PrintLayout, ScaleAndFontFactorsWithEachFormatsJ) {
    struct Case {
        int32_t format;
        PrintCalibration calibration;
        double scaleX, scaleY, fontWidth, fontHeight;
    };
    // 8X10: 4800 / 320 = 15 across, 6000 / 400 = 15 down, J = 1.
    // 10X8: 6000 / 500 = 12, 4800 / 400 = 12, J = 0.4. 4X6: 2400 / 268, 3600 / 400, J = 0.6.
    // 6X4: 3600 / 500 = 7.2, 2400 / 332, J = 0.1.
    const Case cases[] = {
        {kPrintSize8x10, {}, 15, 15, 14, 14},
        {kPrintSize8x10, {.horzPct = 50}, 7.5, 15, 7.0, 14},
        {kPrintSize10x8, {}, 12, 12, 11.6, 11.6},
        {kPrintSize10x8, {.vertPct = 50}, 12, 6, 11.6, 5.8},
        {kPrintSize4x6, {}, 2400.0 / 268, 9, 2400.0 / 268 - 0.6, 8.4},
        {kPrintSize6x4, {}, 7.2, 2400.0 / 332, 7.1, 2400.0 / 332 - 0.1},
    };
    for (const Case& c : cases) {
        const PrintSizeInfo& format = Format(c.format);
        // The format's own orientation goes to both the layout and the sheet, so each print fits
        // at its full size and the factors come from the nominal inches.
        const auto layout =
            ComputePrintLayout(format, format.landscape, CanvasOf(format),
                               Letter600(format.landscape), QSizeF(96, 96), c.calibration);
        ASSERT_TRUE(layout) << format.name;
        EXPECT_DOUBLE_EQ(layout->scaleX, c.scaleX) << format.name;
        EXPECT_DOUBLE_EQ(layout->scaleY, c.scaleY) << format.name;
        // Taking J off leaves rounding errors in the last digits, so the font factors are compared
        // within a tolerance.
        EXPECT_NEAR(layout->fontWidthFactor, c.fontWidth, 1e-12) << format.name;
        EXPECT_NEAR(layout->fontHeightFactor, c.fontHeight, 1e-12) << format.name;
    }
}

// No layout is returned when a side comes out at zero or below. An offset of -900 is -5625 printer
// pixels, more than the 4800 available across, so nothing is left to print on. One percent is the
// counterexample that must still print.
TEST(PrintLayout, NoAreaPrintsNothing) {
    const PrintSizeInfo& format = Format(kPrintSize8x10);
    const QSize canvas = CanvasOf(format);
    const platform::PrinterPage page = Letter600(false);
    for (const PrintCalibration& calibration :
         {PrintCalibration{.horzPct = 0}, PrintCalibration{.vertPct = -5},
          PrintCalibration{.horzOff = -900}, PrintCalibration{.horzPct = 1}}) {
        // 1 percent of 4800 is 48 pixels: still an area.
        const bool expected = calibration.horzPct == 1;
        EXPECT_EQ(ComputePrintLayout(format, false, canvas, page, QSizeF(96, 96), calibration)
                      .has_value(),
                  expected)
            << calibration.horzPct << " " << calibration.vertPct << " " << calibration.horzOff;
    }
    // A canvas without width would be the divisor of the scale, and a screen resolution of 0 the
    // divisor of the offsets; both have to be turned down before the arithmetic.
    EXPECT_FALSE(ComputePrintLayout(format, false, QSize(0, 400), page, QSizeF(96, 96), {}));
    EXPECT_FALSE(ComputePrintLayout(format, false, canvas, page, QSizeF(0, 96), {}));
}

// At a screen resolution of 1 the largest offset becomes INT32_MAX x 600 printer pixels, far
// beyond 32 bits, so positions and sizes are held to 2^30. A corner and a width both at that limit
// still give a right edge of 2^31 - 1, the largest int. The height stays 6000 because its
// percentage is left at 100.
TEST(PrintLayout, HandEditedExtremesStayWithinRange) {
    const PrintSizeInfo& format = Format(kPrintSize8x10);
    const auto huge =
        ComputePrintLayout(format, false, CanvasOf(format), Letter600(false), QSizeF(1, 1),
                           {.horzOff = INT32_MAX, .vertOff = INT32_MAX, .horzPct = INT32_MAX});
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->area.topLeft(), QPoint(1 << 30, 1 << 30));
    EXPECT_EQ(huge->area.size(), QSize(1 << 30, 6000));
    // The other extreme ends without a layout: the offset leaves no width and the percentage makes
    // the height negative.
    EXPECT_FALSE(ComputePrintLayout(format, false, CanvasOf(format), Letter600(false), QSizeF(1, 1),
                                    {.horzOff = INT32_MIN, .vertPct = INT32_MIN}));
}

TEST(PrintLayout, CalibrationIsReadAfreshAndMissingValuesAreNeutral) {
    QTemporaryDir dir;
    platform::SettingsStore store(dir.filePath("settings.ini"));
    // The folder is new and nothing has been written, so these are the values for a settings file
    // without any entries: no offset and 100 percent.
    const PrintCalibration neutral = ReadPrintCalibration(store);
    EXPECT_EQ(neutral.horzOff, 0);
    EXPECT_EQ(neutral.vertOff, 0);
    EXPECT_EQ(neutral.horzPct, 100);
    EXPECT_EQ(neutral.vertPct, 100);

    // Two of the four values are written, so the checks below also show that a missing one falls
    // back by itself and does not reset the others.
    ASSERT_TRUE(store.WriteNumber(platform::setting::kHorzOff, -12));
    ASSERT_TRUE(store.WriteNumber(platform::setting::kVertPct, 97));
    // The same store is read again after the writes, so values kept from the first reading would
    // show here.
    const PrintCalibration read = ReadPrintCalibration(store);
    EXPECT_EQ(read.horzOff, -12);
    EXPECT_EQ(read.vertOff, 0);
    EXPECT_EQ(read.horzPct, 100);
    EXPECT_EQ(read.vertPct, 97);
}

}  // namespace
}  // namespace velmora

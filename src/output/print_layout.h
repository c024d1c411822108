#pragma once
// Where the print of a creation lands on the sheet: the calibrated print rectangle in the
// printer's device pixels (origin at the printable area's top-left corner), the two scale
// factors from canvas pixels to it and the text layers' font factors. Plain arithmetic on the
// printer's measures, the screen's resolution and the four calibration values, so each rule can
// be checked in a table.
#include <QRect>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/printer.h"

namespace velmora {

struct PrintSizeInfo;

namespace platform {
class SettingsStore;
}

// The options screen's calibration values: offsets in screen pixels, sizes in percent.
struct PrintCalibration {
    int32_t horzOff = 0;
    int32_t vertOff = 0;
    int32_t horzPct = 100;
    int32_t vertPct = 100;
};

// The four values as stored now (HORZ_OFF, VERT_OFF, HORZ_PCT, VERT_PCT); each one missing
// takes its neutral value, which leaves the print as it is.
PrintCalibration ReadPrintCalibration(const platform::SettingsStore& store);

// A print whose nominal size does not fit the available area, made smaller to fit it with its
// proportions kept; in printer pixels, before the percentages.
struct PrintFit {
    QSize available;  // the available area
    QSize fitted;     // the size the print is made
};

struct PrintLayout {
    QRect area;     // (offX, offY, W, H): the matte fills it, the frame is stretched over it,
                    // everything is clipped to it
    double scaleX;  // sx = W / canvas width
    double scaleY;  // sy = H / canvas height
    double fontHeightFactor;      // sy - J x VERT_PCT / 100
    double fontWidthFactor;       // sx - J x HORZ_PCT / 100
    std::optional<PrintFit> fit;  // set when the nominal size did not fit
};

// The layout of `format` printed on `page` with the paper turned to landscape or portrait:
// the offsets converted from screen to printer pixels; the available area (the sheet less
// twice the printable area's offsets, which landscape takes exchanged, plus the offsets); the
// nominal size in inches at the printer's resolution, scaled down by one factor when it does
// not fit in either direction, so that it fills the available area in one direction and keeps
// its proportions; then the percentages, each stretching its own direction. Every conversion to
// whole pixels truncates toward zero. None when the rectangle has no area (a percentage of 0 or
// below, or no sheet left), so nothing is printed, or for an empty canvas.
std::optional<PrintLayout> ComputePrintLayout(const PrintSizeInfo& format, bool landscape,
                                              QSize canvas, const platform::PrinterPage& page,
                                              QSizeF screenDpi,
                                              const PrintCalibration& calibration);

// What the person is told before a fitted print is printed, each size in inches at the
// printer's resolution, to the hundredth: "The printable area of this sheet is 7.99 x 11.42
// in; the 8 x 10 in print is made 7.99 x 9.99 in."
QString PrintFitNotice(const PrintSizeInfo& format, const PrintFit& fit, QSize dotsPerInch);

}  // namespace velmora

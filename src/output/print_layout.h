#pragma once
// Where the print of a creation lands on the sheet: the calibrated print rectangle in the
// printer's device pixels (origin at the printable area's top-left corner), the two scale
// factors from canvas pixels to it and the text layers' font factors. Plain arithmetic on the
// printer's measures, the screen's resolution and the four calibration values, so each rule can
// be checked in a table.
#include <QRect>
#include <QSizeF>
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

struct PrintLayout {
    QRect area;     // (offX, offY, W, H): the matte fills it, the frame is stretched over it,
                    // everything is clipped to it
    double scaleX;  // sx = W / canvas width
    double scaleY;  // sy = H / canvas height
    double fontHeightFactor;  // sy - J x VERT_PCT / 100
    double fontWidthFactor;   // sx - J x HORZ_PCT / 100
};

// The layout of `format` printed on `page` with the paper turned to landscape or portrait:
// the offsets converted from screen to printer pixels; the available area (the sheet less
// twice the printable area's offsets, which landscape takes exchanged, plus the offsets); the
// nominal size in inches at the printer's resolution, replaced in both directions by the
// available area when it does not fit in either; then the percentages. Every conversion to
// whole pixels truncates toward zero. None when the rectangle has no area (a percentage of 0 or
// below, or no sheet left), so nothing is printed, or for an empty canvas.
std::optional<PrintLayout> ComputePrintLayout(const PrintSizeInfo& format, bool landscape,
                                              QSize canvas, const platform::PrinterPage& page,
                                              QSizeF screenDpi,
                                              const PrintCalibration& calibration);

}  // namespace velmora

#include "output/print_layout.h"

#include <algorithm>

#include "platform/settings.h"
#include "workspace/print_size.h"

namespace velmora {

namespace {

// Truncated toward zero, and held within a range no sheet comes near, so that calibration
// values edited by hand cannot overflow what follows.
int Pixels(double value) {
    constexpr double kLimit = 1 << 30;
    return int(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

PrintCalibration ReadPrintCalibration(const platform::SettingsStore& store) {
    namespace setting = platform::setting;
    const PrintCalibration neutral;
    return {store.ReadNumber(setting::kHorzOff).value_or(neutral.horzOff),
            store.ReadNumber(setting::kVertOff).value_or(neutral.vertOff),
            store.ReadNumber(setting::kHorzPct).value_or(neutral.horzPct),
            store.ReadNumber(setting::kVertPct).value_or(neutral.vertPct)};
}

std::optional<PrintLayout> ComputePrintLayout(const PrintSizeInfo& format, bool landscape,
                                              QSize canvas, const platform::PrinterPage& page,
                                              QSizeF screenDpi,
                                              const PrintCalibration& calibration) {
    if (canvas.width() <= 0 || canvas.height() <= 0) return std::nullopt;
    if (screenDpi.width() <= 0 || screenDpi.height() <= 0) return std::nullopt;
    const double printerDpiX = page.dotsPerInch.width();
    const double printerDpiY = page.dotsPerInch.height();
    const int offX = Pixels(printerDpiX / screenDpi.width() * calibration.horzOff);
    const int offY = Pixels(printerDpiY / screenDpi.height() * calibration.vertOff);

    const int marginX = landscape ? page.printableOffset.y() : page.printableOffset.x();
    const int marginY = landscape ? page.printableOffset.x() : page.printableOffset.y();
    const int availW = Pixels(double(page.paper.width()) + offX - 2.0 * marginX);
    const int availH = Pixels(double(page.paper.height()) + offY - 2.0 * marginY);

    int width = Pixels(format.widthInches * printerDpiX);
    int height = Pixels(format.heightInches * printerDpiY);
    if (width > availW || height > availH) {
        width = availW;
        height = availH;
    }
    const double horzFactor = calibration.horzPct * 0.01;
    const double vertFactor = calibration.vertPct * 0.01;
    width = Pixels(width * horzFactor);
    height = Pixels(height * vertFactor);
    if (width <= 0 || height <= 0) return std::nullopt;

    PrintLayout layout;
    layout.area = QRect(offX, offY, width, height);
    layout.scaleX = double(width) / canvas.width();
    layout.scaleY = double(height) / canvas.height();
    layout.fontHeightFactor = layout.scaleY - format.printFontAdjust * vertFactor;
    layout.fontWidthFactor = layout.scaleX - format.printFontAdjust * horzFactor;
    return layout;
}

}  // namespace velmora

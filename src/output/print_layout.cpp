#include "output/print_layout.h"

#include <algorithm>
#include <cstdint>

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

// The nominal size scaled down to fit the available area with its proportions kept: the side
// that limits takes the available length, the other its share of it.
QSize FittedSize(QSize nominal, QSize available) {
    // Compared and scaled as whole products, so an exact share gives an exact side.
    const double across = double(available.width()) * nominal.height();
    const double down = double(available.height()) * nominal.width();
    if (across <= down) {
        return QSize(available.width(), Pixels(across / nominal.width()));
    }
    return QSize(Pixels(down / nominal.height()), available.height());
}

// Printer pixels as inches to the nearest hundredth, a half rounded up, in whole numbers so that
// 11985 pixels at 1200 dpi (9.9875 inches) says "9.99".
QString Inches(int pixels, int dotsPerInch) {
    const int64_t hundredths = (int64_t{pixels} * 200 + dotsPerInch) / (int64_t{2} * dotsPerInch);
    return QString("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar('0'));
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
    if (width <= 0 || height <= 0 || availW <= 0 || availH <= 0) return std::nullopt;
    std::optional<PrintFit> fit;
    if (width > availW || height > availH) {
        fit = PrintFit{QSize(availW, availH),
                       FittedSize(QSize(width, height), QSize(availW, availH))};
        width = fit->fitted.width();
        height = fit->fitted.height();
    }
    const double horzFactor = calibration.horzPct * 0.01;
    const double vertFactor = calibration.vertPct * 0.01;
    width = Pixels(width * horzFactor);
    height = Pixels(height * vertFactor);
    if (width <= 0 || height <= 0) return std::nullopt;

    PrintLayout layout;
    // Corner to corner: offset and size may each be 2^30, whose sum QRect's own arithmetic
    // would overflow.
    layout.area = QRect(QPoint(offX, offY), QPoint(offX + (width - 1), offY + (height - 1)));
    layout.scaleX = double(width) / canvas.width();
    layout.scaleY = double(height) / canvas.height();
    layout.fontHeightFactor = layout.scaleY - format.printFontAdjust * vertFactor;
    layout.fontWidthFactor = layout.scaleX - format.printFontAdjust * horzFactor;
    layout.fit = fit;
    return layout;
}

QString PrintFitNotice(const PrintSizeInfo& format, const PrintFit& fit, QSize dotsPerInch) {
    if (dotsPerInch.width() <= 0 || dotsPerInch.height() <= 0) return {};
    return QString(
               "The printable area of this sheet is %1 x %2 in; the %3 x %4 in print is made "
               "%5 x %6 in.")
        .arg(Inches(fit.available.width(), dotsPerInch.width()),
             Inches(fit.available.height(), dotsPerInch.height()),
             QString::number(format.widthInches), QString::number(format.heightInches),
             Inches(fit.fitted.width(), dotsPerInch.width()),
             Inches(fit.fitted.height(), dotsPerInch.height()));
}

}  // namespace velmora

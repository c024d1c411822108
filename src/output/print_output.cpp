#include "output/print_output.h"

#include <QPainter>

#include "output/draw_creation.h"
#include "output/output_targets.h"
#include "output/print_layout.h"
#include "platform/printer.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

bool PrintCreation(const Creation& creation, platform::Printer& printer,
                   const platform::SettingsStore& store, QSizeF screenDpi,
                   ReducedPhotoCache* photoCache) {
    const PrintCalibration calibration = ReadPrintCalibration(store);
    const PrintSizeInfo* format = FindPrintSize(creation.printSize);
    if (format == nullptr) return false;
    if (!printer.SetUp(creation.landscape)) return false;
    const std::optional<PrintLayout> layout = ComputePrintLayout(
        *format, creation.landscape, QSize(creation.canvasWidth, creation.canvasHeight),
        printer.Page(), screenDpi, calibration);
    if (!layout) return false;

    QPaintDevice* sheet = printer.StartSheet(kPrintDocumentName);
    if (sheet == nullptr) return false;
    QPainter painter;
    if (!painter.begin(sheet)) return false;
    RenderTarget target = PrintTarget(*layout);
    target.photoCache = photoCache;
    DrawCreation(painter, creation, target);
    return painter.end();
}

}  // namespace velmora

/*
 * Prints one creation on one sheet, from the printer's setup to the finished page. The order
 * matters: the setup comes before the page is measured, the layout is computed from that page, and
 * the notice and the large frame are dealt with before the sheet is started. Each step that fails
 * returns a result saying why, and the public function logs whatever comes back in one place.
 */
#include "output/print_output.h"

#include <QPainter>

#include "output/draw_creation.h"
#include "output/print_layout.h"
#include "output/render_targets.h"
#include "platform/log_categories.h"
#include "platform/printer.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

namespace {

OutputResult NotPrinted(const QString& why) {
    return OutputResult::Failed("nothing printed: " + why);
}

// PrintCreation, its failure not logged yet.
OutputResult PrintSheet(const Creation& creation, platform::Printer& printer,
                        const platform::SettingsStore& store, QSizeF screenDpi,
                        ReducedPhotoCache* photoCache, const PrintNotice& notice,
                        const LargeFrameSource& largeFrames) {
    const PrintCalibration calibration = ReadPrintCalibration(store);
    const PrintSizeInfo* format = FindPrintSize(creation.printSize);
    // Checked before the printer's setup, so an unknown format never brings up the dialog.
    if (format == nullptr) {
        return NotPrinted(QString("unknown print format %1").arg(creation.printSize));
    }
    if (!printer.SetUp(creation.landscape)) {
        return NotPrinted("the print dialog was cancelled or the printer cannot be used");
    }
    // Read only after SetUp, because the person's choices there can change the paper and the
    // resolution.
    const platform::PrinterPage page = printer.Page();
    const std::optional<PrintLayout> layout = ComputePrintLayout(
        *format, creation.landscape, QSize(creation.canvasWidth, creation.canvasHeight), page,
        screenDpi, calibration);
    if (!layout) return NotPrinted("the calibrated print rectangle has no area");
    // Told while no sheet is started yet; an empty callback is skipped and printing goes on.
    if (layout->fit && notice) notice(PrintFitNotice(*format, *layout->fit, page.dotsPerInch));

    // Sized by the calibrated rectangle in printer pixels, not by the canvas. It may come back
    // empty, and the renderer then stretches the full-size frame. The target below only points at
    // it, so it must outlive DrawCreation.
    const Image largeFrame = FindLargeFrame(creation, layout->area.size(), largeFrames, lcPrint());
    // The returns above all come before this call, so a cancelled dialog or an empty rectangle
    // starts no sheet.
    QPaintDevice* sheet = printer.StartSheet(kPrintDocumentName);
    if (sheet == nullptr) return NotPrinted("printing cannot start on the printer");
    QPainter painter;
    if (!painter.begin(sheet)) return NotPrinted("the printer's sheet cannot be painted on");
    RenderTarget target = PrintTarget(*layout);
    target.photoCache = photoCache;
    target.largeFrame = &largeFrame;
    DrawCreation(painter, creation, target);
    // Ended explicitly rather than by the destructor, which could not report a failure to finish
    // painting.
    if (!painter.end()) return NotPrinted("the printer did not take the sheet");
    OutputResult printed = OutputResult::Made("the print");
    printed.destination = printer.Name();
    return printed;
}

}  // namespace

OutputResult PrintCreation(const Creation& creation, platform::Printer& printer,
                           const platform::SettingsStore& store, QSizeF screenDpi,
                           ReducedPhotoCache* photoCache, const PrintNotice& notice,
                           const LargeFrameSource& largeFrames) {
    return Logged(lcPrint(),
                  PrintSheet(creation, printer, store, screenDpi, photoCache, notice, largeFrames));
}

}  // namespace velmora

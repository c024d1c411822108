/*
 * Holds the printer that the last successful SetUp made; the page measures, the name and the paint
 * device all come from it. Until then they return an empty page, an empty name and null.
 */
#include "platform_ui/qt_printer.h"

#include <QPageLayout>

namespace velmora::platform {

namespace {

void Turn(QPrinter& printer, bool landscape) {
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

}  // namespace

bool QtPrinter::SetUp(bool landscape) {
    // Set up in a local first, so a cancelled dialog or an invalid printer leaves the earlier one
    // in place.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Turn(*printer, landscape);
    if (!dialogs_.PrintSetup(*printer)) return false;
    if (!printer->isValid()) return false;
    Turn(*printer, landscape);
    printer->setCopyCount(1);
    printer->setFullPage(false);
    printer_ = std::move(printer);
    return true;
}

PrinterPage QtPrinter::Page() const {
    if (!printer_) return {};
    const QRect paper = printer_->paperRect(QPrinter::DevicePixel).toRect();
    const QRect printable = printer_->pageRect(QPrinter::DevicePixel).toRect();
    // The last value is the printable area's offset on the paper, in device pixels.
    return {QSize(printer_->logicalDpiX(), printer_->logicalDpiY()), paper.size(),
            printable.topLeft() - paper.topLeft()};
}

QString QtPrinter::Name() const {
    if (!printer_) return {};
    // A file printer has no name of its own: its file stands for it.
    return printer_->printerName().isEmpty() ? printer_->outputFileName() : printer_->printerName();
}

QPaintDevice* QtPrinter::StartSheet(const QString& documentName) {
    if (!printer_) return nullptr;
    // The name must be set before a painter begins on the printer, which stays owned here.
    printer_->setDocName(documentName);
    return printer_.get();
}

}  // namespace velmora::platform

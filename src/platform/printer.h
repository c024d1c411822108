#pragma once
// The printer the print output draws on. The program is handed it at start-up: QtPrinter
// (qt_printer.h, in the platform UI library), or a test's twin.
#include <QPoint>
#include <QSize>
#include <QString>

class QPaintDevice;

namespace velmora::platform {

// The set-up printer's page, in its device pixels.
struct PrinterPage {
    QSize dotsPerInch;       // horizontally and vertically
    QSize paper;             // the whole sheet
    QPoint printableOffset;  // from the sheet's left and top edges to the printable area
};

class Printer {
public:
    virtual ~Printer() = default;

    // Shows the print dialog with the paper turned to landscape or portrait and keeps the
    // printer the person picked and set up there. False when the dialog was cancelled or the
    // printer cannot be used; nothing is printed then.
    virtual bool SetUp(bool landscape) = 0;
    // The page of the printer set up last.
    virtual PrinterPage Page() const = 0;
    // The name of the printer set up last, as the person knows it; empty before any.
    virtual QString Name() const = 0;
    // Starts a one-sheet document named `documentName` on the printer set up last and gives
    // the device to paint the sheet on: device pixels, origin at the printable area's top-left.
    // The sheet is printed when the painter on it ends. Null when printing cannot start.
    virtual QPaintDevice* StartSheet(const QString& documentName) = 0;
};

}  // namespace velmora::platform

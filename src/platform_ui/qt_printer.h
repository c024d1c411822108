#pragma once
// The real printer: a QPrinter set up in Qt's print dialog (through Dialogs, so tests answer
// it), at its full resolution. Its page measures are those of the sheet as the format turns it.
#include <QPrinter>
#include <memory>

#include "platform/printer.h"
#include "platform_ui/dialogs.h"

namespace velmora::platform {

class QtPrinter final : public Printer {
public:
    explicit QtPrinter(Dialogs& dialogs) : dialogs_(dialogs) {}

    // The paper is turned before the dialog shows and again after it, so the format decides
    // whatever was picked there; one copy is printed, whatever the copy count.
    bool SetUp(bool landscape) override;
    PrinterPage Page() const override;
    QString Name() const override;
    QPaintDevice* StartSheet(const QString& documentName) override;

private:
    Dialogs& dialogs_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace velmora::platform

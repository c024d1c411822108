#pragma once
// A printer for tests whose sheet is a picture: the page measures are the test's, the sheet is
// an image of the printable area (device pixel (0, 0) at its top-left corner, white), and
// every set-up and sheet is noted. (The program's printer is tested on PDF and through CUPS.)
#include <QImage>
#include <QStringList>

#include "platform/printer.h"

namespace velmora::test {

class ImagePrinter final : public platform::Printer {
public:
    explicit ImagePrinter(platform::PrinterPage page) : page_(page) {}

    bool SetUp(bool landscape) override {
        setUps.append(landscape ? "landscape" : "portrait");
        return accepts;
    }
    platform::PrinterPage Page() const override { return page_; }
    QString Name() const override { return name; }
    QPaintDevice* StartSheet(const QString& documentName) override {
        documents.append(documentName);
        const QSize printable(page_.paper.width() - 2 * page_.printableOffset.x(),
                              page_.paper.height() - 2 * page_.printableOffset.y());
        sheet = QImage(printable, QImage::Format_RGB32);
        sheet.setDotsPerMeterX(qRound(page_.dotsPerInch.width() / 0.0254));
        sheet.setDotsPerMeterY(qRound(page_.dotsPerInch.height() / 0.0254));
        sheet.fill(Qt::white);
        return &sheet;
    }

    bool accepts = true;  // false: the person cancels the print dialog
    QString name = "Test printer";
    QStringList setUps;     // "landscape" or "portrait", one for each dialog shown
    QStringList documents;  // the document name of each sheet started
    QImage sheet;           // the last sheet

private:
    platform::PrinterPage page_;
};

}  // namespace velmora::test

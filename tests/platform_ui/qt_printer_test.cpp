// The real printer on a PDF QPrinter at a known resolution, set up through the scripted print
// dialog: the page measures, the format's orientation and one copy whatever was picked, the
// document name, and a print rectangle measured on the PDF with poppler's tools.
#include "platform_ui/qt_printer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "support/pdf_pages.h"
#include "support/scripted_dialogs.h"

namespace velmora::platform {
namespace {

class QtPrinterTest : public ::testing::Test {
protected:
    // The person picks a PDF file at 300 dpi on US Letter in portrait, margins of 12 points
    // across and 18 down, and three copies.
    void AnswerWithPdf() {
        dialogs_.AnswerPrintSetup([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf_);
            printer.setResolution(300);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setPageMargins(QMarginsF(12, 18, 12, 18), QPageLayout::Point);
            printer.setCopyCount(3);
        });
    }

    QTemporaryDir dir_;
    const QString pdf_ = dir_.filePath("print.pdf");
    test::ScriptedDialogs dialogs_;
    QtPrinter printer_{dialogs_};
};

TEST_F(QtPrinterTest, CancelledDialogSetsNothingUp) {
    dialogs_.Cancel(test::DialogKind::PrintSetup);
    EXPECT_FALSE(printer_.SetUp(false));
    EXPECT_EQ(printer_.StartSheet("Velmora"), nullptr);
    EXPECT_TRUE(dialogs_.Errors().isEmpty());
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(QtPrinterTest, LandscapeSheetMeasuresAndPrintsTrueSize) {
    AnswerWithPdf();
    ASSERT_TRUE(printer_.SetUp(true));
    const PrinterPage page = printer_.Page();
    EXPECT_EQ(page.dotsPerInch, QSize(300, 300));
    EXPECT_EQ(page.paper, QSize(3300, 2550));  // turned: 11 x 8.5 inches
    EXPECT_GT(page.printableOffset.x(), 0);
    EXPECT_GT(page.printableOffset.y(), 0);

    // 10 x 8 inches from the printable area's corner, where painting starts.
    QPaintDevice* sheet = printer_.StartSheet("Velmora");
    ASSERT_NE(sheet, nullptr);
    QPainter painter;
    ASSERT_TRUE(painter.begin(sheet));
    painter.fillRect(QRect(0, 0, 3000, 2400), QColor(220, 0, 0));
    painter.end();

    const QMap<QString, QString> info = test::PdfInfo(pdf_);
    EXPECT_EQ(info.value("Title"), "Velmora");
    EXPECT_EQ(info.value("Pages"), "1");
    EXPECT_TRUE(info.value("Page size").startsWith("792 x 612 pts"))
        << info.value("Page size").toStdString();
    const QImage sheetPicture = test::RenderPdfPage(pdf_, 50);
    ASSERT_EQ(sheetPicture.size(), QSize(550, 425));
    const QRect box = test::ColourBox(sheetPicture, QColor(220, 0, 0));
    EXPECT_NEAR(box.width(), 500, 1);
    EXPECT_NEAR(box.height(), 400, 1);
    EXPECT_NEAR(box.left(), page.printableOffset.x() / 6.0, 1);
    EXPECT_NEAR(box.top(), page.printableOffset.y() / 6.0, 1);
}

TEST_F(QtPrinterTest, PortraitFormatTurnsThePaperBackAndPrintsOneCopy) {
    AnswerWithPdf();
    ASSERT_TRUE(printer_.SetUp(false));
    EXPECT_EQ(printer_.Page().paper, QSize(2550, 3300));
    EXPECT_EQ(printer_.Page().printableOffset, QPoint(50, 75));  // 12 and 18 points at 300 dpi
    QPaintDevice* sheet = printer_.StartSheet("Velmora");
    const auto* printer = dynamic_cast<QPrinter*>(sheet);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->copyCount(), 1);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer->docName(), "Velmora");
    QPainter painter(sheet);
    painter.fillRect(QRect(0, 0, 100, 100), Qt::black);
    painter.end();
    EXPECT_EQ(test::PdfInfo(pdf_).value("Pages"), "1");
}

}  // namespace
}  // namespace velmora::platform

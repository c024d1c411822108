// Printing end to end: the real print dialog (accepted as a person would, with the default
// printer it offers), the real printer, and the test run's own CUPS server with its PDF printer
// (cups_server.sh); the PDF it makes is measured with poppler's tools.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QThread>

#include "platform_ui/qt_dialogs.h"
#include "platform_ui/qt_printer.h"
#include "support/cups_test_server.h"
#include "support/pdf_pages.h"

namespace velmora::platform {
namespace {

class CupsPrint : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server_.Running()) GTEST_SKIP() << "no CUPS server (cups_server.sh says why)";
        server_.Use();
    }

    test::CupsTestServer server_{VELMORA_CUPS_DIR};
    QtDialogs dialogs_;
    QtPrinter printer_{dialogs_};
};

TEST_F(CupsPrint, EightByTenInchesReachThePdfPrinterTrue) {
    const auto answer = test::AnswerNextDialog(true);
    ASSERT_TRUE(printer_.SetUp(false));
    const PrinterPage page = printer_.Page();
    ASSERT_GT(page.dotsPerInch.width(), 0);

    QPaintDevice* sheet = printer_.StartSheet("VelmoraTrueSize");
    ASSERT_NE(sheet, nullptr);
    const auto* printer = dynamic_cast<QPrinter*>(sheet);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->printerName(), "velmora-pdf");
    QPainter painter;
    ASSERT_TRUE(painter.begin(sheet));
    painter.fillRect(QRect(0, 0, 8 * page.dotsPerInch.width(), 10 * page.dotsPerInch.height()),
                     QColor(220, 0, 0));
    painter.end();

    const QString pdf = server_.WaitForPdf("VelmoraTrueSize");
    ASSERT_FALSE(pdf.isEmpty()) << "the PDF printer made nothing";
    EXPECT_EQ(test::PdfInfo(pdf).value("Pages"), "1");
    const QImage sheetPicture = test::RenderPdfPage(pdf, 50);
    ASSERT_FALSE(sheetPicture.isNull());
    const QRect box = test::ColourBox(sheetPicture, QColor(220, 0, 0));
    EXPECT_NEAR(box.width(), 400, 1);  // 8 inches at 50 dpi
    EXPECT_NEAR(box.height(), 500, 1);
    const double dotsPer50 = page.dotsPerInch.width() / 50.0;
    EXPECT_NEAR(box.left(), page.printableOffset.x() / dotsPer50, 1);
    EXPECT_NEAR(box.top(), page.printableOffset.y() / dotsPer50, 1);
}

TEST_F(CupsPrint, CancelledDialogLeavesNoJob) {
    const auto answer = test::AnswerNextDialog(false);
    EXPECT_FALSE(printer_.SetUp(false));
    EXPECT_EQ(printer_.StartSheet("VelmoraCancelled"), nullptr);
    QThread::msleep(500);
    EXPECT_TRUE(server_.PdfsOf("VelmoraCancelled").isEmpty());
}

}  // namespace
}  // namespace velmora::platform

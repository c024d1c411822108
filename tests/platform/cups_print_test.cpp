// Printing end to end: the real print dialog (accepted as a person would, with the default
// printer it offers), the real printer, and the test run's own CUPS server with its PDF printer
// (cups_server.sh); the PDF it makes is measured with poppler's tools.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QThread>
#include <QTimer>

#include "platform/qt_dialogs.h"
#include "platform/qt_printer.h"
#include "support/pdf_pages.h"

namespace velmora::platform {
namespace {

const QString kServerDir = VELMORA_CUPS_DIR;

class CupsPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QFile::exists(kServerDir + "/cups.sock")) {
            GTEST_SKIP() << "no CUPS server in " << kServerDir.toStdString()
                         << " (cups_server.sh says why)";
        }
        qputenv("CUPS_SERVER", (kServerDir + "/cups.sock").toUtf8());
    }

    // The PDF the printer made of the job named `title`, once it is whole (pdfinfo reads it),
    // waiting for it up to a minute.
    static QString WaitForPdf(const QString& title) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            const QStringList made =
                QDir(kServerDir + "/out").entryList({title + "*.pdf"}, QDir::Files);
            if (!made.isEmpty()) {
                const QString pdf = kServerDir + "/out/" + made.first();
                if (!test::PdfInfo(pdf).isEmpty()) return pdf;
            }
            QThread::msleep(100);
        }
        return {};
    }

    // Presses the print dialog's Print button once it shows.
    void AcceptPrintDialogWhenShown() {
        QObject::connect(&dialogWatch_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                printerName_ = dialog->printer()->printerName();
                dialogWatch_.stop();
                dialog->accept();
            }
        });
        dialogWatch_.start(20);
    }

    QTimer dialogWatch_;
    QString printerName_;
};

TEST_F(CupsPrint, EightByTenInchesReachThePdfPrinterTrue) {
    QtDialogs dialogs;
    QtPrinter printer(dialogs);
    AcceptPrintDialogWhenShown();
    ASSERT_TRUE(printer.SetUp(false));
    EXPECT_EQ(printerName_, "velmora-pdf");
    const PrinterPage page = printer.Page();
    ASSERT_GT(page.dotsPerInch.width(), 0);

    QPaintDevice* sheet = printer.StartSheet("VelmoraTrueSize");
    ASSERT_NE(sheet, nullptr);
    QPainter painter;
    ASSERT_TRUE(painter.begin(sheet));
    painter.fillRect(QRect(0, 0, 8 * page.dotsPerInch.width(), 10 * page.dotsPerInch.height()),
                     QColor(220, 0, 0));
    painter.end();

    const QString pdf = WaitForPdf("VelmoraTrueSize");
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
    QtDialogs dialogs;
    QtPrinter printer(dialogs);
    QObject::connect(&dialogWatch_, &QTimer::timeout, [this] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogWatch_.stop();
            dialog->reject();
        }
    });
    dialogWatch_.start(20);
    EXPECT_FALSE(printer.SetUp(false));
    EXPECT_EQ(printer.StartSheet("VelmoraCancelled"), nullptr);
    QThread::msleep(500);
    EXPECT_TRUE(QDir(kServerDir + "/out").entryList({"VelmoraCancelled*"}).isEmpty());
}

}  // namespace
}  // namespace velmora::platform

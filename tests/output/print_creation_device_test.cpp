// PrintCreation on the program's real printer: a PDF printer at a known resolution set up in
// the scripted print dialog, and end to end through the real print dialog and the test run's
// CUPS server with its PDF printer. Each PDF is measured with poppler's tools.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "output/output_fixtures.h"
#include "output/print_output.h"
#include "platform/settings.h"
#include "platform_ui/qt_dialogs.h"
#include "platform_ui/qt_printer.h"
#include "support/cups_test_server.h"
#include "support/pdf_pages.h"
#include "support/scripted_dialogs.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

const QColor kMatte(220, 0, 0);
const QSizeF kScreenDpi(96, 96);

Creation RedCreation(int32_t printSize) {
    Creation creation = test::CreationIn(printSize);
    creation.matteColour = ColourRefFromColour(kMatte);
    return creation;
}

class PrintCreationDevice : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    platform::SettingsStore store_{dir_.filePath("settings.ini")};
};

// US Letter at 300 dpi with margins of 12 points across and 18 down: the creation's matte is
// its true size, from the printable corner, in the format's orientation, on one page named
// "Velmora".
TEST_F(PrintCreationDevice, TrueSizeOnAPdfPrinter) {
    struct Case {
        int32_t printSize;
        const char* pageSize;
        QSize sheet50, matte50;
    };
    for (const Case& c :
         {Case{kPrintSize8x10, "612 x 792 pts", QSize(425, 550), QSize(400, 500)},
          Case{kPrintSize10x8, "792 x 612 pts", QSize(550, 425), QSize(500, 400)}}) {
        const QString pdf = dir_.filePath(QString("print%1.pdf").arg(c.printSize));
        test::ScriptedDialogs dialogs;
        dialogs.AnswerPrintSetup([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setResolution(300);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageMargins(QMarginsF(12, 18, 12, 18), QPageLayout::Point);
        });
        platform::QtPrinter printer(dialogs);
        ASSERT_TRUE(PrintCreation(RedCreation(c.printSize), printer, store_, kScreenDpi));
        const platform::PrinterPage page = printer.Page();

        const QMap<QString, QString> info = test::PdfInfo(pdf);
        EXPECT_EQ(info.value("Title"), "Velmora");
        EXPECT_EQ(info.value("Pages"), "1");
        EXPECT_TRUE(info.value("Page size").startsWith(c.pageSize)) << c.printSize;
        const QImage sheet = test::RenderPdfPage(pdf, 50);
        ASSERT_EQ(sheet.size(), c.sheet50) << c.printSize;
        const QRect matte = test::ColourBox(sheet, kMatte);
        EXPECT_NEAR(matte.width(), c.matte50.width(), 1) << c.printSize;
        EXPECT_NEAR(matte.height(), c.matte50.height(), 1) << c.printSize;
        EXPECT_NEAR(matte.left(), page.printableOffset.x() / 6.0, 1) << c.printSize;
        EXPECT_NEAR(matte.top(), page.printableOffset.y() / 6.0, 1) << c.printSize;
    }
}

TEST_F(PrintCreationDevice, EightByTenInchesThroughTheRealDialogAndCups) {
    test::CupsTestServer server(VELMORA_CUPS_DIR);
    if (!server.Running()) GTEST_SKIP() << "no CUPS server (cups_server.sh says why)";
    server.Use();
    platform::QtDialogs dialogs;
    platform::QtPrinter printer(dialogs);
    const QStringList earlier = server.PdfsOf("Velmora");  // of the other prints here
    const auto answer = test::AnswerNextDialog(true);
    ASSERT_TRUE(PrintCreation(RedCreation(kPrintSize8x10), printer, store_, kScreenDpi));

    const QString pdf = server.WaitForPdf("Velmora", earlier);
    ASSERT_FALSE(pdf.isEmpty()) << "the PDF printer made nothing";
    const QMap<QString, QString> info = test::PdfInfo(pdf);
    EXPECT_EQ(info.value("Pages"), "1");
    EXPECT_TRUE(info.value("Page size").startsWith("612 x 792 pts"))
        << info.value("Page size").toStdString();
    const QImage sheet = test::RenderPdfPage(pdf, 50);
    const QRect matte = test::ColourBox(sheet, kMatte);
    EXPECT_NEAR(matte.width(), 400, 1);  // 8 x 10 inches at 50 dpi
    EXPECT_NEAR(matte.height(), 500, 1);
    const double dotsPer50 = printer.Page().dotsPerInch.width() / 50.0;
    EXPECT_NEAR(matte.left(), printer.Page().printableOffset.x() / dotsPer50, 1);
    EXPECT_NEAR(matte.top(), printer.Page().printableOffset.y() / dotsPer50, 1);
}

// A4 through the test run's CUPS PDF printer: the 8 x 10 inch print does not fit the sheet's
// printable area, so it is made smaller with its 4:5 kept, and the person is told so first.
TEST_F(PrintCreationDevice, EightByTenOnA4KeepsItsProportionsThroughCups) {
    test::CupsTestServer server(VELMORA_CUPS_DIR);
    if (!server.Running()) GTEST_SKIP() << "no CUPS server (cups_server.sh says why)";
    server.Use();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerPrintSetup([](QPrinter& printer) {
        printer.setPrinterName("velmora-pdf");
        printer.setPageSize(QPageSize(QPageSize::A4));
    });
    platform::QtPrinter printer(dialogs);
    const QStringList earlier = server.PdfsOf("Velmora");
    QStringList told;
    ASSERT_TRUE(PrintCreation(RedCreation(kPrintSize8x10), printer, store_, kScreenDpi, nullptr,
                              [&told](const QString& text) { told << text; }));
    ASSERT_EQ(told.size(), 1);
    // CUPS's A4 has margins of a seventh of an inch or so: 7.987 inches across, so 9.983 down.
    EXPECT_EQ(told[0].toStdString(),
              "The printable area of this sheet is 7.99 x 11.42 in; the 8 x 10 in print is made "
              "7.99 x 9.98 in.");

    const QString pdf = server.WaitForPdf("Velmora", earlier);
    ASSERT_FALSE(pdf.isEmpty()) << "the PDF printer made nothing";
    const QMap<QString, QString> info = test::PdfInfo(pdf);
    EXPECT_TRUE(info.value("Page size").startsWith("595 x 842 pts"))
        << info.value("Page size").toStdString();
    const QImage sheet = test::RenderPdfPage(pdf, 50);
    const QRect matte = test::ColourBox(sheet, kMatte);
    ASSERT_FALSE(matte.isEmpty());
    EXPECT_NEAR(double(matte.width()) / matte.height(), 0.8, 0.008);
    // It fills the printable width: A4's 8.27 inches less its margins.
    const platform::PrinterPage page = printer.Page();
    const double dotsPer50 = page.dotsPerInch.width() / 50.0;
    EXPECT_NEAR(matte.width(), (page.paper.width() - 2 * page.printableOffset.x()) / dotsPer50, 1);
    EXPECT_LT(matte.height(), 500);  // less than 10 inches
    EXPECT_NEAR(matte.left(), page.printableOffset.x() / dotsPer50, 1);
    EXPECT_NEAR(matte.top(), page.printableOffset.y() / dotsPer50, 1);
}

}  // namespace
}  // namespace velmora

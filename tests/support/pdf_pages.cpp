/*
 * Hands a PDF to poppler's command-line tools as child processes and turns what they leave, text
 * on standard output or a PNG in a temporary folder, into Qt values. A pixel scan then locates a
 * colour on such a picture.
 */
#include "support/pdf_pages.h"

#include <QColor>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

namespace velmora::test {

QMap<QString, QString> PdfInfo(const QString& pdfPath) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdfPath});
    QMap<QString, QString> info;
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) return info;
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The first colon splits the line, so a value such as "10:20:30" keeps its own colons. A
        // line without a name before a colon is dropped.
        if (colon > 0) info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

QImage RenderPdfPage(const QString& pdfPath, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-png", "-singlefile", "-f", "1", "-l", "1", "-r",
                                QString::number(dpi), pdfPath, prefix});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return {};
    // pdftoppm adds ".png" to the prefix itself, and -singlefile keeps a page number out of the
    // name. The picture is loaded before dir goes and deletes its folder.
    return QImage(prefix + ".png");
}

QRect ColourBox(const QImage& image, QColor colour, int tolerance) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= tolerance &&
                std::abs(pixel.green() - colour.green()) <= tolerance &&
                std::abs(pixel.blue() - colour.blue()) <= tolerance) {
                // Uniting with the empty starting box gives just the pixel. Matches at (2,3) and
                // (5,4) give x 2, y 3, width 4, height 2.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

}  // namespace velmora::test

#pragma once
// Reading a printed PDF back as a person would measure it, through poppler's tools: its
// document information (pdfinfo) and its first page as a picture at a known resolution
// (pdftoppm), and the box of one colour on that picture.
#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>

namespace velmora::test {

// pdfinfo's "Name: value" lines ("Title", "Pages", "Page size", ...); empty when it failed.
QMap<QString, QString> PdfInfo(const QString& pdfPath);

// The first page at `dpi` dots per inch; null when pdftoppm failed.
QImage RenderPdfPage(const QString& pdfPath, int dpi);

// The smallest rectangle holding every pixel within `tolerance` of `colour` in each channel;
// empty when there is none.
QRect ColourBox(const QImage& image, QColor colour, int tolerance = 40);

}  // namespace velmora::test

/*
 * Paints the label in layers and turns a picture into BMP bytes. DrawPackLabel lays down walnut,
 * then the paper plate, then the frame miniature or two brass rules, and the text last.
 * EncodeBmp24 takes its size from the picture it is given, so pack_maker.cpp uses it both for a
 * drawn label and for a supplied one scaled to size. Neither function keeps state or reports an
 * error.
 */
#include "packmaker/pack_label.h"

#include <QPainter>

#include "packmaker/art_palette.h"
#include "packmaker/frame_formats.h"
#include "platform/little_endian.h"

namespace velmora {

QImage DrawPackLabel(const QString& packName, const QString& motto, const QImage& sample) {
    LoadStyleFonts(nullptr);  // without the files the default face stands in
    QImage label(kLabelWidth, kLabelHeight, QImage::Format_RGB32);
    const QRect all = label.rect();
    FillWalnut(label, all, 7);
    QPainter p(&label);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The plate shows through the frame's opening.
    const QRectF plate = QRectF(all).adjusted(10, 10, -10, -10);
    QLinearGradient paper(plate.topLeft(), plate.bottomRight());
    paper.setColorAt(0, ToneColour(Tone::Paper));
    paper.setColorAt(1, Mix(Tone::Paper, Tone::CreamDim, 0.35));
    p.fillRect(plate, paper);
    if (!sample.isNull()) {
        // The frame is stretched over the whole label whatever its shape. It has to come after the
        // plate, which its transparent opening leaves visible, and before the text, which it would
        // otherwise cover.
        p.drawImage(QRectF(all), sample.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    } else {
        DrawBrassRule(p, plate.topLeft(), plate.topRight());
        DrawBrassRule(p, plate.bottomLeft(), plate.bottomRight());
    }
    // The name, wrapped onto two lines when it is long, and the motto beneath it.
    const QRectF text = QRectF(all).adjusted(30, 28, -30, -26);
    QFont nameFont = StyleFont(17, true);
    p.setFont(nameFont);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    const bool hasMotto = !motto.isEmpty();
    // The text area is 132 by 74 pixels. With a motto the name's box ends about 46 pixels down and
    // the motto's starts about 47 down, so they do not overlap.
    const QRectF nameBox = hasMotto ? text.adjusted(0, 0, 0, -text.height() * 0.38)
                                    : text.adjusted(0, 0, 0, -text.height() * 0.22);
    // Two lines hold at most 2 * 132 = 264 pixels; a name wider than that in the 17-pixel bold
    // font gets the smallest label size instead.
    if (p.fontMetrics().horizontalAdvance(packName) > nameBox.width() * 2) {
        p.setFont(StyleFont(kMinLabelPixels, true));
    }
    p.setPen(ToneColour(Tone::Ink));
    p.drawText(nameBox, flags, packName);
    if (hasMotto) {
        p.setFont(StyleFont(kMinLabelPixels));
        p.setPen(Mix(Tone::Ink, Tone::Walnut, 0.4));
        // The motto may use the plate's full width.
        const QRectF mottoBox = text.adjusted(-12, text.height() * 0.64, 12, 0);
        p.drawText(
            mottoBox, Qt::AlignHCenter | Qt::AlignTop,
            p.fontMetrics().elidedText(motto, Qt::ElideRight, static_cast<int>(mottoBox.width())));
    }
    return label;
}

QByteArray EncodeBmp24(const QImage& image) {
    QImage rgb(image.size(), QImage::Format_RGB888);
    rgb.fill(Qt::white);
    {
        QPainter p(&rgb);
        p.drawImage(0, 0, image);
    }
    const int width = rgb.width();
    const int height = rgb.height();
    // Rounds a row up to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16, while the
    // label's 192 take 576 and need no padding.
    const int stride = (width * 3 + 3) & ~3;
    const int headerBytes = 14 + 40;
    const uint32_t pixelBytes = static_cast<uint32_t>(stride * height);
    QByteArray out("BM");
    platform::AppendLe32(out, headerBytes + pixelBytes);  // file size
    platform::AppendLe32(out, 0);                         // reserved
    platform::AppendLe32(out, headerBytes);               // where the pixels start
    platform::AppendLe32(out, 40);                        // BITMAPINFOHEADER
    platform::AppendLe32(out, static_cast<uint32_t>(width));
    platform::AppendLe32(out, static_cast<uint32_t>(height));  // positive: rows bottom-up
    platform::AppendLe16(out, 1);                              // planes
    platform::AppendLe16(out, 24);                             // bits per pixel
    platform::AppendLe32(out, 0);                              // no compression
    platform::AppendLe32(out, pixelBytes);
    platform::AppendLe32(out, 2835);  // 72 dots per inch
    platform::AppendLe32(out, 2835);
    platform::AppendLe32(out, 0);  // colours used
    platform::AppendLe32(out, 0);  // important colours
    // Filling with zeros here also sets the padding bytes, which the loop below never writes.
    out.resize(headerBytes + pixelBytes, '\0');
    for (int y = 0; y < height; ++y) {
        // Row 0 of the file is the picture's last row, and each pixel turns from red, green, blue
        // to the blue, green, red that BMP stores.
        const uchar* in = rgb.constScanLine(height - 1 - y);
        char* row = out.data() + headerBytes + y * stride;
        for (int x = 0; x < width; ++x) {
            row[x * 3 + 0] = static_cast<char>(in[x * 3 + 2]);
            row[x * 3 + 1] = static_cast<char>(in[x * 3 + 1]);
            row[x * 3 + 2] = static_cast<char>(in[x * 3 + 0]);
        }
    }
    return out;
}

}  // namespace velmora

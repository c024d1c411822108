#pragma once
// A faster decode for the kind of PNG the frame packs hold: 8-bit RGB or RGBA, not interlaced,
// with no chunks but the header, the physical pixel size (pHYs), the image data and the end.
// Such a PNG is inflated in one piece straight into the picture's own memory, and each row is
// unfiltered and converted there, giving the same pixels as Qt's reader followed by the
// conversion to the drawing format. Every other PNG, and every PNG this decoder does not fully
// vouch for (a check value that does not match, a chunk out of place, image data of another
// length than the rows need), is left to Qt's reader, which decides about it as before.
#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>
#include <vector>

namespace velmora {

// What the chunks of a plain PNG say, and where its image data lies in the bytes.
struct PlainPng {
    QSize size;
    bool alpha = false;     // RGBA; otherwise RGB
    int dotsPerMeterX = 0;  // from pHYs given in metres; 0 when not given
    int dotsPerMeterY = 0;
    std::vector<QByteArrayView> imageData;  // the IDAT chunks' data, in order
};

// The plain PNG the bytes hold, or nothing for anything else: another format, another kind of
// PNG, a side over kMaxDecodeSide, or a chunk that does not fit the bytes or fails its check
// value. Reads nothing outside the bytes and allocates no pixels. Nothing, too, where the row
// steps are not built (png_rows.h).
std::optional<PlainPng> ReadPlainPng(QByteArrayView bytes);

// Decodes it, to ARGB32_Premultiplied for RGBA and RGB32 for RGB; a null picture when the image
// data does not inflate to exactly the rows the header claims, a row's filter is unknown, or the
// memory cannot be had. The bytes that `png` points into must still be there.
QImage DecodePlainPng(const PlainPng& png);

}  // namespace velmora

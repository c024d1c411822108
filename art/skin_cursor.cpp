/*
 * Draws a picture frame at successive angles of one full turn and packs the images into an
 * animated cursor. Each image becomes a complete one-image cursor file, which is wrapped in a
 * chunk, gathered into a list and closed in an outer RIFF chunk. The nesting is built from the
 * inside out because a chunk's size stands before its body. Scale multiplies the image side and
 * the hotspot alike, so the hotspot stays in the middle.
 */
#include "skin_cursor.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <cstdint>

#include "platform/little_endian.h"
#include "riff_bytes.h"
#include "style.h"

namespace velmora::art {

namespace {

// Works in a 32-unit square whatever the scale, as the painter does the enlarging. Each index
// turns the frame 30 degrees; index 12 would equal index 0, so the loop closes without a jump.
QImage DrawFrame(int index, int scale) {
    QImage image(kCursorSide * scale, kCursorSide * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the ground must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    const double angle = 2.0 * M_PI * index / kCursorFrames;
    const double facing = std::cos(angle);
    // The cosine narrows the frame as it turns: index 0 is 24 wide, index 2 is 12, and edge-on at
    // index 3 the floor of 1.5 keeps a strip 3 wide.
    const double half = std::max(1.5, 12.0 * std::abs(facing));
    const QRectF outer(16.0 - half, 4.0, 2.0 * half, 24.0);
    // A dark outline keeps the cursor visible on light and dark screens alike.
    p.setPen(QPen(QColor(0, 0, 0, 230), 1.0));
    if (facing > 0) {
        QLinearGradient wood(outer.topLeft(), outer.bottomRight());
        wood.setColorAt(0.0, ToneColour(Tone::BrassLight));
        wood.setColorAt(1.0, ToneColour(Tone::BrassDark));
        p.setBrush(wood);
        p.drawRect(outer);
        const double band = std::min(4.0, half * 0.4);
        const QRectF mat = outer.adjusted(band, 4, -band, -4);
        if (mat.width() > 1) {
            p.setPen(QPen(ToneColour(Tone::Walnut), 1.0));
            p.setBrush(ToneColour(Tone::Paper));
            p.drawRect(mat);
        }
        // At index 2 the band is 2.4 and the mat 7.2 wide, enough for the picture; edge-on the mat
        // is 1.8 and stays plain.
        if (mat.width() > 6) {
            // A glimpse of the picture: a hill under a sun.
            p.save();
            // The hill is wider than the mat and centred below it, so the clip keeps it off the
            // wood.
            p.setClipRect(mat.adjusted(1, 1, -1, -1));
            p.setPen(Qt::NoPen);
            p.setBrush(ToneColour(Tone::WalnutLight));
            p.drawEllipse(QPointF(mat.center().x(), mat.bottom() + 2), mat.width() * 0.6, 7.0);
            p.setBrush(ToneColour(Tone::Brass));
            p.drawEllipse(QPointF(mat.center().x() + mat.width() * 0.2, mat.top() + 4), 1.6, 1.6);
            p.restore();
        }
    } else {
        // The back: a wooden backboard with its hanging wire.
        p.setBrush(ToneColour(Tone::WalnutLight));
        p.drawRect(outer);
        // The insets need this width: edge-on, 2.5 off both sides of a 3-wide strip would turn the
        // rectangle inside out.
        if (half > 4) {
            p.setPen(QPen(ToneColour(Tone::WalnutDeep), 1.0));
            p.setBrush(ToneColour(Tone::Walnut));
            p.drawRect(outer.adjusted(2.5, 2.5, -2.5, -2.5));
            p.setPen(QPen(ToneColour(Tone::CreamDim), 1.0));
            p.drawLine(QPointF(outer.left() + 3.5, 12), QPointF(16, 8));
            p.drawLine(QPointF(16, 8), QPointF(outer.right() - 3.5, 12));
        }
    }
    return image;
}

// One 32-bit CUR file with its hotspot: BITMAPINFOHEADER, BGRA rows bottom-up, AND mask.
QByteArray CurFile(const QImage& frame, int hotspot) {
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
    const int side = argb.width();
    const int maskStride = (side + 31) / 32 * 4;  // one-bit pixels, rows padded to 32 bits
    QByteArray pixels;
    QByteArray mask;
    for (int y = side - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QByteArray bits(maskStride, '\0');
        for (int x = 0; x < side; ++x) {
            platform::AppendLe32(pixels, row[x]);  // little-endian ARGB32 is B, G, R, A
            // A set mask bit marks a fully transparent pixel, leftmost pixel in the high bit: x =
            // 10 sets 0x20 in byte 1.
            if (qAlpha(row[x]) == 0)
                bits[x / 8] = static_cast<char>(bits[x / 8] | (0x80 >> (x % 8)));
        }
        mask.append(bits);
    }
    QByteArray image;
    platform::AppendLe32(image, 40);
    platform::AppendLe32(image, side);
    platform::AppendLe32(image, side * 2);  // colour and mask heights together
    platform::AppendLe16(image, 1);
    platform::AppendLe16(image, 32);
    platform::AppendLe32(image, 0);  // no compression
    // For a side of 32 this is 4096 bytes of colour plus 128 of mask.
    platform::AppendLe32(image, static_cast<uint32_t>(pixels.size() + mask.size()));
    for (int i = 0; i < 4; ++i) platform::AppendLe32(image, 0);
    image.append(pixels);
    image.append(mask);

    QByteArray cur;
    platform::AppendLe16(cur, 0);
    platform::AppendLe16(cur, 2);  // cursor
    platform::AppendLe16(cur, 1);  // one image
    // Width and height get one byte each, so the side must stay below 256.
    cur.append(static_cast<char>(side));
    cur.append(static_cast<char>(side));
    cur.append('\0');  // no palette
    cur.append('\0');
    platform::AppendLe16(cur, static_cast<uint16_t>(hotspot));
    platform::AppendLe16(cur, static_cast<uint16_t>(hotspot));
    platform::AppendLe32(cur, static_cast<uint32_t>(image.size()));
    platform::AppendLe32(cur, 22);  // the image follows this 6 + 16 byte directory
    cur.append(image);
    return cur;
}

}  // namespace

std::vector<QImage> DrawCursorFrames(int scale) {
    std::vector<QImage> frames;
    frames.reserve(kCursorFrames);
    for (int i = 0; i < kCursorFrames; ++i) frames.push_back(DrawFrame(i, scale));
    return frames;
}

QByteArray MakeWaitCursor(int scale) {
    const int side = kCursorSide * scale;
    QByteArray header;
    platform::AppendLe32(header, 36);
    platform::AppendLe32(header, kCursorFrames);  // frames
    // With as many steps as frames, the frames play once each in stored order.
    platform::AppendLe32(header, kCursorFrames);  // steps
    platform::AppendLe32(header, side);
    platform::AppendLe32(header, side);
    platform::AppendLe32(header, 32);  // bits per pixel
    platform::AppendLe32(header, 1);   // planes
    platform::AppendLe32(header, kCursorJiffies);
    platform::AppendLe32(header, 1);  // frames are icon resources
    // The list type is the start of the chunk's body, so PutChunk counts it in the size; "ACON"
    // below works the same way.
    QByteArray frames("fram");
    for (const QImage& frame : DrawCursorFrames(scale))
        PutChunk(frames, "icon", CurFile(frame, kCursorHotspot * scale));
    QByteArray body("ACON");
    PutChunk(body, "anih", header);
    PutChunk(body, "LIST", frames);
    QByteArray file;
    PutChunk(file, "RIFF", body);
    return file;
}

}  // namespace velmora::art

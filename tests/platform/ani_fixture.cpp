/*
 * Turns pictures into the bytes of Windows icon, cursor and animated cursor files. IconFile wraps
 * one picture, as a bitmap or a PNG, in a directory with a single entry, and AniFile packs such
 * finished files as frames into a RIFF container. Numbers wider than a byte go through Le16 and
 * Le32, so the output is little-endian on any host.
 */
#include "platform/ani_fixture.h"

#include <QBuffer>

namespace velmora::test {

QByteArray Le32(uint32_t value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray Le16(uint16_t value) {
    // The low bytes come first, so the first two of the four are the 16-bit value.
    return Le32(value).left(2);
}

QByteArray RiffChunk(const char* id, const QByteArray& body) {
    // The size field leaves out the padding byte: a 3-byte body is recorded as 3 but makes a chunk
    // of 12 bytes, which keeps the next chunk on an even offset.
    QByteArray chunk = QByteArray(id, 4) + Le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() % 2 != 0) chunk.append('\0');
    return chunk;
}

static QByteArray Dib(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // The height is doubled because an icon bitmap counts the colour rows and the mask rows
    // together.
    QByteArray dib = Le32(40) + Le32(w) + Le32(2 * h) + Le16(1) + Le16(32) + Le32(0) + Le32(0) +
                     Le32(0) + Le32(0) + Le32(0) + Le32(0);
    for (int y = h - 1; y >= 0; --y) {  // bottom-up rows of BGRA
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            dib.append(static_cast<char>(qBlue(p)));
            dib.append(static_cast<char>(qGreen(p)));
            dib.append(static_cast<char>(qRed(p)));
            dib.append(static_cast<char>(qAlpha(p)));
        }
    }
    // Mask rows hold one bit per pixel, padded to 4 bytes: 32 pixels take 4 bytes and 33 take 8.
    const int maskRow = ((w + 31) / 32) * 4;
    dib.append(QByteArray(maskRow * h, '\0'));  // AND mask: every pixel shown
    return dib;
}

static QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray IconFile(const QImage& image, QPoint hotspot, bool cursor, IconPayload payload) {
    const QByteArray data = payload == IconPayload::Png ? Png(image) : Dib(image);
    QByteArray file = Le16(0) + Le16(cursor ? 2 : 1) + Le16(1);
    // A side of 256 becomes 0 here, which is how the icon format writes 256.
    file.append(static_cast<char>(image.width() & 0xFF));
    file.append(static_cast<char>(image.height() & 0xFF));
    file.append('\0');  // colours
    file.append('\0');  // reserved
    // A cursor keeps its hotspot in the two fields where an icon has planes and bit depth.
    file += cursor ? Le16(hotspot.x()) + Le16(hotspot.y()) : Le16(1) + Le16(32);
    // The picture starts at 22, after the 6-byte header and the one 16-byte directory entry.
    file += Le32(static_cast<uint32_t>(data.size())) + Le32(22) + data;
    return file;
}

QByteArray AniFile(const AniSpec& fixture) {
    const uint32_t steps = fixture.sequence.empty()
                               ? static_cast<uint32_t>(fixture.icons.size())
                               : static_cast<uint32_t>(fixture.sequence.size());
    // Flag 1 says that the frames are icon files, and 2 that a sequence chunk follows.
    const uint32_t flags = 1 | (fixture.sequence.empty() ? 0 : 2);
    const QByteArray header = Le32(36) + Le32(static_cast<uint32_t>(fixture.icons.size())) +
                              Le32(steps) + Le32(0) + Le32(0) + Le32(0) + Le32(0) +
                              Le32(fixture.displayRate) + Le32(flags);
    QByteArray body = "ACON" + RiffChunk("anih", header);
    if (!fixture.rates.empty()) {
        QByteArray rates;
        for (uint32_t r : fixture.rates) rates += Le32(r);
        body += RiffChunk("rate", rates);
    }
    if (!fixture.sequence.empty()) {
        QByteArray sequence;
        for (uint32_t s : fixture.sequence) sequence += Le32(s);
        body += RiffChunk("seq ", sequence);
    }
    QByteArray frames = "fram";
    for (const QByteArray& icon : fixture.icons) frames += RiffChunk("icon", icon);
    body += RiffChunk("LIST", frames);
    // The RIFF size counts the form type that opens the body, but not the 8 bytes before it.
    return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

QImage SolidImage(int side, QRgb colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QByteArray RedCursor() {
    return IconFile(SolidImage(32, qRgb(200, 0, 0)), QPoint(3, 5), true, IconPayload::Dib);
}

QByteArray BlueCursor() {
    return IconFile(SolidImage(32, qRgb(0, 0, 220)), QPoint(31, 0), true, IconPayload::Dib);
}

}  // namespace velmora::test

#pragma once
// Builds small animated cursor files for tests: frames drawn with QImage, stored as CUR (or
// ICO) images with 32-bit DIB or PNG payloads inside a RIFF "ACON" file.
#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace velmora::test {

QByteArray Le32(uint32_t value);
QByteArray Le16(uint16_t value);
// One RIFF chunk, padded to an even length.
QByteArray RiffChunk(const char* id, const QByteArray& body);

enum class IconPayload { Dib, Png };
// An ICO (hotspot ignored) or CUR file holding `image`.
QByteArray IconFile(const QImage& image, QPoint hotspot, bool cursor, IconPayload payload);

struct AniSpec {
    std::vector<QByteArray> icons{};   // each an ICO or CUR file
    std::vector<uint32_t> rates{};     // jiffies per step; empty: no "rate" chunk
    std::vector<uint32_t> sequence{};  // frame per step; empty: no "seq " chunk
    uint32_t displayRate = 6;
};
QByteArray AniFile(const AniSpec& fixture);

// A solid square of `colour`, `side` pixels wide.
QImage SolidImage(int side, QRgb colour);

// Two 32 x 32 cursors (ICO DIB payloads): red with its hotspot at (3, 5), blue at (31, 0).
QByteArray RedCursor();
QByteArray BlueCursor();

}  // namespace velmora::test

#include "imaging/ansi.h"

#include <array>

namespace velmora {
namespace {

// Code points of bytes 0x80-0x9F; the undefined ones keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t CodePointOfByte(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : char16_t(byte);
}

// The byte for a code unit, or none (-1).
int ByteOfCodePoint(char16_t unit) {
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) return int(0x80 + i);
    }
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
    return -1;
}

}  // namespace

QString DecodeAnsi(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text[i] = QChar(CodePointOfByte(static_cast<unsigned char>(bytes[i])));
    }
    return text;
}

QByteArray EncodeAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A character outside the basic plane is one "?", not two.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        const int byte = ByteOfCodePoint(unit.unicode());
        bytes.append(byte < 0 ? '?' : char(byte));
    }
    return bytes;
}

}  // namespace velmora

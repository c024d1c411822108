#pragma once
// Windows-1252, the 8-bit code page of the program's texts. Bytes 0x80-0x9F hold typographic
// characters (0x80 is the euro sign); the five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the C1 code points of the same value, so every byte
// sequence round-trips. All other bytes are Latin-1.
#include <QByteArray>
#include <QString>

namespace velmora {

// Every byte becomes one character; a NUL byte becomes U+0000 (callers pass the text before
// its terminator).
QString DecodeAnsi(const QByteArray& bytes);

// Every character becomes one byte; a character the code page cannot hold becomes "?".
QByteArray EncodeAnsi(const QString& text);

}  // namespace velmora

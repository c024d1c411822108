#pragma once
// Little-endian writers for the binary files the pack maker and the art generator make: the
// pack labels (BMP), the click sound and the cursor (RIFF).
#include <QByteArray>
#include <QtEndian>

#include <cstdint>

namespace velmora {

inline void PutU32(QByteArray& out, uint32_t v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

inline void PutU16(QByteArray& out, uint16_t v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

}  // namespace velmora

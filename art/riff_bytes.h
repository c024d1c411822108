#pragma once
// Little-endian writers for the binary files the art makes: the click sound and the cursor
// (RIFF files, hence PutChunk) and the pack labels (BMP).
#include <QByteArray>
#include <QtEndian>

#include <cstdint>

namespace velmora::art {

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

// A chunk: four-letter id, size, body, padded to an even size.
inline void PutChunk(QByteArray& out, const char id[4], const QByteArray& body) {
    out.append(id, 4);
    PutU32(out, static_cast<uint32_t>(body.size()));
    out.append(body);
    if (body.size() % 2) out.append('\0');
}

}  // namespace velmora::art

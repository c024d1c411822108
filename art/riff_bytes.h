#pragma once
// RIFF chunks for the binary files the art makes: the click sound and the cursor.
#include <QByteArray>

#include <cstdint>

#include "platform/little_endian.h"

namespace velmora::art {

// A chunk: four-letter id, size, body, padded to an even size.
inline void PutChunk(QByteArray& out, const char id[4], const QByteArray& body) {
    out.append(id, 4);
    platform::AppendLe32(out, static_cast<uint32_t>(body.size()));
    out.append(body);
    if (body.size() % 2) out.append('\0');
}

}  // namespace velmora::art

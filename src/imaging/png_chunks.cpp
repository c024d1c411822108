/*
 * Hops from chunk head to chunk head by seeking, weighing each claimed length against the bytes
 * left without reading any chunk data.
 */
#include "imaging/png_chunks.h"

#include <QtEndian>

#include <cstring>

namespace velmora {

namespace {
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 kSignatureBytes = 8;
constexpr qint64 kChunkHeadBytes = 8;  // length and type
constexpr qint64 kCheckBytes = 4;
}  // namespace

bool PngChunksFitDevice(QIODevice& device) {
    char head[kChunkHeadBytes];
    // Peeking leaves the position alone, so this return needs no seek back.
    if (device.peek(head, kSignatureBytes) != kSignatureBytes ||
        std::memcmp(head, kSignature, kSignatureBytes) != 0) {
        return true;
    }
    const qint64 start = device.pos();
    const qint64 size = device.size() - start;
    bool fit = true;
    for (qint64 at = kSignatureBytes; at + kChunkHeadBytes <= size;) {
        if (!device.seek(start + at) || device.read(head, kChunkHeadBytes) != kChunkHeadBytes) {
            break;
        }
        const qint64 length = qFromBigEndian<quint32>(head);
        // The check value is not counted: with size 100 and at 33, a length of 59 passes and 60
        // fails.
        if (length > size - at - kChunkHeadBytes) {
            fit = false;
            break;
        }
        // Tested after the length, so the end chunk's own claim is checked too.
        if (std::memcmp(head + 4, "IEND", 4) == 0) break;
        at += kChunkHeadBytes + length + kCheckBytes;
    }
    device.seek(start);
    return fit;
}

}  // namespace velmora

#pragma once
// A PNG is a row of chunks, each a length, a type, the data and a check value. The PNG
// decoder sets aside (and clears) room for a chunk's whole claimed length before it reads the
// chunk, so a file of a few hundred bytes could make it take gigabytes. The chunk lengths are
// therefore checked against the bytes there are before a PNG is decoded.
#include <QIODevice>

namespace velmora {

// False when the device, from its current position, holds a PNG one of whose chunks, up to
// the end chunk, claims more data than the device holds after that chunk's length and type.
// True for anything else: other formats, and a PNG cut short between chunks, whose decode
// fails without taking more than its bytes. The device is read from its current position and
// left there.
bool PngChunksFitDevice(QIODevice& device);

}  // namespace velmora

/*
 * Builds integers byte by byte, so host byte order and alignment do not matter.
 */
#pragma once
// Little-endian fields of zip records.
#include <cstdint>

namespace velmora {

inline uint16_t ReadLe16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t ReadLe32(const unsigned char* p) {
    // Widened before shifting: p[3] of 0x80 or more, shifted by 24, would not fit int.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace velmora

#pragma once
// The row steps of decoding an 8-bit RGB or RGBA PNG: undoing a row's filter, and turning the
// row's pixels into the 32-bit words of the picture. Written with SSE2, so they exist only
// where SSE2 does (every x86-64 processor); elsewhere PngRowsAvailable() is false and every PNG
// goes through Qt's reader.
#include <cstddef>
#include <cstdint>

namespace velmora {

#if defined(__SSE2__)
inline constexpr bool PngRowsAvailable() {
    return true;
}
#else
inline constexpr bool PngRowsAvailable() {
    return false;
}
#endif

// Undoes the filter of one row of `bytes` bytes whose pixels are `pixelBytes` bytes, 3 or 4:
// `filtered` is the row as stored after its filter byte, `previous` the row above as already
// unfiltered (zeros for the first row), `row` receives the result and must not overlap either.
// False for a filter type other than the five PNG defines.
bool UnfilterPngRow(uint8_t filterType, const uint8_t* filtered, const uint8_t* previous,
                    uint8_t* row, size_t bytes, int pixelBytes);

// RGBA bytes to premultiplied ARGB words (QImage::Format_ARGB32_Premultiplied), rounded as
// Qt's qPremultiply rounds: each colour becomes colour * alpha / 255 to the nearest.
void PremultiplyRgbaRow(const uint8_t* rgba, uint32_t* argb, int pixels);

// RGB bytes to opaque RGB words (QImage::Format_RGB32, the unused byte 0xff).
void ExpandRgbRow(const uint8_t* rgb, uint32_t* argb, int pixels);

}  // namespace velmora

#include "imaging/png_rows.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstring>

namespace velmora {
namespace {

// One pixel of 3 or 4 bytes in the low bytes of a register, and back; never touching a byte
// beyond the pixel. The size is a constant, so the copies are plain moves.
template <int PixelBytes>
__m128i LoadPixel(const uint8_t* at) {
    int32_t value = 0;
    std::memcpy(&value, at, PixelBytes);
    return _mm_cvtsi32_si128(value);
}

template <int PixelBytes>
void StorePixel(uint8_t* at, __m128i pixel) {
    const int32_t value = _mm_cvtsi128_si32(pixel);
    std::memcpy(at, &value, PixelBytes);
}

// A pixel widened to 16 bits a byte, and narrowed back.
__m128i Widen(__m128i pixel) {
    return _mm_unpacklo_epi8(pixel, _mm_setzero_si128());
}
__m128i Narrow(__m128i wide) {
    return _mm_packus_epi16(wide, wide);
}

__m128i Abs16(__m128i value) {
    return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

// Bit by bit: whereSet where the mask is set, otherwise where it is clear.
__m128i Choose(__m128i mask, __m128i whereSet, __m128i otherwise) {
    return _mm_or_si128(_mm_and_si128(mask, whereSet), _mm_andnot_si128(mask, otherwise));
}

template <int PixelBytes>
void UnfilterSub(const uint8_t* filtered, uint8_t* row, size_t bytes) {
    __m128i left = _mm_setzero_si128();
    for (size_t i = 0; i < bytes; i += PixelBytes) {
        left = _mm_add_epi8(left, LoadPixel<PixelBytes>(filtered + i));
        StorePixel<PixelBytes>(row + i, left);
    }
}

void UnfilterUp(const uint8_t* filtered, const uint8_t* previous, uint8_t* row, size_t bytes) {
    size_t i = 0;
    for (; i + 16 <= bytes; i += 16) {
        const __m128i sum =
            _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(filtered + i)),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(previous + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), sum);
    }
    for (; i < bytes; ++i) row[i] = static_cast<uint8_t>(filtered[i] + previous[i]);
}

// The average of left and above rounded down: _mm_avg_epu8 rounds up, so the odd case's
// extra one is taken off again.
template <int PixelBytes>
void UnfilterAverage(const uint8_t* filtered, const uint8_t* previous, uint8_t* row, size_t bytes) {
    const __m128i one = _mm_set1_epi8(1);
    __m128i left = _mm_setzero_si128();
    for (size_t i = 0; i < bytes; i += PixelBytes) {
        const __m128i above = LoadPixel<PixelBytes>(previous + i);
        const __m128i roundedUp = _mm_avg_epu8(left, above);
        const __m128i average =
            _mm_sub_epi8(roundedUp, _mm_and_si128(_mm_xor_si128(left, above), one));
        left = _mm_add_epi8(average, LoadPixel<PixelBytes>(filtered + i));
        StorePixel<PixelBytes>(row + i, left);
    }
}

// The Paeth predictor of left a, above b and upper left c: whichever is nearest to a + b - c,
// a first, then b, on a tie. With p = a + b - c the distances are |b - c|, |a - c| and
// |a + b - 2c|. Only the choice depends on the pixel just decoded, so the three candidate
// sums are formed beside it.
template <int PixelBytes>
void UnfilterPaeth(const uint8_t* filtered, const uint8_t* previous, uint8_t* row, size_t bytes) {
    const __m128i lowByte = _mm_set1_epi16(0xff);
    __m128i a = _mm_setzero_si128();
    __m128i c = _mm_setzero_si128();
    for (size_t i = 0; i < bytes; i += PixelBytes) {
        const __m128i b = Widen(LoadPixel<PixelBytes>(previous + i));
        const __m128i x = Widen(LoadPixel<PixelBytes>(filtered + i));
        const __m128i bMinusC = _mm_sub_epi16(b, c);
        const __m128i distanceA = Abs16(bMinusC);
        const __m128i withA = _mm_and_si128(_mm_add_epi16(x, a), lowByte);
        const __m128i withB = _mm_and_si128(_mm_add_epi16(x, b), lowByte);
        const __m128i withC = _mm_and_si128(_mm_add_epi16(x, c), lowByte);
        const __m128i aMinusC = _mm_sub_epi16(a, c);
        const __m128i distanceB = Abs16(aMinusC);
        const __m128i distanceC = Abs16(_mm_add_epi16(aMinusC, bMinusC));
        const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(distanceA, distanceB),
                                          _mm_cmpgt_epi16(distanceA, distanceC));
        const __m128i withBOrC = Choose(_mm_cmpgt_epi16(distanceB, distanceC), withC, withB);
        a = Choose(notA, withBOrC, withA);
        StorePixel<PixelBytes>(row + i, Narrow(a));
        c = b;
    }
}

// Four RGBA pixels (widened, two per register half) to premultiplied BGRA: each colour times
// alpha, t, becomes (t + (t >> 8) + 0x80) >> 8, Qt's rounding; the alpha byte is multiplied by
// 255, which that rounding gives back unchanged. No sum leaves 16 bits: 255 * 255 + 254 + 128.
__m128i PremultiplyWide(__m128i rgba) {
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i bgra = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba, _MM_SHUFFLE(3, 0, 1, 2)),
                                             _MM_SHUFFLE(3, 0, 1, 2));
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba, _MM_SHUFFLE(3, 3, 3, 3)),
                                              _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i factor = Choose(alphaLanes, _mm_set1_epi16(255), alpha);
    const __m128i product = _mm_mullo_epi16(bgra, factor);
    const __m128i rounded =
        _mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(rounded, 8);
}

void PremultiplyFour(const uint8_t* rgba, uint32_t* argb) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba));
    const __m128i low = PremultiplyWide(_mm_unpacklo_epi8(pixels, zero));
    const __m128i high = PremultiplyWide(_mm_unpackhi_epi8(pixels, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(argb), _mm_packus_epi16(low, high));
}

template <int PixelBytes>
bool Unfilter(uint8_t filterType, const uint8_t* filtered, const uint8_t* previous, uint8_t* row,
              size_t bytes) {
    switch (filterType) {
        case 0:
            std::memcpy(row, filtered, bytes);
            return true;
        case 1:
            UnfilterSub<PixelBytes>(filtered, row, bytes);
            return true;
        case 2:
            UnfilterUp(filtered, previous, row, bytes);
            return true;
        case 3:
            UnfilterAverage<PixelBytes>(filtered, previous, row, bytes);
            return true;
        case 4:
            UnfilterPaeth<PixelBytes>(filtered, previous, row, bytes);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool UnfilterPngRow(uint8_t filterType, const uint8_t* filtered, const uint8_t* previous,
                    uint8_t* row, size_t bytes, int pixelBytes) {
    return pixelBytes == 4 ? Unfilter<4>(filterType, filtered, previous, row, bytes)
                           : Unfilter<3>(filterType, filtered, previous, row, bytes);
}

void PremultiplyRgbaRow(const uint8_t* rgba, uint32_t* argb, int pixels) {
    int x = 0;
    for (; x + 4 <= pixels; x += 4) PremultiplyFour(rgba + 4 * x, argb + x);
    if (x == pixels) return;
    // The last one to three pixels go through a padded copy.
    uint8_t tail[16] = {};
    uint32_t tailOut[4];
    const int left = pixels - x;
    std::memcpy(tail, rgba + 4 * x, 4 * static_cast<size_t>(left));
    PremultiplyFour(tail, tailOut);
    std::memcpy(argb + x, tailOut, 4 * static_cast<size_t>(left));
}

void ExpandRgbRow(const uint8_t* rgb, uint32_t* argb, int pixels) {
    for (int x = 0; x < pixels; ++x, rgb += 3) {
        argb[x] = 0xff000000u | uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
    }
}

}  // namespace velmora

#endif

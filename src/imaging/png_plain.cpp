#include "imaging/png_plain.h"

#include <QByteArray>
#include <QtEndian>

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

#include "imaging/image.h"
#include "imaging/png_rows.h"

namespace velmora {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kSignatureBytes = 8;
constexpr qsizetype kChunkFrameBytes = 12;  // length, type and check value around the data
constexpr uint32_t kMaxChunkLength = 0x7fffffff;
constexpr qsizetype kHeaderLength = 13;
constexpr qsizetype kPhysicalSizeLength = 9;
constexpr uint8_t kColourRgb = 2;
constexpr uint8_t kColourRgba = 6;
constexpr uint8_t kUnitUnknown = 0;
constexpr uint8_t kUnitMetre = 1;

struct Chunk {
    QByteArrayView type;
    QByteArrayView data;
    qsizetype next = 0;  // where the chunk after it starts
};

uint32_t BigEndian32(const char* at) {
    return qFromBigEndian<quint32>(at);
}

// The chunk starting at `at`, or nothing when it does not fit the bytes or its check value
// (over type and data) does not match.
std::optional<Chunk> ChunkAt(QByteArrayView bytes, qsizetype at) {
    if (bytes.size() - at < kChunkFrameBytes) return std::nullopt;
    const uint32_t length = BigEndian32(bytes.data() + at);
    if (length > kMaxChunkLength || length > bytes.size() - at - kChunkFrameBytes) {
        return std::nullopt;
    }
    const char* type = bytes.data() + at + 4;
    const uint32_t check = BigEndian32(type + 4 + length);
    if (libdeflate_crc32(0, type, 4 + size_t{length}) != check) return std::nullopt;
    return Chunk{QByteArrayView(type, 4), QByteArrayView(type + 4, length),
                 at + kChunkFrameBytes + length};
}

// IHDR: 8-bit RGB or RGBA, compression and filter method 0, not interlaced.
bool ReadHeader(const Chunk& chunk, PlainPng& png) {
    if (chunk.type != "IHDR" || chunk.data.size() != kHeaderLength) return false;
    const char* data = chunk.data.data();
    const uint32_t width = BigEndian32(data);
    const uint32_t height = BigEndian32(data + 4);
    const auto depth = static_cast<uint8_t>(data[8]);
    const auto colour = static_cast<uint8_t>(data[9]);
    if (width == 0 || height == 0 || width > kMaxDecodeSide || height > kMaxDecodeSide) {
        return false;
    }
    if (depth != 8 || (colour != kColourRgb && colour != kColourRgba)) return false;
    if (data[10] != 0 || data[11] != 0 || data[12] != 0) return false;
    png.size = QSize(static_cast<int>(width), static_cast<int>(height));
    png.alpha = colour == kColourRgba;
    return true;
}

// pHYs: the pixels per metre as Qt's reader keeps them; in no unit, nothing.
bool ReadPhysicalSize(const Chunk& chunk, PlainPng& png) {
    if (chunk.data.size() != kPhysicalSizeLength) return false;
    const char* data = chunk.data.data();
    const uint32_t x = BigEndian32(data);
    const uint32_t y = BigEndian32(data + 4);
    const auto unit = static_cast<uint8_t>(data[8]);
    constexpr uint32_t kMaxInt = std::numeric_limits<int>::max();
    if (unit == kUnitUnknown) return true;
    if (unit != kUnitMetre || x > kMaxInt || y > kMaxInt) return false;
    png.dotsPerMeterX = static_cast<int>(x);
    png.dotsPerMeterY = static_cast<int>(y);
    return true;
}

struct FreeInflater {
    void operator()(libdeflate_decompressor* inflater) const {
        libdeflate_free_decompressor(inflater);
    }
};

// The zlib stream of all IDAT data, inflated to exactly `outBytes` bytes with every input byte
// used: a stream that ends early, runs on, or fails its checksum gives false. Never writes past
// `outBytes`.
bool InflateImageData(const std::vector<QByteArrayView>& parts, uint8_t* out, size_t outBytes) {
    QByteArray joined;
    QByteArrayView input = parts.front();
    if (parts.size() > 1) {
        qsizetype total = 0;
        for (const QByteArrayView part : parts) total += part.size();
        joined.reserve(total);
        for (const QByteArrayView part : parts) joined.append(part);
        input = joined;
    }
    const std::unique_ptr<libdeflate_decompressor, FreeInflater> inflater(
        libdeflate_alloc_decompressor());
    if (!inflater) return false;
    size_t read = 0;
    size_t written = 0;
    const libdeflate_result result = libdeflate_zlib_decompress_ex(
        inflater.get(), input.data(), static_cast<size_t>(input.size()), out, outBytes, &read,
        &written);
    return result == LIBDEFLATE_SUCCESS && read == static_cast<size_t>(input.size()) &&
           written == outBytes;
}

struct FreeBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};

}  // namespace

std::optional<PlainPng> ReadPlainPng(QByteArrayView bytes) {
    if (!PngRowsAvailable()) return std::nullopt;
    if (bytes.size() < kSignatureBytes || bytes.first(kSignatureBytes) != kSignature) {
        return std::nullopt;
    }
    PlainPng png;
    std::optional<Chunk> chunk = ChunkAt(bytes, kSignatureBytes);
    if (!chunk || !ReadHeader(*chunk, png)) return std::nullopt;
    bool physicalSizeSeen = false;
    while ((chunk = ChunkAt(bytes, chunk->next))) {
        if (chunk->type == "IDAT") {
            png.imageData.push_back(chunk->data);
        } else if (!png.imageData.empty()) {
            // The image data is one run of IDAT chunks, and the end comes right after it.
            if (chunk->type != "IEND" || !chunk->data.isEmpty()) return std::nullopt;
            return png;
        } else if (chunk->type == "pHYs" && !physicalSizeSeen) {
            if (!ReadPhysicalSize(*chunk, png)) return std::nullopt;
            physicalSizeSeen = true;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QImage DecodePlainPng(const PlainPng& png) {
#if defined(__SSE2__)
    const int width = png.size.width();
    const int height = png.size.height();
    const int pixelBytes = png.alpha ? 4 : 3;
    const size_t rowBytes = size_t(width) * pixelBytes;
    const size_t filteredBytes = (rowBytes + 1) * height;  // each row after its filter byte
    const size_t lineBytes = size_t(width) * 4;
    const size_t totalBytes = std::max(filteredBytes, lineBytes * height);
    // The image data is inflated into the end of the picture's own memory. Filtered row y is
    // read before row y of the picture is written, and that written row ends before filtered
    // row y + 1 begins, (y + 1) * lineBytes <= start + (y + 1) * (rowBytes + 1) with start =
    // totalBytes - filteredBytes; so no row is overwritten before it is read.
    std::unique_ptr<uint8_t, FreeBytes> memory(static_cast<uint8_t*>(std::malloc(totalBytes)));
    if (!memory) return {};
    uint8_t* const filteredStart = memory.get() + (totalBytes - filteredBytes);
    if (!InflateImageData(png.imageData, filteredStart, filteredBytes)) return {};
    // The row above as unfiltered (zeros above the first row), and the row being unfiltered.
    std::vector<uint8_t> rows(2 * rowBytes, 0);
    uint8_t* above = rows.data();
    uint8_t* current = rows.data() + rowBytes;
    for (int y = 0; y < height; ++y) {
        const uint8_t* filtered = filteredStart + size_t(y) * (rowBytes + 1);
        if (!UnfilterPngRow(filtered[0], filtered + 1, above, current, rowBytes, pixelBytes)) {
            return {};
        }
        auto* line = reinterpret_cast<uint32_t*>(memory.get() + size_t(y) * lineBytes);
        if (png.alpha) {
            PremultiplyRgbaRow(current, line, width);
        } else {
            ExpandRgbRow(current, line, width);
        }
        std::swap(above, current);
    }
    uint8_t* const bits = memory.release();
    QImage picture(
        bits, width, height, static_cast<qsizetype>(lineBytes),
        png.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32,
        [](void* held) { std::free(held); }, bits);
    if (picture.isNull()) {
        std::free(bits);
        return {};
    }
    // As Qt's reader: a resolution of 0 keeps the picture's default one.
    if (png.dotsPerMeterX > 0) picture.setDotsPerMeterX(png.dotsPerMeterX);
    if (png.dotsPerMeterY > 0) picture.setDotsPerMeterY(png.dotsPerMeterY);
    return picture;
#else
    (void)png;
    return {};
#endif
}

}  // namespace velmora

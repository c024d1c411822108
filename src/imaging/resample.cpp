#include "imaging/resample.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace velmora {

namespace {

// A reduction by more than this is first box-shrunk by a whole factor, leaving a reduction of
// at least this much to the filter.
constexpr int kFilterReductionAtLeast = 2;

QImage InDrawingFormat(const QImage& picture) {
    const QImage::Format format = picture.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) {
        return picture;
    }
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

// Qt's smooth scaling averages every source pixel that falls in a target pixel when it reduces:
// by a whole factor that is an exact box average.
QImage BoxShrunk(const QImage& picture, const QSize& size) {
    const int factor = std::min(picture.width() / size.width(), picture.height() / size.height()) /
                       kFilterReductionAtLeast;
    if (factor < 2) return picture;
    return picture.scaled(picture.width() / factor, picture.height() / factor,
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct ContextDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

// The Lanczos filter over 32-bit pixels from one block of pixels into another; AV_PIX_FMT_RGB32
// is the same native-endian 0xAARRGGBB word as Qt's formats. False when the library refuses.
bool Filter(const uint8_t* from, int fromStride, const QSize& fromSize, uint8_t* to, int toStride,
            const QSize& toSize) {
    const int flags = SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;
    const std::unique_ptr<SwsContext, ContextDeleter> context(
        sws_getContext(fromSize.width(), fromSize.height(), AV_PIX_FMT_RGB32, toSize.width(),
                       toSize.height(), AV_PIX_FMT_RGB32, flags, nullptr, nullptr, nullptr));
    if (!context) return false;
    const uint8_t* const fromPlanes[1] = {from};
    uint8_t* const toPlanes[1] = {to};
    return sws_scale(context.get(), fromPlanes, &fromStride, 0, fromSize.height(), toPlanes,
                     &toStride) == toSize.height();
}

// How many bands a pass of that many rows or columns is shared out in, one per thread.
int BandCount(int lines) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(lines / 64, 1, std::min(threads, 8));
}

// Runs the band function for bands 0 .. count-1 on threads of their own; true when all did.
bool ForEachBand(int count, const std::function<bool(int)>& band) {
    std::vector<char> done(static_cast<size_t>(count), 0);
    {
        std::vector<std::jthread> threads;
        for (int i = 1; i < count; ++i) {
            threads.emplace_back([&, i] { done[static_cast<size_t>(i)] = band(i); });
        }
        done[0] = band(0);
    }
    return std::all_of(done.begin(), done.end(), [](char ok) { return ok != 0; });
}

// Filters the width only: each row keeps its pixels' rows, so the rows are shared out in bands,
// every band on its own thread. Null when the library refuses the sizes.
QImage FilteredAcross(const QImage& source, int width) {
    QImage across(width, source.height(), source.format());
    if (across.isNull()) return {};
    // Taken before the threads start: asking a QImage for writable pixels is not thread-safe.
    const uint8_t* const sourceBits = source.constBits();
    uint8_t* const acrossBits = across.bits();
    const int sourceStride = static_cast<int>(source.bytesPerLine());
    const int acrossStride = static_cast<int>(across.bytesPerLine());
    const int bands = BandCount(source.height());
    const bool done = ForEachBand(bands, [&](int band) {
        const int top = source.height() * band / bands;
        const int rows = source.height() * (band + 1) / bands - top;
        return Filter(sourceBits + static_cast<size_t>(top) * sourceStride, sourceStride,
                      QSize(source.width(), rows),
                      acrossBits + static_cast<size_t>(top) * acrossStride, acrossStride,
                      QSize(width, rows));
    });
    return done ? across : QImage();
}

// Filters the height only, in bands of columns. Null when the library refuses the sizes.
QImage FilteredDown(const QImage& source, int height) {
    QImage result(source.width(), height, source.format());
    if (result.isNull()) return {};
    const uint8_t* const sourceBits = source.constBits();
    uint8_t* const resultBits = result.bits();
    const int sourceStride = static_cast<int>(source.bytesPerLine());
    const int resultStride = static_cast<int>(result.bytesPerLine());
    const int bands = BandCount(source.width());
    const bool done = ForEachBand(bands, [&](int band) {
        const int left = source.width() * band / bands;
        const int columns = source.width() * (band + 1) / bands - left;
        const size_t offset = static_cast<size_t>(left) * sizeof(QRgb);
        return Filter(sourceBits + offset, sourceStride, QSize(columns, source.height()),
                      resultBits + offset, resultStride, QSize(columns, height));
    });
    return done ? result : QImage();
}

// The width pass, then the height pass; the one difference from a single pass is that the width
// pass is kept at 8 bits. A side that keeps its length is not filtered: the library would copy
// it whole, reading past a band of columns. Null when the library refuses the sizes.
QImage LanczosResampled(const QImage& source, const QSize& size) {
    const QImage across =
        source.width() == size.width() ? source : FilteredAcross(source, size.width());
    if (across.isNull() || across.height() == size.height()) return across;
    return FilteredDown(across, size.height());
}

// The filter's negative lobes can ring a colour above its alpha, which a premultiplied pixel
// must never hold; an opaque picture's alpha stays at its full value.
void KeepPixelsValid(QImage& picture) {
    const bool premultiplied = picture.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            if (!premultiplied) {
                line[x] = pixel | 0xff000000u;
                continue;
            }
            const int alpha = qAlpha(pixel);
            line[x] = qRgba(std::min(qRed(pixel), alpha), std::min(qGreen(pixel), alpha),
                            std::min(qBlue(pixel), alpha), alpha);
        }
    }
}

}  // namespace

QImage ResamplePicture(const QImage& picture, const QSize& size) {
    if (picture.isNull() || size.isEmpty()) return {};
    const QImage source = BoxShrunk(InDrawingFormat(picture), size);
    if (source.size() == size) return source;
    QImage result = LanczosResampled(source, size);
    // Sizes the library refuses (a side of one pixel) are scaled by Qt instead.
    if (result.isNull()) {
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    KeepPixelsValid(result);
    return result;
}

}  // namespace velmora

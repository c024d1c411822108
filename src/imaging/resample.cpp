#include "imaging/resample.h"

#include <algorithm>
#include <memory>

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

// The Lanczos filter over the 32-bit pixels; AV_PIX_FMT_RGB32 is the same native-endian
// 0xAARRGGBB word as Qt's formats. Null when the library refuses the sizes.
QImage LanczosResampled(const QImage& source, const QSize& size) {
    const int flags = SWS_LANCZOS | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;
    const std::unique_ptr<SwsContext, ContextDeleter> context(
        sws_getContext(source.width(), source.height(), AV_PIX_FMT_RGB32, size.width(),
                       size.height(), AV_PIX_FMT_RGB32, flags, nullptr, nullptr, nullptr));
    if (!context) return {};
    QImage result(size, source.format());
    if (result.isNull()) return {};
    const uint8_t* const sourcePlanes[1] = {source.constBits()};
    const int sourceStrides[1] = {static_cast<int>(source.bytesPerLine())};
    uint8_t* const resultPlanes[1] = {result.bits()};
    const int resultStrides[1] = {static_cast<int>(result.bytesPerLine())};
    const int rows = sws_scale(context.get(), sourcePlanes, sourceStrides, 0, source.height(),
                               resultPlanes, resultStrides);
    return rows == size.height() ? result : QImage();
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

// Feeds arbitrary bytes to the picture decoder. Besides crashes and sanitizer findings, it
// checks what the decoder promises: a picture within the size limits, in a drawing format, or a
// failure that says why in one line.
#include "imaging/image.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoders' warnings about broken input would drown the fuzzer's own output.
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)previous;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const velmora::Image image = velmora::DecodeImageBytes(bytes);
    if (!image.HasPicture()) {
        const bool told = image.Failure() && !image.Failure()->text.isEmpty() &&
                          !image.Failure()->text.contains('\n');
        if (!told) std::abort();
        return 0;
    }
    const QImage& picture = image.Picture();
    const bool withinLimits =
        picture.width() <= velmora::kMaxDecodeSide && picture.height() <= velmora::kMaxDecodeSide &&
        int64_t{picture.width()} * picture.height() <= velmora::kMaxDecodePixels;
    const bool drawingFormat = picture.format() == QImage::Format_RGB32 ||
                               picture.format() == QImage::Format_ARGB32_Premultiplied;
    if (!withinLimits || !drawingFormat) std::abort();
    return 0;
}

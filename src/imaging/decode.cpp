// Decoding by content. The reader is asked for the picture's size first, so a header that
// claims an oversized picture is refused before any pixel memory is allocated.
#include "imaging/image.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>

#include <algorithm>
#include <limits>

#include "imaging/jpeg_failure.h"
#include "imaging/png_chunks.h"
#include "imaging/png_plain.h"
#include "platform/regular_file.h"

namespace velmora {
namespace {

// Picture files up to this size are read whole before decoding: every skin picture, frame and
// thumbnail, and most photos.
constexpr qint64 kWholeReadBytes = 16 * 1024 * 1024;

// Qt refuses by default to allocate more than 256 MB for one decoded picture. Photos of up
// to kMaxDecodePixels must open, and decoders of 16-bit-per-channel pictures allocate eight
// bytes a pixel, so the limit is raised to that once per process.
constexpr int kAllocationLimitMb = static_cast<int>(kMaxDecodePixels * 8 / (1024 * 1024)) + 1;

void RaiseAllocationLimitOnce() {
    static const bool raised = [] {
        QImageReader::setAllocationLimit(kAllocationLimitMb);
        return true;
    }();
    (void)raised;
}

// The formats the program opens. Qt's other readers (TGA, WBMP, MNG, ...) are left out: some
// of them accept almost any bytes, so a damaged file would open as noise instead of failing.
bool IsAcceptedFormat(const QByteArray& format) {
    static const QList<QByteArray> accepted = {"jpeg", "png", "bmp", "tiff", "gif", "webp"};
    return accepted.contains(format.toLower());
}

// In-memory pixel formats: opaque pictures are kept as RGB32 and pictures with transparency
// as ARGB32_Premultiplied, the two formats QPainter draws fastest. Decoders already give
// RGB32 for colour JPEG, so the common photo needs no conversion.
void ConvertToDrawingFormat(QImage& picture) {
    const QImage::Format format = picture.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) return;
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
}

// Pictures are drawn as sRGB, so one with an embedded colour profile (a camera's wide-gamut
// photo) is converted to sRGB first; without the conversion its colours look dull.
void ConvertToSrgb(QImage& picture) {
    const QColorSpace space = picture.colorSpace();
    if (!space.isValid() || space == QColorSpace(QColorSpace::SRgb)) return;
    picture.convertToColorSpace(QColorSpace::SRgb);
}

// The picture's size as its header claims it, invalid when the reader cannot tell. A BMP stored
// top down claims a negative height; its picture is as tall as the height's magnitude.
QSize ClaimedSize(QImageReader& reader) {
    const QSize claimed = reader.size();
    if (claimed.width() > 0 && claimed.height() < 0 &&
        claimed.height() != std::numeric_limits<int>::min() && reader.format().toLower() == "bmp") {
        return {claimed.width(), -claimed.height()};
    }
    return claimed;
}

QSize Upright(const QSize& stored, const QImageReader& reader) {
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
               ? stored.transposed()
               : stored;
}

// How a reduced decode goes when the filter accepts none of the reduced sizes.
enum class WhenNoneReduced { DecodeInFull, DecodeNothing };

// Asks a JPEG reader for the smallest of libjpeg's own reduced scales that the filter accepts.
// The size asked for is what libjpeg gives at that scale, so when the sides divide evenly the
// reader does not resample; otherwise it decodes a little larger and smooths down to it. False
// for a JPEG whose filter accepts none of them.
bool ChooseReducedScale(QImageReader& reader, const QSize& stored,
                        const ReducedSizeFilter& accept) {
    if (!accept || reader.format().toLower() != "jpeg") return true;
    const QSize full = Upright(stored, reader);
    for (const int denominator : kJpegReducedDenominators) {
        const QSize reduced = JpegReducedSize(stored, denominator);
        if (accept(full, Upright(reduced, reader))) {
            reader.setScaledSize(reduced);
            return true;
        }
    }
    return false;
}

// Why the reader could not decode the picture on the device: a JPEG's in libjpeg's own words,
// which Qt's reader does not pass on, else in the reader's.
PictureFailure DecodeFailure(QIODevice& device, const QByteArray& format,
                             const QImageReader& reader) {
    if (format == "jpeg") {
        if (const std::optional<QString> message = JpegFailureMessage(device)) {
            return PictureFailure::Damaged(*message);
        }
    }
    return PictureFailure::Damaged(reader.errorString());
}

Image DecodeFromDevice(QIODevice* device, const PictureBound& bound,
                       const ReducedSizeFilter& accept,
                       WhenNoneReduced noneReduced = WhenNoneReduced::DecodeInFull) {
    if (device->size() > bound.maxBytes) {
        return Image::Failed(PictureFailure::TooManyBytes(device->size(), bound.maxBytes));
    }
    if (device->size() == 0) return Image::Failed(PictureFailure::Empty());
    if (!PngChunksFitDevice(*device)) {
        return Image::Failed(
            PictureFailure::Damaged("a PNG chunk claims more bytes than the file holds"));
    }
    RaiseAllocationLimitOnce();
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(bound.upright);
    const QByteArray format = reader.canRead() ? reader.format().toLower() : QByteArray();
    if (!IsAcceptedFormat(format)) return Image::Failed(PictureFailure::NotAPicture());
    // A reader that cannot tell the size before decoding is still bounded by the allocation
    // limit, and the decoded size is checked below; only an exact size must be told first.
    const QSize claimed = ClaimedSize(reader);
    if (claimed.isValid() && !WithinPictureBound(claimed, bound)) {
        return Image::Failed(PictureFailure::OutsideBound(claimed, bound));
    }
    if (!claimed.isValid() && bound.exactSize.isValid()) {
        return Image::Failed(DecodeFailure(*device, format, reader));
    }
    if (claimed.isValid() && !ChooseReducedScale(reader, claimed, accept) &&
        noneReduced == WhenNoneReduced::DecodeNothing) {
        return Image();
    }
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        return Image::Failed(DecodeFailure(*device, format, reader));
    }
    if (!WithinPictureBound(picture.size(), bound)) {
        return Image::Failed(PictureFailure::OutsideBound(picture.size(), bound));
    }
    ConvertToSrgb(picture);
    ConvertToDrawingFormat(picture);
    return Image(std::move(picture));
}

Image DecodeFromBytes(const QByteArray& bytes, const PictureBound& bound,
                      const ReducedSizeFilter& accept,
                      WhenNoneReduced noneReduced = WhenNoneReduced::DecodeInFull) {
    // The frame packs' kind of PNG has a faster decoder of its own (png_plain.h), giving the
    // same picture; what it does not take, or does not vouch for, goes to Qt's reader.
    if (const std::optional<PlainPng> png = ReadPlainPng(bytes);
        png && bytes.size() <= bound.maxBytes) {
        if (!WithinPictureBound(png->size, bound)) {
            return Image::Failed(PictureFailure::OutsideBound(png->size, bound));
        }
        QImage picture = DecodePlainPng(*png);
        if (!picture.isNull()) return Image(std::move(picture));
    }
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return Image::Failed(PictureFailure::Damaged({}));
    return DecodeFromDevice(&buffer, bound, accept, noneReduced);
}

Image DecodeFile(const QString& path, const PictureBound& bound, const ReducedSizeFilter& accept,
                 WhenNoneReduced noneReduced = WhenNoneReduced::DecodeInFull) {
    platform::FileRefusal refusal;
    const std::unique_ptr<QFile> file = platform::OpenRegularFile(path, &refusal);
    if (!file) {
        return Image::Failed(
            {refusal.missing ? PictureFailure::Kind::Missing : PictureFailure::Kind::Unreadable,
             refusal.reason});
    }
    if (file->size() > bound.maxBytes) {
        return Image::Failed(PictureFailure::TooManyBytes(file->size(), bound.maxBytes));
    }
    // The reader tries each format on the picture's first bytes, and from a file every try is
    // a seek and a read of its own; so a file of up to kWholeReadBytes is read in one piece
    // and decoded from memory. A larger one is read as the decode needs, so that a header
    // claiming too much is refused before the rest is read.
    if (file->size() <= kWholeReadBytes) {
        const std::optional<QByteArray> bytes =
            platform::ReadOpenedFile(*file, std::min<qint64>(bound.maxBytes, kWholeReadBytes));
        if (!bytes) return Image::Failed({PictureFailure::Kind::Unreadable, "it cannot be read"});
        return DecodeFromBytes(*bytes, bound, accept, noneReduced);
    }
    return DecodeFromDevice(file.get(), bound, accept, noneReduced);
}

}  // namespace

bool WithinPictureBound(const QSize& size, const PictureBound& bound) {
    if (bound.exactSize.isValid()) return size == bound.exactSize;
    if (size.width() <= 0 || size.height() <= 0) return false;
    if (size.width() > bound.maxSide || size.height() > bound.maxSide) return false;
    return int64_t{size.width()} * size.height() <= bound.maxPixels;
}

Image DecodeImageFile(const QString& path, const PictureBound& bound) {
    return DecodeFile(path, bound, {});
}

Image DecodeImageFileReduced(const QString& path, const ReducedSizeFilter& accept) {
    return DecodeFile(path, {}, accept);
}

Image DecodeImageFileIfReduced(const QString& path, const ReducedSizeFilter& accept) {
    return DecodeFile(path, {}, accept, WhenNoneReduced::DecodeNothing);
}

Image DecodeImageBytes(const QByteArray& bytes, const PictureBound& bound) {
    return DecodeFromBytes(bytes, bound, {});
}

}  // namespace velmora

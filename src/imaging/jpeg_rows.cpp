#include "imaging/jpeg_rows.h"

#include <QColorSpace>
#include <QtEndian>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "imaging/jpeg_source.h"
#include "imaging/libjpeg_glue.h"
#include "platform/regular_file.h"

namespace velmora {

namespace {

// The decode reports its rows in runs of at least this many (and at its end).
constexpr int kRowsPerReport = 16;

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr int kIccMarker = JPEG_APP0 + 2;

bool StartsWith(const jpeg_marker_struct& marker, const char* mark, size_t length) {
    return marker.data_length >= length && std::memcmp(marker.data, mark, length) == 0;
}

// The colour space of an embedded profile that leaves the pixels as they are: the program
// converts a picture to sRGB unless its profile is sRGB or cannot be read as one (decode.cpp),
// and so no conversion is needed then either; the picture carries the space as Qt's reader gives
// it. None for any other profile, and for one libjpeg cannot put together from its markers.
std::optional<QColorSpace> SpaceOfProfile(jpeg_decompress_struct& info) {
    JOCTET* profile = nullptr;
    unsigned int length = 0;
    if (!jpeg_read_icc_profile(&info, &profile, &length)) return std::nullopt;
    const QColorSpace space = QColorSpace::fromIccProfile(
        QByteArray(reinterpret_cast<const char*>(profile), static_cast<qsizetype>(length)));
    std::free(profile);
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb)) return std::nullopt;
    return space;
}

// The colour space the picture is decoded in when the saved markers leave its pixels as decoded
// (invalid without a profile): a colour profile that needs no conversion, if any, and an EXIF
// orientation (of the first EXIF block, the one Qt's reader reads) that turns nothing. None when
// they do not.
std::optional<QColorSpace> SpaceKeepingPixels(jpeg_decompress_struct& info) {
    bool exifSeen = false;
    bool profile = false;
    for (const jpeg_marker_struct* marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == kIccMarker && StartsWith(*marker, "ICC_PROFILE", 12)) profile = true;
        if (marker->marker != kExifMarker || exifSeen || !StartsWith(*marker, "Exif\0", 6)) {
            continue;
        }
        exifSeen = true;
        const std::optional<int> orientation =
            ExifOrientation(QByteArrayView(marker->data + 6, marker->data_length - 6));
        if (orientation != 1) return std::nullopt;
    }
    return profile ? SpaceOfProfile(info) : QColorSpace();
}

// The denominator of the smallest scale `accept` takes; 1 (the full picture) when none does, or 0
// when none does and the full picture is not wanted.
int ChosenDenominator(const QSize& stored, const ReducedSizeFilter& accept, bool fullAllowed) {
    if (accept) {
        for (const int denominator : kJpegReducedDenominators) {
            if (accept(stored, JpegReducedSize(stored, denominator))) return denominator;
        }
    }
    return fullAllowed ? 1 : 0;
}

// The decode itself, between the libjpeg calls that may jump back on a fatal error: the objects
// with destructors (the picture) are made before the jump point and outlive it.
class RowDecode {
public:
    // From the bytes, or when there are none from the source.
    RowDecode(const QByteArray* bytes, DeviceJpegSource* source, const ReducedSizeFilter& accept,
              bool fullAllowed, const JpegRowListener& listener)
        : bytes_(bytes),
          source_(source),
          accept_(accept),
          fullAllowed_(fullAllowed),
          listener_(listener) {
        // Warnings (a damaged stretch of data, decoded as grey) are not fatal: the picture is
        // kept, as Qt's reader keeps it.
        info_.err = JumpingErrorManager(errors_, true);
    }

    RowDecode(const RowDecode&) = delete;
    RowDecode& operator=(const RowDecode&) = delete;

    // The result is a member: a local changed after setjmp would be indeterminate after the jump.
    JpegRowsRead Run() {
        jpeg_create_decompress(&info_);
        if (setjmp(errors_.jump) == 0) {
            Decode(read_);
        } else {
            read_.picture = Image::Failed(PictureFailure::Damaged(errors_.message));
        }
        jpeg_destroy_decompress(&info_);
        return std::move(read_);
    }

private:
    // Everything here runs under the jump point; it sets read.taken before the first row.
    void Decode(JpegRowsRead& read) {
        if (bytes_) {
            jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_->constData()),
                         static_cast<unsigned long>(bytes_->size()));
        } else {
            source_->Attach(info_);
        }
        jpeg_save_markers(&info_, kExifMarker, 0xffff);
        jpeg_save_markers(&info_, kIccMarker, 0xffff);
        if (jpeg_read_header(&info_, TRUE) != JPEG_HEADER_OK) return;
        const bool colour = info_.num_components == 3 && (info_.jpeg_color_space == JCS_YCbCr ||
                                                          info_.jpeg_color_space == JCS_RGB);
        if (!colour) return;
        // Kept in a member: nothing with a destructor may live in this frame, which a fatal
        // error jumps over.
        space_ = SpaceKeepingPixels(info_);
        if (!space_) return;
        read.taken = true;
        const QSize stored(static_cast<int>(info_.image_width),
                           static_cast<int>(info_.image_height));
        if (!WithinPictureBound(stored, PictureBound())) {
            read.picture = Image::Failed(PictureFailure::OutsideBound(stored, PictureBound()));
            return;
        }
        read.fullSize = stored;
        const int denominator = ChosenDenominator(stored, accept_, fullAllowed_);
        if (denominator == 0) return;  // none
        info_.scale_num = 1;
        info_.scale_denom = static_cast<unsigned int>(denominator);
        info_.out_color_space = kRgb32Layout;
        jpeg_start_decompress(&info_);
        const QSize size(static_cast<int>(info_.output_width),
                         static_cast<int>(info_.output_height));
        picture_ = QImage(size, QImage::Format_RGB32);
        if (picture_.isNull()) {
            read.picture = Image::Failed(PictureFailure::NoMemory(size));
            return;
        }
        if (size != JpegReducedSize(stored, denominator)) {
            read.picture = Image::Failed(PictureFailure::Damaged("it decodes at another size"));
            return;
        }
        if (space_->isValid()) picture_.setColorSpace(*space_);
        // Written through this pointer only, so the picture handed out never detaches.
        uchar* const bits = picture_.bits();
        const qsizetype stride = picture_.bytesPerLine();
        if (listener_.began) listener_.began(picture_, stored);
        int reported = 0;
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = bits + stride * info_.output_scanline;
            jpeg_read_scanlines(&info_, &row, 1);
            const int done = static_cast<int>(info_.output_scanline);
            if (done - reported < kRowsPerReport && done != size.height()) continue;
            if (listener_.rows) listener_.rows(done);
            reported = done;
            if (listener_.stopped && listener_.stopped()) {
                // The caller needs these pixels no longer: the rest is not decoded.
                jpeg_abort_decompress(&info_);
                picture_ = QImage();
                return;
            }
        }
        jpeg_finish_decompress(&info_);
        read.picture = Image(picture_);
    }

    const QByteArray* bytes_;
    DeviceJpegSource* source_;
    const ReducedSizeFilter& accept_;
    const bool fullAllowed_;
    const JpegRowListener& listener_;
    jpeg_decompress_struct info_{};
    JumpingErrors errors_{};
    std::optional<QColorSpace> space_;
    QImage picture_;
    JpegRowsRead read_;
};

// The TIFF header's byte order, for the fields that follow it.
class TiffFields {
public:
    explicit TiffFields(QByteArrayView bytes) : bytes_(bytes) {}

    bool ReadOrder() {
        if (bytes_.size() < 8) return false;
        if (bytes_.startsWith("II")) {
            little_ = true;
        } else if (!bytes_.startsWith("MM")) {
            return false;
        }
        return Half(2) == 42;
    }
    bool Has(qsizetype offset, qsizetype length) const {
        return offset >= 0 && length <= bytes_.size() && offset <= bytes_.size() - length;
    }
    // Unsigned fields at offsets Has() has checked.
    quint32 Half(qsizetype offset) const {
        const auto* at = reinterpret_cast<const uchar*>(bytes_.data() + offset);
        return little_ ? qFromLittleEndian<quint16>(at) : qFromBigEndian<quint16>(at);
    }
    quint32 Word(qsizetype offset) const {
        const auto* at = reinterpret_cast<const uchar*>(bytes_.data() + offset);
        return little_ ? qFromLittleEndian<quint32>(at) : qFromBigEndian<quint32>(at);
    }

private:
    QByteArrayView bytes_;
    bool little_ = false;
};

}  // namespace

std::optional<int> ExifOrientation(QByteArrayView tiff) {
    constexpr quint32 kOrientationTag = 0x0112;
    constexpr quint32 kShortType = 3;
    constexpr qsizetype kEntryBytes = 12;
    // Qt's reader turns by an orientation in a later directory (a thumbnail's) too: the chain is
    // followed as it follows it, each directory further on than the one before, ten at most.
    constexpr int kMaxDirectories = 10;
    TiffFields fields(tiff);
    if (!fields.ReadOrder()) return std::nullopt;
    qsizetype directory = fields.Word(4);
    for (int read = 0; read < kMaxDirectories; ++read) {
        if (!fields.Has(directory, 2)) return std::nullopt;
        const qsizetype count = fields.Half(directory);
        if (!fields.Has(directory + 2, count * kEntryBytes)) return std::nullopt;
        for (qsizetype i = 0; i < count; ++i) {
            const qsizetype entry = directory + 2 + i * kEntryBytes;
            if (fields.Half(entry) != kOrientationTag) continue;
            if (fields.Half(entry + 2) != kShortType || fields.Word(entry + 4) != 1)
                return std::nullopt;
            return static_cast<int>(fields.Half(entry + 8));
        }
        const qsizetype next = directory + 2 + count * kEntryBytes;
        if (!fields.Has(next, 4) || fields.Word(next) == 0) return 1;
        if (fields.Word(next) < next + 4) return std::nullopt;
        directory = fields.Word(next);
    }
    return std::nullopt;
}

JpegRowsRead ReadJpegInRows(const QByteArray& bytes, const ReducedSizeFilter& accept,
                            bool fullAllowed, const JpegRowListener& listener) {
    // libjpeg would take any bytes that begin like a JPEG; others are not its to judge.
    if (!bytes.startsWith("\xff\xd8\xff")) return {};
    RowDecode decode(&bytes, nullptr, accept, fullAllowed, listener);
    return decode.Run();
}

JpegRowsRead ReadJpegFileInRows(const QString& path, const ReducedSizeFilter& accept,
                                bool fullAllowed, const JpegRowListener& listener) {
    const std::unique_ptr<QFile> file = platform::OpenRegularFile(path);
    if (!file) return {};
    // Large: about 64 KB, kept off the caller's stack.
    const auto source = std::make_unique<DeviceJpegSource>(*file);
    if (!source->StartsAsJpeg()) return {};
    RowDecode decode(nullptr, source.get(), accept, fullAllowed, listener);
    return decode.Run();
}

}  // namespace velmora

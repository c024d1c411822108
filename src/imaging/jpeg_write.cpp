#include "imaging/jpeg_write.h"

#include <QColorSpace>

#include <algorithm>
#include <memory>

#include "imaging/libjpeg_glue.h"

namespace velmora {

namespace {

// Qt's default quality when none is asked for.
constexpr int kDefaultQuality = 75;
constexpr double kMetersPerInch = 0.0254;

// Hands libjpeg a block to fill and writes each full one to the device; a refused write stops the
// encode (a fatal error, below).
class DeviceDestination {
public:
    explicit DeviceDestination(QIODevice& device) : device_(device) {
        manager_.init_destination = Init;
        manager_.empty_output_buffer = Empty;
        manager_.term_destination = Term;
    }

    void Attach(jpeg_compress_struct& info) {
        info.dest = &manager_;
        info.client_data = this;
    }

    bool Failed() const { return failed_; }

private:
    static DeviceDestination& Of(j_compress_ptr info) {
        return *static_cast<DeviceDestination*>(info->client_data);
    }
    static void Init(j_compress_ptr info) { Of(info).Reset(); }
    static boolean Empty(j_compress_ptr info) {
        DeviceDestination& destination = Of(info);
        destination.Write(sizeof destination.buffer_);
        destination.Reset();
        return TRUE;
    }
    static void Term(j_compress_ptr info) {
        DeviceDestination& destination = Of(info);
        destination.Write(sizeof destination.buffer_ - destination.manager_.free_in_buffer);
    }

    void Reset() {
        manager_.next_output_byte = buffer_;
        manager_.free_in_buffer = sizeof buffer_;
    }
    void Write(size_t bytes) {
        if (failed_ || bytes == 0) return;
        failed_ = device_.write(reinterpret_cast<const char*>(buffer_),
                                static_cast<qint64>(bytes)) != static_cast<qint64>(bytes);
    }

    jpeg_destination_mgr manager_{};
    QIODevice& device_;
    bool failed_ = false;
    JOCTET buffer_[64 * 1024];
};

// The encode between the libjpeg calls that may jump back on a fatal error; what has a
// destructor (the profile's bytes) is made before the jump point.
class Encode {
public:
    Encode(const QImage& picture, int quality, DeviceDestination& destination)
        : picture_(picture), quality_(quality), destination_(destination) {
        info_.err = JumpingErrorManager(errors_, false);
        if (picture.colorSpace().isValid()) profile_ = picture.colorSpace().iccProfile();
    }

    // Whether it was written is a member: a local changed after setjmp would be indeterminate
    // after the jump.
    bool Run() {
        jpeg_create_compress(&info_);
        if (setjmp(errors_.jump) == 0) {
            Compress();
            compressed_ = !destination_.Failed();
        }
        jpeg_destroy_compress(&info_);
        return compressed_;
    }

private:
    // As Qt's writer sets it up: libjpeg's defaults (4:2:0), the quality limited to baseline
    // tables, the density in dots per inch, the profile after the header.
    void Compress() {
        destination_.Attach(info_);
        info_.image_width = static_cast<JDIMENSION>(picture_.width());
        info_.image_height = static_cast<JDIMENSION>(picture_.height());
        info_.input_components = 4;
        info_.in_color_space = kRgb32Layout;
        jpeg_set_defaults(&info_);
        info_.density_unit = 1;
        info_.X_density = static_cast<UINT16>(qRound(picture_.dotsPerMeterX() * kMetersPerInch));
        info_.Y_density = static_cast<UINT16>(qRound(picture_.dotsPerMeterY() * kMetersPerInch));
        jpeg_set_quality(&info_, quality_, TRUE);
        jpeg_start_compress(&info_, TRUE);
        if (!profile_.isEmpty()) {
            jpeg_write_icc_profile(&info_, reinterpret_cast<const JOCTET*>(profile_.constData()),
                                   static_cast<unsigned int>(profile_.size()));
        }
        while (info_.next_scanline < info_.image_height && !destination_.Failed()) {
            // libjpeg only reads the rows it is given.
            auto row =
                const_cast<JSAMPROW>(picture_.constScanLine(static_cast<int>(info_.next_scanline)));
            jpeg_write_scanlines(&info_, &row, 1);
        }
        if (destination_.Failed()) return;
        jpeg_finish_compress(&info_);
    }

    const QImage& picture_;
    const int quality_;
    DeviceDestination& destination_;
    QByteArray profile_;
    jpeg_compress_struct info_{};
    JumpingErrors errors_{};
    bool compressed_ = false;
};

}  // namespace

bool JpegWriterTakes(const QImage& picture) {
    if (picture.isNull() || !picture.textKeys().isEmpty()) return false;
    // Qt's writer takes a translucent pixel's colour bytes as they are, premultiplied or not.
    const QImage::Format format = picture.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

bool WriteJpeg(const QImage& picture, QIODevice& device, int quality, QString& why) {
    const int clamped = quality < 0 ? kDefaultQuality : std::min(quality, 100);
    // About 64 KB, kept off the caller's stack.
    const auto destination = std::make_unique<DeviceDestination>(device);
    Encode encode(picture, clamped, *destination);
    if (encode.Run()) return true;
    why = destination->Failed() ? device.errorString() : QStringLiteral("the JPEG encoder failed");
    return false;
}

}  // namespace velmora

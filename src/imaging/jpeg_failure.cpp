/*
 * Repeats a failed decode with libjpeg alone, discarding the pixels, to obtain the text of its
 * fatal error. JpegFailureMessage rewinds the device and checks how it begins, then FailureProbe
 * decodes until the end or until libjpeg jumps back into Fails(), leaving the message in errors_.
 */
#include "imaging/jpeg_failure.h"

#include <memory>

#include "imaging/jpeg_source.h"
#include "imaging/libjpeg_glue.h"

namespace velmora {

namespace {

// The decode between the libjpeg calls that may jump back: nothing with a destructor lives in
// Decode's frame, and its rows are libjpeg's own, freed with the decompressor.
class FailureProbe {
public:
    // The error manager must be in place before jpeg_create_decompress, which can itself report an
    // error.
    explicit FailureProbe(DeviceJpegSource& source) : source_(source) {
        info_.err = JumpingErrorManager(errors_, true);
    }
    FailureProbe(const FailureProbe&) = delete;
    FailureProbe& operator=(const FailureProbe&) = delete;

    bool Fails() {
        jpeg_create_decompress(&info_);
        if (setjmp(errors_.jump) == 0) {
            Decode();
        } else {
            failed_ = true;
        }
        // Reached on both paths, so an interrupted decode releases its memory too.
        jpeg_destroy_decompress(&info_);
        return failed_;
    }
    const char* Message() const { return errors_.message; }

private:
    void Decode() {
        // Attached after creation, which clears the struct, and before the header read, which
        // needs a source.
        source_.Attach(info_);
        jpeg_read_header(&info_, TRUE);
        // Set between header and start: reading the header resets the scale, and starting fixes
        // the output size.
        info_.scale_num = 1;
        info_.scale_denom = 8;
        jpeg_start_decompress(&info_);
        const JDIMENSION rowBytes =
            info_.output_width * static_cast<JDIMENSION>(info_.output_components);
        JSAMPARRAY row = info_.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info_),
                                                 JPOOL_IMAGE, rowBytes, 1);
        while (info_.output_scanline < info_.output_height) jpeg_read_scanlines(&info_, row, 1);
        jpeg_finish_decompress(&info_);
    }

    DeviceJpegSource& source_;
    jpeg_decompress_struct info_{};
    JumpingErrors errors_{};
    bool failed_ = false;
};

}  // namespace

std::optional<QString> JpegFailureMessage(QIODevice& device) {
    // An earlier reader may have left the device anywhere.
    if (!device.seek(0)) return std::nullopt;
    const auto source = std::make_unique<DeviceJpegSource>(device);
    if (!source->StartsAsJpeg()) return std::nullopt;
    FailureProbe probe(*source);
    if (!probe.Fails()) return std::nullopt;
    // Copied into a QString because the message buffer goes with the probe.
    return QString::fromLocal8Bit(probe.Message());
}

}  // namespace velmora

#pragma once
// Feeding libjpeg from a device (a file, a buffer) a block at a time, so that a decode begins
// after the first block instead of the whole file and no copy of the whole file is held.
#include <QIODevice>

#include "imaging/libjpeg_glue.h"

namespace velmora {

// Past the device's end (a file cut short, or one that cannot be read further) it gives the
// end-of-image mark after a warning, as libjpeg's own file source does, so the picture decoded
// so far is kept. About 64 KB: keep it off the stack.
class DeviceJpegSource {
public:
    explicit DeviceJpegSource(QIODevice& device);
    DeviceJpegSource(const DeviceJpegSource&) = delete;
    DeviceJpegSource& operator=(const DeviceJpegSource&) = delete;

    // Reads the first block; whether the device begins as a JPEG.
    bool StartsAsJpeg();

    // The decode's source from here on; the first block, when read, is its start.
    void Attach(jpeg_decompress_struct& info);

private:
    static DeviceJpegSource& Of(j_decompress_ptr info);
    bool Read();
    static boolean Fill(j_decompress_ptr info);
    static void Skip(j_decompress_ptr info, long count);

    jpeg_source_mgr manager_{};
    QIODevice& device_;
    JOCTET buffer_[64 * 1024];
};

}  // namespace velmora

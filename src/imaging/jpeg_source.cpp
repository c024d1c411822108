/*
 * Hands libjpeg a QIODevice's bytes through one reused buffer. The constructor installs the
 * callbacks, and Attach stores the object in client_data, where the static callbacks find it
 * again. StartsAsJpeg may run before Attach, because its block stays buffered for the decode.
 */
#include "imaging/jpeg_source.h"

#include <cstring>

extern "C" {
// After jpeglib.h (libjpeg_glue.h), which it needs.
#include <jerror.h>
}

namespace velmora {

DeviceJpegSource::DeviceJpegSource(QIODevice& device) : device_(device) {
    manager_.init_source = [](j_decompress_ptr) {};
    manager_.fill_input_buffer = Fill;
    manager_.skip_input_data = Skip;
    manager_.resync_to_restart = jpeg_resync_to_restart;
    manager_.term_source = [](j_decompress_ptr) {};
}

bool DeviceJpegSource::StartsAsJpeg() {
    Read();
    return manager_.bytes_in_buffer >= 3 &&
           std::memcmp(manager_.next_input_byte, "\xff\xd8\xff", 3) == 0;
}

void DeviceJpegSource::Attach(jpeg_decompress_struct& info) {
    info.src = &manager_;
    info.client_data = this;
}

DeviceJpegSource& DeviceJpegSource::Of(j_decompress_ptr info) {
    return *static_cast<DeviceJpegSource*>(info->client_data);
}

bool DeviceJpegSource::Read() {
    const qint64 read = device_.read(reinterpret_cast<char*>(buffer_), sizeof buffer_);
    manager_.next_input_byte = buffer_;
    manager_.bytes_in_buffer = read > 0 ? static_cast<size_t>(read) : 0;
    return read > 0;
}

boolean DeviceJpegSource::Fill(j_decompress_ptr info) {
    DeviceJpegSource& source = Of(info);
    if (!source.Read()) {
        WARNMS(info, JWRN_JPEG_EOF);
        // Read has already pointed next_input_byte at buffer_, so these two bytes are what libjpeg
        // takes next.
        source.buffer_[0] = 0xff;
        source.buffer_[1] = JPEG_EOI;
        source.manager_.bytes_in_buffer = 2;
    }
    return TRUE;
}

void DeviceJpegSource::Skip(j_decompress_ptr info, long count) {
    jpeg_source_mgr& manager = Of(info).manager_;
    // Skipping 70000 bytes with 65536 buffered drops those, refills and, given enough new bytes,
    // steps over the other 4464. Fill leaves at least two bytes, so the loop ends even past the
    // device's end.
    while (count > 0 && static_cast<size_t>(count) > manager.bytes_in_buffer) {
        count -= static_cast<long>(manager.bytes_in_buffer);
        Fill(info);
    }
    if (count <= 0) return;
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= static_cast<size_t>(count);
}

}  // namespace velmora

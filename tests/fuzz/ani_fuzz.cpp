// Feeds arbitrary bytes to the animated cursor reader (and to its icon reader). Besides crashes
// and sanitizer findings, it checks what the reader promises: bounded frames and steps, every
// step naming a frame, every frame a small picture with its hotspot inside it.
#include "platform/ani_reader.h"

#include <cstdint>
#include <cstdlib>

namespace {

void CheckFrame(const velmora::platform::AniFrame& frame) {
    const QImage& image = frame.image;
    if (image.isNull() || image.width() > 256 || image.height() > 256) std::abort();
    if (!image.rect().contains(frame.hotspot)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto frame = velmora::platform::ReadIconFrame(bytes)) CheckFrame(*frame);
    const auto cursor = velmora::platform::ReadAniCursor(bytes);
    if (!cursor) return 0;
    const auto frames = static_cast<int>(cursor->frames.size());
    if (frames < 1 || frames > velmora::platform::kMaxAniFrames) std::abort();
    if (cursor->sequence.empty() || cursor->sequence.size() > velmora::platform::kMaxAniSteps ||
        cursor->sequence.size() != cursor->stepMs.size()) {
        std::abort();
    }
    for (int index : cursor->sequence) {
        if (index < 0 || index >= frames) std::abort();
    }
    for (int ms : cursor->stepMs) {
        if (ms <= 0) std::abort();
    }
    for (const auto& frame : cursor->frames) CheckFrame(frame);
    return 0;
}

// Feeds arbitrary bytes to the click sound's decoder (libsndfile over an in-memory reader).
// Besides crashes and sanitizer findings, it checks the decoder's promises: a playable rate and
// channel count, whole frames, and no more than the time limit.
#include "platform/wave_decoder.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    constexpr int kSeconds = 2;
    const auto sound = velmora::platform::DecodeWave(bytes, kSeconds);
    if (!sound) return 0;
    if (sound->sampleRate <= 0 || sound->sampleRate > 384000) std::abort();
    if (sound->channels <= 0 || sound->channels > 32) std::abort();
    const size_t channels = static_cast<size_t>(sound->channels);
    if (sound->samples.empty() || sound->samples.size() % channels != 0) std::abort();
    if (sound->samples.size() / channels > static_cast<size_t>(sound->sampleRate) * kSeconds) {
        std::abort();
    }
    return 0;
}

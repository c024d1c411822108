#pragma once
// Decoding a sound file held in memory into 16-bit samples.
#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::platform {

struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved, native byte order
};

// The sound, or none when the bytes are not a sound file libsndfile reads, or describe a rate or
// channel count a sound server cannot play. At most `maxSeconds` are decoded.
std::optional<DecodedSound> DecodeWave(const QByteArray& bytes, int maxSeconds = 30);

}  // namespace velmora::platform

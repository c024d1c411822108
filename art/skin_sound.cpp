#include "skin_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/little_endian.h"
#include "riff_bytes.h"

namespace velmora::art {

namespace {

// A small wooden tap: two damped tones (the body and its ring) and a short breath of noise at
// the strike, rising in a fraction of a millisecond and fading to silence before the end.
std::vector<int16_t> ClickSamples() {
    const int count = kClickRate * kClickMilliseconds / 1000;
    std::vector<int16_t> samples(count);
    uint32_t noise = 0x2545f491u;
    double smoothed = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kClickRate;
        noise = noise * 1664525u + 1013904223u;
        const double white = (noise >> 8) / 8388608.0 - 1.0;
        smoothed += 0.35 * (white - smoothed);  // a gentle low-pass takes the hiss off
        const double body = std::sin(2 * M_PI * 640.0 * t) * std::exp(-t / 0.0055);
        const double ring = std::sin(2 * M_PI * 1850.0 * t) * std::exp(-t / 0.0025);
        const double strike = smoothed * std::exp(-t / 0.0008);
        const double attack = std::min(1.0, t / 0.0003);
        const double tail = std::min(1.0, (count - 1 - i) / (0.004 * kClickRate));
        const double value = 0.36 * attack * tail * (0.6 * body + 0.3 * ring + 0.35 * strike);
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
    }
    return samples;
}

}  // namespace

QByteArray MakeClickWave() {
    const std::vector<int16_t> samples = ClickSamples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    QByteArray wave;
    wave.append("RIFF");
    platform::AppendLe32(wave, 36 + dataBytes);
    wave.append("WAVEfmt ");
    platform::AppendLe32(wave, 16);
    platform::AppendLe16(wave, 1);  // PCM
    platform::AppendLe16(wave, 1);  // mono
    platform::AppendLe32(wave, kClickRate);
    platform::AppendLe32(wave, kClickRate * 2);  // bytes per second
    platform::AppendLe16(wave, 2);               // block align
    platform::AppendLe16(wave, 16);              // bits per sample
    wave.append("data");
    platform::AppendLe32(wave, dataBytes);
    for (int16_t s : samples) platform::AppendLe16(wave, static_cast<uint16_t>(s));
    return wave;
}

}  // namespace velmora::art

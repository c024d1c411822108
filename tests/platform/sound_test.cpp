/*
 * Builds 16-bit PCM wave files in memory and checks what DecodeWave returns for them: the exact
 * samples, a cut at a length limit, or nothing for unusable bytes. Wave wraps the samples from
 * Tone in RIFF chunks, and the rejection cases patch that header at fixed offsets. The playback
 * test points PULSE_SERVER at a missing socket and expects PlayWaveSync to return false.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <QByteArray>

#include <cmath>

#include "platform/ani_fixture.h"
#include "platform/wave_decoder.h"

namespace velmora::platform {
namespace {

using test::Le16;
using test::Le32;

// A PCM wave file of 16-bit samples.
QByteArray Wave(int rate, int channels, const std::vector<int16_t>& samples) {
    QByteArray data;
    for (int16_t s : samples) data += Le16(static_cast<uint16_t>(s));
    // Byte rate and frame size follow from 2 bytes a sample: 44100 Hz stereo gives 176400 bytes a
    // second and 4 bytes a frame.
    const QByteArray format = Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * channels * 2) +
                              Le16(channels * 2) + Le16(16);
    const QByteArray body =
        "WAVE" + test::RiffChunk("fmt ", format) + test::RiffChunk("data", data);
    return "RIFF" + Le32(body.size()) + body;
}

std::vector<int16_t> Tone(int frames, int channels) {
    std::vector<int16_t> samples;
    samples.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames * channels; ++i) {
        // The sine advances per sample, not per frame, so the two channels of a stereo tone differ
        // and swapped channels would fail the comparison.
        samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 0.3)));
    }
    return samples;
}

TEST(WaveDecoderTest, DecodesPcmFromMemory) {
    const std::vector<int16_t> samples = Tone(441, 2);
    const std::optional<DecodedSound> sound = DecodeWave(Wave(44100, 2, samples));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->sampleRate, 44100);
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->samples, samples);
}

TEST(WaveDecoderTest, CutsLongSoundsAtTheLimit) {
    // Three seconds at 8000 Hz mono are 24000 samples; the limit of 2 seconds leaves 16000.
    const std::optional<DecodedSound> sound = DecodeWave(Wave(8000, 1, Tone(8000 * 3, 1)), 2);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->samples.size(), 8000u * 2);
}

TEST(WaveDecoderTest, RejectsBytesThatAreNoSound) {
    // The format fields start at byte 20, after the 12-byte RIFF header and 8-byte chunk header:
    // channels at 22, rate at 24. The data chunk's size is at 40.
    const QByteArray good = Wave(22050, 1, Tone(100, 1));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a sound at all")},
        {"header only", good.left(12)},
        {"no samples", Wave(22050, 1, {})},
        {"zero channels", QByteArray(good).replace(22, 2, Le16(0))},
        {"zero rate", QByteArray(good).replace(24, 4, Le32(0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DecodeWave(c.bytes).has_value());
    }
    // A data chunk that claims more than there is gives what there is.
    const std::optional<DecodedSound> cut =
        DecodeWave(QByteArray(good).replace(40, 4, Le32(1u << 30)));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->samples, Tone(100, 1));
}

TEST(PlayWaveSyncTest, NoSoundServerMeansNoSoundAndNoFault) {
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/velmora-test/pulse/native");
    // EXPECT rather than ASSERT, since an early return would skip restoring the process-wide
    // variable below.
    EXPECT_FALSE(PlayWaveSync(Wave(44100, 1, Tone(441, 1))));
    EXPECT_FALSE(PlayWaveSync(QByteArray("garbage")));
    EXPECT_FALSE(PlayWaveSync(QByteArray()));
    // qgetenv gives an empty array for an unset variable; putting that back would leave it set but
    // empty.
    if (previous.isEmpty()) {
        qunsetenv("PULSE_SERVER");
    } else {
        qputenv("PULSE_SERVER", previous);
    }
}

}  // namespace
}  // namespace velmora::platform

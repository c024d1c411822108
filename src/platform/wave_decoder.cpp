/*
 * Decodes a sound file held in memory into 16-bit samples. DecodeWave gives libsndfile a table of
 * callbacks and a MemoryReader, whose position Seek and Read move and Tell reports. The loop then
 * pulls frames until the time limit is reached or the data ends.
 */
#include "platform/wave_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace velmora::platform {
namespace {

// libsndfile reads the bytes through these callbacks; every offset is kept within the buffer.
struct MemoryReader {
    const QByteArray* bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<MemoryReader*>(user)->bytes->size();
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* reader = static_cast<MemoryReader*>(user);
    const sf_count_t size = reader->bytes->size();
    // base stays within 0 and size, so the subtractions below cannot overflow. With 100 bytes and
    // position 40, SEEK_CUR accepts offsets from -40 to 60; a refused seek leaves the position
    // alone.
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = reader->position;
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    // Reject offsets outside the buffer (and arithmetic that would overflow).
    if (offset < -base || offset > size - base) return -1;
    reader->position = base + offset;
    return reader->position;
}

sf_count_t Read(void* target, sf_count_t count, void* user) {
    auto* reader = static_cast<MemoryReader*>(user);
    if (count <= 0) return 0;
    // Not negative, because Seek and Read keep position at or below the size; at the end it is 0
    // and so is the result.
    const sf_count_t left = reader->bytes->size() - reader->position;
    const sf_count_t n = std::min(count, left);
    if (n <= 0) return 0;
    std::memcpy(target, reader->bytes->constData() + reader->position, static_cast<size_t>(n));
    reader->position += n;
    return n;
}

// Fills the write slot of the callback table; the file is opened for reading only.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryReader*>(user)->position;
}

constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 32;

}  // namespace

std::optional<DecodedSound> DecodeWave(const QByteArray& bytes, int maxSeconds) {
    if (bytes.isEmpty()) return std::nullopt;
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    // Holds a pointer to the caller's bytes, so both must outlive the sf_close below.
    MemoryReader reader{&bytes};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (file == nullptr) return std::nullopt;
    std::optional<DecodedSound> result;
    if (info.samplerate > 0 && info.samplerate <= kMaxRate && info.channels > 0 &&
        info.channels <= kMaxChannels) {
        DecodedSound sound;
        sound.sampleRate = info.samplerate;
        sound.channels = info.channels;
        // The frame count in the header is not trusted: read in blocks up to the limit.
        const sf_count_t maxFrames = static_cast<sf_count_t>(info.samplerate) * maxSeconds;
        constexpr sf_count_t kBlockFrames = 4096;
        sf_count_t frames = 0;
        while (frames < maxFrames) {
            // At 44100 frames a second and 30 seconds the limit is 1323000 frames, so the last
            // block asks for 4088.
            const sf_count_t want = std::min(kBlockFrames, maxFrames - frames);
            const size_t offset = sound.samples.size();
            // Room is made for a full block and cut back to what arrived: for stereo, 8192 samples
            // are added, and 100 frames read keep 200.
            sound.samples.resize(offset + static_cast<size_t>(want * info.channels));
            const sf_count_t got = sf_readf_short(file, sound.samples.data() + offset, want);
            const sf_count_t kept = std::max<sf_count_t>(got, 0);
            sound.samples.resize(offset + static_cast<size_t>(kept * info.channels));
            frames += kept;
            if (got < want) break;
        }
        if (!sound.samples.empty()) result = std::move(sound);
    }
    sf_close(file);
    return result;
}

}  // namespace velmora::platform

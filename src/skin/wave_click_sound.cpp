#include "skin/wave_click_sound.h"

#include "platform/regular_file.h"
#include "platform/sound.h"
#include "skin/skin_paths.h"

namespace velmora {

namespace {
// A click is a fraction of a second; anything much larger is not a click sound.
constexpr qint64 kMaxClickFileBytes = 4 * 1024 * 1024;
}  // namespace

void WaveClickSound::Play() {
    if (!read_) {
        read_ = true;
        wave_ = platform::ReadRegularFile(SkinFilePath(installDirectory_(), kClickFile),
                                          kMaxClickFileBytes)
                    .value_or(QByteArray());
    }
    if (!wave_.isEmpty()) platform::PlayWaveSync(wave_);
}

}  // namespace velmora

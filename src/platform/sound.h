#pragma once
// Synchronous playing of a short wave sound held in memory.
#include <QByteArray>

namespace velmora::platform {

// Decodes the sound file in `wav` and plays it, returning when it has been played. Without a
// sound server, or with bytes that are no sound, it returns at once and plays nothing. Sounds
// longer than 30 seconds are cut there. True when the sound went to a sound server.
bool PlayWaveSync(const QByteArray& wav);

}  // namespace velmora::platform

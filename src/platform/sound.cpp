#include "platform/sound.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

#include "platform/wave_decoder.h"

namespace velmora::platform {
namespace {

// The server to connect to, or none when there is no server. An empty address means "as
// PULSE_SERVER says" (libpulse reads it). Without that variable only the per-user socket is
// tried, and only when it exists, so libpulse never tries to start a sound daemon of its own
// (autospawn) and a missing server costs no time.
std::optional<std::string> ServerAddress() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return std::string();
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) runtime = "/run/user/" + QByteArray::number(getuid());
    const std::string socket = runtime.toStdString() + "/pulse/native";
    struct stat info {};
    if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return std::nullopt;
    return "unix:" + socket;
}

}  // namespace

bool PlayWaveSync(const QByteArray& wav) {
    const std::optional<DecodedSound> sound = DecodeWave(wav);
    if (!sound) return false;
    const std::optional<std::string> server = ServerAddress();
    if (!server) return false;

    pa_sample_spec sampleFormat{};
    sampleFormat.format = PA_SAMPLE_S16NE;
    sampleFormat.rate = static_cast<uint32_t>(sound->sampleRate);
    sampleFormat.channels = static_cast<uint8_t>(sound->channels);
    if (pa_sample_spec_valid(&sampleFormat) == 0) return false;

    // A connection per sound: a click is rare, and a server that went away in between is then
    // never met through a stale connection.
    int error = 0;
    pa_simple* stream =
        pa_simple_new(server->empty() ? nullptr : server->c_str(), "Velmora", PA_STREAM_PLAYBACK,
                      nullptr, "click", &sampleFormat, nullptr, nullptr, &error);
    if (stream == nullptr) return false;
    const size_t bytes = sound->samples.size() * sizeof(int16_t);
    const bool played = pa_simple_write(stream, sound->samples.data(), bytes, &error) == 0 &&
                        pa_simple_drain(stream, &error) == 0;
    pa_simple_free(stream);
    return played;
}

}  // namespace velmora::platform

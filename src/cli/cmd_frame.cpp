// velmora-cli frame PHOTO... --pack NAME --frame NAME --out DIR [...]: frames photos in a frame
// of an installed pack and saves each as the program saves a creation as JPEG.
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/frame_arguments.h"
#include "cli/frame_batch.h"
#include "platform/settings.h"

namespace velmora::cli {

int RunFrame(const QStringList& args) {
    QString error;
    const std::optional<FrameRequest> request = ParseFrameArguments(args, &error);
    if (!request) {
        Fail("frame: " + error);
        return Usage(kFrameUsage);
    }
    const platform::SettingsStore settings(platform::SettingsStore::DefaultPath());
    const int quality =
        request->quality.value_or(platform::ReadStartupSettings(settings).compValue);
    return FramePhotos(*request, quality);
}

}  // namespace velmora::cli

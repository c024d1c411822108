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
    const platform::StartupSettings startup = platform::ReadStartupSettings(settings);
    return FramePhotos(*request, request->quality.value_or(startup.compValue),
                       request->ppi.value_or(startup.outputResolution));
}

}  // namespace velmora::cli

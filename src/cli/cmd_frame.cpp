// velmora-cli frame PHOTO... --pack NAME --frame NAME --out DIR [...]: frames photos in a frame
// of an installed pack and saves each as the program saves a creation as JPEG.
#include <optional>
#include <utility>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/frame_arguments.h"
#include "cli/frame_batch.h"
#include "platform/settings.h"

namespace velmora::cli {

namespace {

// The command with its arguments read, its settings taken and its first photos' reads begun.
struct BegunFrame {
    QStringList args;
    std::optional<FrameRequest> request;
    QString error;  // why there is no request
    int quality = 0;
    int32_t ppi = 0;
    BatchReads reads;
};

BegunFrame Begin(const QStringList& args) {
    BegunFrame begun;
    begun.args = args;
    begun.request = ParseFrameArguments(args, &begun.error);
    if (!begun.request) return begun;
    const platform::SettingsStore settings(platform::SettingsStore::DefaultPath());
    const platform::StartupSettings startup = platform::ReadStartupSettings(settings);
    begun.quality = begun.request->quality.value_or(startup.compValue);
    begun.ppi = begun.request->ppi.value_or(startup.outputResolution);
    begun.reads = BeginBatchReads(*begun.request, begun.ppi);
    return begun;
}

// The one frame command begun before the rest of the process was set up, if any.
std::optional<BegunFrame>& EarlyFrame() {
    static std::optional<BegunFrame> early;
    return early;
}

}  // namespace

void BeginFrame(const QStringList& args) {
    EarlyFrame() = Begin(args);
}

int RunFrame(const QStringList& args) {
    std::optional<BegunFrame>& early = EarlyFrame();
    BegunFrame begun = early && early->args == args ? std::move(*early) : Begin(args);
    early.reset();
    if (!begun.request) {
        Fail("frame: " + begun.error);
        return UsageOf("frame");
    }
    return FramePhotos(*begun.request, begun.quality, begun.ppi, std::move(begun.reads));
}

}  // namespace velmora::cli

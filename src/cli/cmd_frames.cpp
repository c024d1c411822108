// velmora-cli frames PACK: the pack's frames in the order the frame browser shows them.
#include <memory>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/pack_argument.h"
#include "frames/frame_list.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "pack/pack_layer.h"

namespace velmora::cli {

int RunFrames(const QStringList& args) {
    if (args.size() != 1) return Usage("frames PACK");
    const QString install = ResolveInstallDirectory();
    const std::optional<std::string> pack = InstalledPackArgument(install, args[0]);
    if (!pack) return kExitFailure;
    auto layer = std::make_unique<PackLayer>();
    layer->installDirectory = install;
    auto frames = std::make_unique<FrameList>();
    ListPackFrames(*layer, *frames, kPackListFolder, *pack);
    for (int i = 0; i < frames->Count(); ++i) {
        Print(QString::fromUtf8(frames->Name(i)) + "\n");
    }
    return kExitOk;
}

}  // namespace velmora::cli

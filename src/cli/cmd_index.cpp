// velmora-cli index PACK: opens the pack as the frame browser does, building its thumbnail
// index when it has none, and says which it did.
#include <memory>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/pack_argument.h"
#include "frames/frame_list.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "pack/pack_layer.h"
#include "workspace/creation.h"

namespace velmora::cli {

int RunIndex(const QStringList& args) {
    if (args.size() != 1) return Usage("index PACK");
    const QString install = ResolveInstallDirectory();
    const std::optional<std::string> pack = InstalledPackArgument(install, args[0]);
    if (!pack) return kExitFailure;
    auto layer = std::make_unique<PackLayer>();
    layer->installDirectory = install;
    auto frames = std::make_unique<FrameList>();
    Creation creation;
    const IndexResult result =
        OpenFramePack(*layer, *frames, creation, kPackListFolder, *pack, nullptr);
    if (result.source == IndexResult::Source::None) return Fail("the pack has no frames");
    const char* how = result.source == IndexResult::Source::Built ? "built" : "loaded";
    Print(QString("%1 %2, %3 missing\n").arg(how).arg(result.frames).arg(result.missing));
    return kExitOk;
}

}  // namespace velmora::cli

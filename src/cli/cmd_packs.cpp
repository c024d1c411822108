// velmora-cli packs: the installed frame packs, one a line: name, frame count, has-label.
#include <memory>

#include "cli/cli.h"
#include "cli/commands.h"
#include "frames/frame_list.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "pack/pack_layer.h"

namespace velmora::cli {

int RunPacks(const QStringList& args) {
    if (!args.isEmpty()) return Usage("packs");
    const QString install = ResolveInstallDirectory();
    PackList packs;
    ListFramePacks(packs, install);
    auto layer = std::make_unique<PackLayer>();
    layer->installDirectory = install;
    auto frames = std::make_unique<FrameList>();
    for (const FramePack& pack : packs.packs) {
        ListPackFrames(*layer, *frames, kPackListFolder, pack.name);
        Print(QString("%1\t%2\t%3\n")
                  .arg(QString::fromStdString(pack.name))
                  .arg(frames->Count())
                  .arg(pack.label.HasPicture() ? "yes" : "no"));
    }
    return kExitOk;
}

}  // namespace velmora::cli

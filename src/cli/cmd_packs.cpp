// velmora-cli packs: the installed frame packs, one a line: name, frame count, has-label.
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/pack_argument.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"

namespace velmora::cli {

int RunPacks(const QStringList& args) {
    if (!args.isEmpty()) return Usage("packs");
    FrameLibrary library(PrepareInstallDirectory());
    PackList packs;
    ListFramePacks(packs, library.layer->installDirectory);
    for (const FramePack& pack : packs.packs) {
        ListPackFrames(*library.layer, *library.frames, kPackListFolder, pack.name);
        Print(QString("%1\t%2\t%3\n")
                  .arg(QString::fromStdString(pack.name))
                  .arg(library.frames->Count())
                  .arg(pack.label.HasPicture() ? "yes" : "no"));
    }
    return kExitOk;
}

}  // namespace velmora::cli

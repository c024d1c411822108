// velmora-cli frames PACK: the pack's frames in the order the frame browser shows them.
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/pack_argument.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"

namespace velmora::cli {

int RunFrames(const QStringList& args) {
    if (args.size() != 1) return Usage("frames PACK");
    std::optional<PackArgument> pack = InstalledPackArgument(args[0]);
    if (!pack) return kExitFailure;
    FrameList& frames = *pack->library.frames;
    ListPackFrames(*pack->library.layer, frames, kPackListFolder, pack->name);
    for (int i = 0; i < frames.Count(); ++i) {
        Print(QString::fromUtf8(frames.Name(i)) + "\n");
    }
    return kExitOk;
}

}  // namespace velmora::cli

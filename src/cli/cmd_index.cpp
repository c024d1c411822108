// velmora-cli index PACK: opens the pack as the frame browser does, building its thumbnail
// index when it has none, and says which it did.
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/pack_argument.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "workspace/creation.h"

namespace velmora::cli {

int RunIndex(const QStringList& args) {
    if (args.size() != 1) return UsageOf("index");
    std::optional<PackArgument> pack = InstalledPackArgument(args[0]);
    if (!pack) return kExitFailure;
    Creation creation;
    const IndexResult result = OpenFramePack(*pack->library.reader, *pack->library.frames, creation,
                                             kPackListFolder, pack->name, nullptr);
    if (result.source == IndexResult::Source::None) return Fail("the pack has no frames");
    const char* how = result.source == IndexResult::Source::Built ? "built" : "loaded";
    Print(QString("%1 %2, %3 missing\n").arg(how).arg(result.frames).arg(result.missing));
    return kExitOk;
}

}  // namespace velmora::cli

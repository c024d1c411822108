// velmora-cli frames PACK: the pack's frames in the order the frame browser shows them.
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/pack_argument.h"
#include "cli/pak_failure.h"
#include "frames/frame_archive.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "platform/data_path.h"

namespace velmora::cli {

int RunFrames(const QStringList& args) {
    if (args.size() != 1) return UsageOf("frames");
    std::optional<PackArgument> pack = InstalledPackArgument(args[0]);
    if (!pack) return kExitFailure;
    // A reference into pack's library, so pack must stay alive until the last name is printed.
    FrameList& frames = *pack->library.frames;
    const PackOpenResult opened =
        ListPackFrames(*pack->library.reader, frames, kPackListFolder, pack->name);
    // An archive that did not open ends the command here, which keeps it apart from an opened pack
    // with no frames below.
    if (opened != PackOpenResult::Opened) {
        const QString archive = platform::DataPath(pack->library.reader->installDirectory,
                                                   {kPackListFolder, args[0], kFrameArchiveFile});
        return Fail(PakOpenFailure(archive, opened));
    }
    // An empty pack still counts as success: the remark goes to stderr, stdout stays empty and the
    // status is 0.
    if (frames.Count() == 0) Note("the pack " + args[0] + " has no frames");
    for (int i = 0; i < frames.Count(); ++i) {
        Print(QString::fromUtf8(frames.Name(i)) + "\n");
    }
    return kExitOk;
}

}  // namespace velmora::cli

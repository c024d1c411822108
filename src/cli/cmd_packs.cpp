// velmora-cli packs: the installed frame packs, one a line: name, frame count, has-label.
#include <QFileInfo>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/pack_argument.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "platform/data_path.h"

namespace velmora::cli {

int RunPacks(const QStringList& args) {
    if (!args.isEmpty()) return UsageOf("packs");
    FrameLibrary library(PrepareInstallDirectory());
    const QString& install = library.reader->installDirectory;
    const QString folder = platform::DataPath(install, {kPackListFolder});
    // The program shows an empty list for a folder it cannot list; here that is an error.
    if (!QFileInfo(install).isDir()) {
        return Fail("no frame packs found: the install directory " + install + " does not exist");
    }
    const QFileInfo listed(folder);
    if (!listed.isDir()) return Fail("no frame packs found: there is no folder " + folder);
    if (!listed.isReadable() || !listed.isExecutable()) {
        return Fail("no frame packs found: the folder " + folder + " cannot be read");
    }
    PackList packs;
    ListFramePacks(packs, install);
    if (packs.Count() == 0) Note("no frame packs found in " + folder);
    for (const FramePack& pack : packs.packs) {
        ListPackFrames(*library.reader, *library.frames, kPackListFolder, pack.name);
        Print(QString("%1\t%2\t%3\n")
                  .arg(QString::fromStdString(pack.name))
                  .arg(library.frames->Count())
                  .arg(pack.label.HasPicture() ? "yes" : "no"));
    }
    return kExitOk;
}

}  // namespace velmora::cli

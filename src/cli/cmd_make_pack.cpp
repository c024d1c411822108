// velmora-cli make-pack SRC NAME [--install-dir DIR]
// Checks a folder of frames (SRC/8X10, 10X8, 4X6, 6X4 and an optional tag.png or tag.bmp) and
// installs it as the frame pack NAME. The install directory defaults to this program's folder,
// or installed, to the user's data folder.
#include <QCoreApplication>
#include <QDir>

#include "cli/cli.h"
#include "cli/commands.h"
#include "packmaker/pack_maker.h"
#include "platform/data_folders.h"

namespace velmora::cli {

int RunMakePack(const QStringList& args) {
    QStringList positional;
    QString installDir =
        platform::DataFoldersForExecutable(QCoreApplication::applicationDirPath()).user;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--install-dir") {
            if (i + 1 >= args.size()) return UsageOf("make-pack");
            installDir = args[++i];
        } else if (args[i].startsWith("--")) {
            return UsageOf("make-pack", "unknown option: " + args[i]);
        } else {
            positional << args[i];
        }
    }
    if (positional.size() != 2) return UsageOf("make-pack");
    const QString source = positional[0];
    const QString name = positional[1];
    if (!QDir(source).exists()) return Fail(source + ": no such folder");

    QString error;
    const std::optional<PackSource> pack = ReadPackSource(source, name, &error);
    if (!pack) return Fail(error);
    if (!InstallPack(*pack, installDir, name, &error)) return Fail(error);
    Print(QString("installed frame pack \"%1\": %2 frames in 8X10, 10X8, 4X6 and 6X4 under %3\n")
              .arg(name)
              .arg(pack->frameNames.size())
              .arg(QDir(installDir).absolutePath()));
    return kExitOk;
}

}  // namespace velmora::cli

/*
 * Turns a pack name from the command line into a library to read it with: the name is checked,
 * then looked up on disk, and only then are the reader and the list made.
 */
#include "cli/pack_argument.h"

#include <QFile>
#include <QFileInfo>

#include "cli/cli.h"
#include "frames/pack_list.h"
#include "platform/data_path.h"

namespace velmora::cli {

FrameLibrary::FrameLibrary(const QString& installDirectory)
    : reader(std::make_unique<PackReader>()), frames(std::make_unique<FrameList>()) {
    reader->installDirectory = installDirectory;
}

std::optional<PackArgument> InstalledPackArgument(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    if (!IsPackName(bytes)) {
        Fail("not a pack name: " + name);
        return std::nullopt;
    }
    const QString install = PrepareInstallDirectory();
    const QString packs = platform::DataPath(install, {kPackListFolder});
    // Only the entry's existence is tested; no archive is opened here, so opening one can still
    // fail later.
    if (!QFileInfo::exists(platform::DataPath(packs, {name}))) {
        Fail("no pack named " + name + " in " + packs);
        return std::nullopt;
    }
    return PackArgument{bytes.toStdString(), FrameLibrary(install)};
}

}  // namespace velmora::cli

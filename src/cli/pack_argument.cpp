#include "cli/pack_argument.h"

#include <QFile>
#include <QFileInfo>

#include "cli/cli.h"
#include "frames/frame_names.h"
#include "frames/pack_list.h"

namespace velmora::cli {

std::optional<std::string> InstalledPackArgument(const QString& install, const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    if (!IsPlainFileName(bytes) || bytes.startsWith('.')) {
        Fail("not a pack name: " + name);
        return std::nullopt;
    }
    if (!QFileInfo::exists(install + kPackListFolder + "/" + name)) {
        Fail("no pack named " + name + " in " + install + kPackListFolder);
        return std::nullopt;
    }
    return bytes.toStdString();
}

}  // namespace velmora::cli

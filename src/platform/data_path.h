#pragma once
// The one way data paths are made: the install directory followed by relative parts, joined
// with "/". Empty parts are left out; a part's own separators are kept as they are, so a folder
// part written with its trailing "/" keeps it.
#include <QString>
#include <QStringList>

namespace velmora::platform {

QString DataPath(const QString& installDirectory, const QStringList& parts);

}  // namespace velmora::platform

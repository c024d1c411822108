/*
 * Joins parts, adding a "/" only where neither side has one: "/a" with "b/" and "c" gives
 * "/a/b/c".
 */
#include "platform/data_path.h"

namespace velmora::platform {

QString DataPath(const QString& installDirectory, const QStringList& parts) {
    QString path = installDirectory;
    for (const QString& part : parts) {
        if (part.isEmpty()) continue;
        if (!path.isEmpty() && !path.endsWith('/') && !part.startsWith('/')) path += '/';
        path += part;
    }
    return path;
}

}  // namespace velmora::platform

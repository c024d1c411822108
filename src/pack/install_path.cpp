/*
 * Appends path parts to a directory, skipping empty ones and adding a slash where neither
 * neighbour brings its own.
 */
#include "pack/install_path.h"

namespace velmora {

QString JoinInstallPath(const QString& installDirectory, const QStringList& parts) {
    QString path = installDirectory;
    for (const QString& part : parts) {
        if (part.isEmpty()) continue;
        if (!path.isEmpty() && !path.endsWith('/') && !part.startsWith('/')) path += '/';
        path += part;
    }
    return path;
}

}  // namespace velmora

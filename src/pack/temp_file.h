#pragma once
// Writing the temporary file through which a pack entry is decoded.
#include <QByteArray>
#include <QString>

namespace velmora {

// Writes bytes to path in pieces of at most 32768 bytes. The bytes go to a new file beside
// path first, which is then renamed over path, so a link planted at path is replaced, never
// followed. Returns false, leaving nothing new behind, when any step fails.
bool WriteTempFile(const QString& path, const QByteArray& bytes);

}  // namespace velmora

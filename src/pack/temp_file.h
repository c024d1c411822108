#pragma once
// Writing the temporary file through which a pack entry is decoded.
#include <QByteArray>
#include <QString>

namespace velmora {

// Who may read the file written: only its owner (a scratch file), or everyone, as any file a
// user writes (a thumbnail of the index).
enum class FileReaders { Owner, Everyone };

// Writes bytes to path in pieces of at most 32768 bytes. The bytes go to a new file beside
// path first, which is then renamed over path, so a link planted at path is replaced, never
// followed. Returns false, leaving nothing new behind, when any step fails.
bool WriteTempFile(const QString& path, const QByteArray& bytes,
                   FileReaders readers = FileReaders::Owner);

}  // namespace velmora

#pragma once
// What the pak writer, the pack maker and the art generator share: reporting why a step failed,
// and writing one whole file.
#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace velmora {

// Puts why into *error (when one is wanted) and returns false: `return Fail(error, ...)`.
inline bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// Written aside and renamed into place, so a failed run leaves the previous file whole.
inline bool WriteOutputFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Fail(error, "cannot write " + path);
    return true;
}

}  // namespace velmora

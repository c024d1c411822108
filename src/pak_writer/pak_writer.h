#pragma once
// Writes pak archives (zip files) with libzip: the skin archive deflated, frame archives stored.
// Entries keep the order given; time stamps are fixed so the same input gives the same bytes.
#include <QByteArray>
#include <QString>

#include <vector>

namespace velmora {

struct PakFile {
    QString name;      // entry name as stored
    QByteArray bytes;  // entry contents
    bool deflate = true;
};

// Writes the archive at path (aside first, then renamed over the path itself: a symbolic link
// there is replaced, its target never written; a directory, named pipe or device there is
// refused). Returns false with a reason in *error on failure; what was at path stays then.
bool WritePak(const QString& path, const std::vector<PakFile>& files, QString* error = nullptr);

}  // namespace velmora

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

// Writes the archive at path (aside first, then renamed into place). Returns false with a
// reason in *error on failure; nothing is left at path then.
bool WritePak(const QString& path, const std::vector<PakFile>& files, QString* error = nullptr);

}  // namespace velmora

#pragma once
// Writes pak archives (zip files) with libzip: the skin archive deflated, frame archives stored.
// Entries keep the order given; time stamps are fixed so the same input gives the same bytes.
#include <QByteArray>
#include <QString>

#include <vector>

#include "platform/output_result.h"

namespace velmora {

struct PakFile {
    QString name;      // entry name as stored
    QByteArray bytes;  // entry contents
    bool deflate = true;
};

// Writes the archive at path: made in memory, then saved the program's one way
// (SaveBytesSafely: written aside, synced, renamed over the path itself, so a symbolic link
// there is replaced, its target never written; a directory, named pipe or device there is
// refused). Made: "the pak archive" at path. Failed: "cannot write PATH: why", why being
// libzip's words or the system's (errno's text); what was at path stays then.
OutputResult WritePak(const QString& path, const std::vector<PakFile>& files);

}  // namespace velmora

#pragma once
// The default art as the build made it: velmora-art runs once into the program folder, and
// each test process takes a private copy of it (decoding writes scratch files beside the art,
// so tests running side by side must not share one folder).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace velmora::test {

// Copies the art folders of the build's program folder into dest; false if any is missing.
inline bool CopyBuiltArt(const QString& dest) {
    const QString source = VELMORA_BUILT_ART_DIR;
    for (const char* folder : {"GameArt", "8X10", "10X8", "4X6", "6X4"}) {
        const QString from = source + "/" + folder;
        if (!QDir(from).exists()) return false;
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = dest + "/" + QDir(source).relativeFilePath(path);
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::copy(path, target)) return false;
        }
    }
    return true;
}

}  // namespace velmora::test

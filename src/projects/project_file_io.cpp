#include "projects/project_file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velmora {

ProjectFileReading ReadProjectFile(const QString& path) {
    ProjectFileReading refused;
    const QFileInfo info(path);
    // Only regular files: opening a named pipe would wait for a writer that may never come.
    if (!info.exists()) {
        refused.refusal = "does not exist";
        return refused;
    }
    if (!info.isFile()) {
        refused.refusal = "is not a regular file";
        return refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refused.refusal = "cannot be read: " + file.errorString();
        return refused;
    }
    // One byte more than a project file holds tells a longer file from one of the right size.
    const QByteArray bytes = file.read(kProjectFileSize + 1);
    return DecodeProjectFile(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                       static_cast<size_t>(bytes.size())));
}

bool WriteProjectFile(const QString& path, const ProjectFile& project) {
    const ProjectFileBytes bytes = EncodeProjectFile(project);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace velmora

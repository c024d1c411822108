#include "projects/project_file_io.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/regular_file.h"

namespace velmora {

ProjectFileReading ReadProjectFile(const QString& path) {
    const std::unique_ptr<QFile> file = platform::OpenRegularFile(path);
    if (!file) {
        ProjectFileReading refused;
        refused.refusal =
            QFileInfo::exists(path) ? "is not a regular file that can be read" : "does not exist";
        return refused;
    }
    // One byte more than a project file holds tells a longer file from one of the right size.
    const QByteArray bytes = file->read(kProjectFileSize + 1);
    return DecodeProjectFile(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                       static_cast<size_t>(bytes.size())));
}

OutputResult WriteProjectFile(const QString& path, const ProjectFile& project) {
    const ProjectFileBytes bytes = EncodeProjectFile(project);
    QSaveFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char*>(bytes.data()), size) == size &&
                         file.commit();
    if (!written) {
        const QString why = file.errorString();
        file.cancelWriting();
        return OutputResult::Failed("cannot write " + path + ": " + why, path);
    }
    return OutputResult::Made("the project file", path);
}

}  // namespace velmora

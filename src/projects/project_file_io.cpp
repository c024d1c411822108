/*
 * Moves project files between disk and the codec: reading hands bounded bytes to
 * DecodeProjectFile, and writing hands encoded bytes to the safe save. Refusals to open and
 * refusals to decode come back in the same ProjectFileReading.
 */
#include "projects/project_file_io.h"

#include <QFileInfo>

#include "platform/regular_file.h"
#include "platform/safe_save.h"
#include "projects/project_companion.h"

namespace velmora {

ProjectFileReading ReadProjectFile(const QString& path, std::string* sha256) {
    const std::unique_ptr<QFile> file = platform::OpenRegularFile(path);
    if (!file) {
        ProjectFileReading refused;
        refused.refusal =
            QFileInfo::exists(path) ? "is not a regular file that can be read" : "does not exist";
        return refused;
    }
    // One byte more than a project file holds tells a longer file from one of the right size.
    const QByteArray bytes = file->read(kProjectFileSize + 1);
    // The span borrows from bytes without copying, so bytes must outlive the decoding and the
    // digest.
    const std::span read(reinterpret_cast<const uint8_t*>(bytes.constData()),
                         static_cast<size_t>(bytes.size()));
    ProjectFileReading reading = DecodeProjectFile(read);
    // The digest is taken from the very bytes decoded, not from a second read; on refusal the
    // caller's string stays unchanged.
    if (reading.project && sha256 != nullptr) *sha256 = ProjectFileDigest(read);
    return reading;
}

QByteArray ProjectFileContent(const ProjectFile& project) {
    const ProjectFileBytes bytes = EncodeProjectFile(project);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

OutputResult WriteProjectFile(const QString& path, const ProjectFile& project) {
    OutputResult written = platform::SaveBytesSafely(path, ProjectFileContent(project));
    if (written) written.made = "the project file";
    return written;
}

}  // namespace velmora

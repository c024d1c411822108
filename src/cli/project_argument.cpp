#include "cli/project_argument.h"

#include <QFileInfo>

#include "cli/cli.h"
#include "projects/project_file_io.h"
#include "projects/project_paths.h"

namespace velmora::cli {

QString ProjectFileArgument(const QString& file) {
    if (file.contains('/') || QFileInfo::exists(file)) return file;
    return ProjectFolderPath(ResolveInstallDirectory().path) + file;
}

ProjectFileReading ReadReportedProjectFile(const QString& path) {
    const ProjectFileReading reading = ReadProjectFile(path);
    if (!reading.project) Fail(path + ": " + reading.refusal);
    for (const QString& mended : reading.mended) {
        std::fprintf(stderr, "velmora-cli: %s: %s\n", qPrintable(path), qPrintable(mended));
    }
    return reading;
}

}  // namespace velmora::cli

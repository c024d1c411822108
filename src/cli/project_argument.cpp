#include "cli/project_argument.h"

#include <QDir>
#include <QFileInfo>

#include "cli/cli.h"
#include "projects/project_file_io.h"
#include "projects/project_paths.h"

namespace velmora::cli {

namespace {

constexpr const char* kProjectFileSuffix = "alv";

}  // namespace

std::map<QString, ProjectFiles> ProjectsIn(const QString& folder) {
    std::map<QString, ProjectFiles> projects;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {"*.jpg", QString("*.") + kProjectFileSuffix}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        ProjectFiles& project = projects[file.completeBaseName()];
        if (file.suffix().compare("jpg", Qt::CaseInsensitive) == 0) {
            project.jpeg = true;
        } else {
            project.projectFile = file.fileName();
        }
    }
    return projects;
}

QString ProjectFileArgument(const QString& file) {
    if (file.contains('/') || QFileInfo::exists(file)) return file;
    const QString folder = ProjectFolderPath(ResolveInstallDirectory().path);
    const bool hasSuffix =
        QFileInfo(file).suffix().compare(kProjectFileSuffix, Qt::CaseInsensitive) == 0;
    if (hasSuffix || QFileInfo::exists(folder + file)) return folder + file;
    const std::map<QString, ProjectFiles> projects = ProjectsIn(folder);
    const auto project = projects.find(file);
    if (project == projects.end() || project->second.projectFile.isEmpty()) {
        return folder + file + "." + kProjectFileSuffix;  // named in the reason it is missing
    }
    return folder + project->second.projectFile;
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

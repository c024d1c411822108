/*
 * Turns a project named on the command line into a path, and reads that file with its problems
 * told on stderr. A bare name is matched against the folder listing grouped by name without
 * extension, so a picture and its project file count as one project.
 */
#include "cli/project_argument.h"

#include <QFileInfo>

#include "cli/cli.h"
#include "projects/project_file_io.h"
#include "projects/project_list.h"
#include "projects/project_paths.h"

namespace velmora::cli {

namespace {

constexpr const char* kProjectFileSuffix = "alv";

}  // namespace

std::map<QString, ProjectFiles> ProjectsIn(const QString& folder) {
    std::map<QString, ProjectFiles> projects;
    for (const QString& name : ProjectFileNamesIn(folder)) {
        const qsizetype dot = name.lastIndexOf('.');
        // The first file seen creates the entry and the other joins it: frame_00001.jpg and
        // frame_00001.alv both land under frame_00001, in either order.
        ProjectFiles& project = projects[name.left(dot)];
        if (name.mid(dot + 1).compare("jpg", Qt::CaseInsensitive) == 0) {
            project.jpeg = true;
        } else {
            project.projectFile = name;
        }
    }
    return projects;
}

QString ProjectFileArgument(const QString& file) {
    if (file.contains('/') || QFileInfo::exists(file)) return file;
    const QString install = ResolveInstallDirectory().path;
    const bool hasSuffix =
        QFileInfo(file).suffix().compare(kProjectFileSuffix, Qt::CaseInsensitive) == 0;
    const QString named = ProjectPath(install, file);
    // With the suffix given, the path is returned even if no such file exists, leaving the failure
    // to whoever opens it.
    if (hasSuffix || QFileInfo::exists(named)) return named;
    // The listing keeps each name as found, so frame_00001 can reach a listed frame_00001.ALV.
    const std::map<QString, ProjectFiles> projects = ProjectsIn(ProjectFolderPath(install));
    const auto project = projects.find(file);
    if (project == projects.end() || project->second.projectFile.isEmpty()) {
        // Named in the reason it is missing.
        return ProjectPath(install, file + "." + kProjectFileSuffix);
    }
    return ProjectPath(install, project->second.projectFile);
}

ProjectFileReading ReadReportedProjectFile(const QString& path) {
    const ProjectFileReading reading = ReadProjectFile(path);
    // A refused file still returns a reading, so callers must check its project before use.
    if (!reading.project) Fail(path + ": " + reading.refusal);
    for (const QString& mended : reading.mended) {
        std::fprintf(stderr, "velmora-cli: %s: %s\n", qPrintable(path), qPrintable(mended));
    }
    return reading;
}

}  // namespace velmora::cli

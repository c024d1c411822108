// velmora-cli projects: the projects in MyFrames, one a line: name, number, format, pack,
// frame, photo path, texts in use, whether the JPEG and the project file are there; every
// project, in name order.
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <map>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/project_argument.h"
#include "projects/project_file_io.h"
#include "projects/project_number.h"
#include "projects/project_paths.h"
#include "workspace/print_size.h"

namespace velmora::cli {

namespace {

// Each comparison adds 0 or 1, so a project with two slots in use and the rest free gives 2.
int TextsInUse(const ProjectFile& project) {
    int count = 0;
    for (const TextObject& text : project.textObjects) count += text.state == kTextObjectInUse;
    return count;
}

// One project's line, and why its project file was refused (empty when it was not).
struct ProjectLine {
    QString line;
    QString refusal;
};

ProjectLine ListProject(const QString& install, const QString& name, const ProjectFiles& files) {
    const bool hasProjectFile = !files.projectFile.isEmpty();
    const std::optional<int32_t> number = ProjectNumberOfFileName(name + ".alv");
    QStringList fields = {name, number ? QString::number(*number) : "-"};
    const ProjectFileReading reading =
        hasProjectFile ? ReadProjectFile(ProjectPath(install, files.projectFile))
                       : ProjectFileReading{};
    ProjectLine listed;
    if (reading.project) {
        const ProjectHeader& h = reading.project->header;
        fields << FindPrintSize(h.printSize)->name << QString::fromStdString(h.packName)
               << QString::fromStdString(h.frameName)
               << QFile::decodeName(QByteArray::fromStdString(h.photoPath))
               << QString::number(TextsInUse(*reading.project));
    } else {
        fields << ""
               << ""
               << ""
               << ""
               << "";
        if (hasProjectFile) listed.refusal = files.projectFile + ": " + reading.refusal;
    }
    const char* projectFile = !hasProjectFile ? "no" : reading.project ? "yes" : "refused";
    fields << (files.jpeg ? "yes" : "no") << projectFile;
    listed.line = fields.join('\t') + "\n";
    return listed;
}

}  // namespace

int RunProjects(const QStringList& args) {
    if (!args.isEmpty()) return UsageOf("projects");
    const QString install = ResolveInstallDirectory().path;
    const QString folder = ProjectFolderPath(install);
    const std::map<QString, ProjectFiles> projects = ProjectsIn(folder);
    if (projects.empty()) {
        std::fprintf(stderr, "velmora-cli: no projects in %s\n", qPrintable(folder));
        return kExitOk;
    }
    // The project files are read on every core (a full MyFrames holds 99999 of them), and the
    // lines printed in name order.
    const std::vector<std::pair<QString, ProjectFiles>> entries(projects.begin(), projects.end());
    const std::vector<ProjectLine> lines = QtConcurrent::blockingMapped(
        entries, [&install](const std::pair<QString, ProjectFiles>& entry) {
            return ListProject(install, entry.first, entry.second);
        });
    for (const ProjectLine& listed : lines) {
        if (!listed.refusal.isEmpty()) {
            std::fprintf(stderr, "velmora-cli: %s\n", qPrintable(listed.refusal));
        }
        Print(listed.line);
    }
    return kExitOk;
}

}  // namespace velmora::cli

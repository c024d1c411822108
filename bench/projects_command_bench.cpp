// Every project of a full MyFrames listed: 99999 projects (a picture and a project file each,
// every project file with its 25 text slots in use), frame_00001 to frame_99999.
// `velmora-cli projects` as a whole process, start to end, reading each project file, and the
// project browser's list (ListProjectPictures): each should stay under 2 seconds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "projects/project_file.h"
#include "projects/project_list.h"
#include "projects/project_paths.h"
#include "workspace/text_object.h"

namespace {

// Sets both how many projects MakeInstall writes and how many each benchmark must get back, so a
// listing that drops or adds one counts as an error, not as a faster run.
constexpr int kProjects = 99999;
// Set in main before the benchmarks run. ProjectBrowserList passes this path directly, while the
// command is given only g_home and has to reach the install through the settings file there.
QString g_install;
QString g_home;

bool MakeInstall(const QString& install) {
    if (!QDir().mkpath(velmora::ProjectFolderPath(install))) return false;
    velmora::ProjectFile project;
    project.header.packName = "Classic";
    project.header.frameName = "oak.png";
    project.header.photoPath = "/home/ann/Pictures/beach.jpg";
    for (velmora::TextObject& text : project.textObjects) {
        text.state = velmora::kTextObjectInUse;
        velmora::SetTextObjectText(text, std::string(500, 'T'));
    }
    // Encoded once, outside the loop, because every project file gets the same bytes and only the
    // number in its path differs.
    const velmora::ProjectFileBytes bytes = velmora::EncodeProjectFile(project);
    for (int number = 1; number <= kProjects; ++number) {
        QFile file(velmora::ProjectFilePath(install, number));
        // Opening the picture for writing is enough to create it, and it stays zero bytes long.
        // Both files close at the end of each pass, so open handles do not pile up over 99999
        // projects.
        QFile picture(velmora::ProjectJpegPath(install, number));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
            !picture.open(QIODevice::WriteOnly)) {
            return false;
        }
    }
    return true;
}

void ProjectsCommand(benchmark::State& state) {
    for (auto _ : state) {
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables point the child process at the temporary home, so it reads the
        // settings.ini written by main and not the user's own.
        environment.insert("HOME", g_home);
        environment.insert("XDG_CONFIG_HOME", g_home + "/.config");
        cli.setProcessEnvironment(environment);
        cli.start(VELMORA_APP_DIR "/velmora-cli", {"projects"});
        // False after 60 seconds or if the program could not be started; either way the run ends
        // here, before its output is counted.
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
            state.SkipWithError("velmora-cli projects failed");
            return;
        }
        const qsizetype lines = cli.readAllStandardOutput().count('\n');
        if (lines != kProjects) state.SkipWithError("not every project listed");
    }
}
// Wall time is what counts here: the work happens in the child process, whose CPU time is not
// charged to the benchmark's own thread.
BENCHMARK(ProjectsCommand)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void ProjectBrowserList(benchmark::State& state) {
    for (auto _ : state) {
        const QStringList pictures = velmora::ListProjectPictures(g_install);
        if (pictures.size() != kProjects) state.SkipWithError("not every project listed");
        benchmark::DoNotOptimize(pictures.constData());
    }
}
BENCHMARK(ProjectBrowserList)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Must outlive the benchmarks, since its destructor deletes the settings and all the projects
    // when main returns.
    QTemporaryDir home;
    g_home = home.path();
    g_install = g_home + "/install/";
    const QString& install = g_install;
    QDir().mkpath(g_home + "/.config/velmora");
    QFile settings(g_home + "/.config/velmora/settings.ini");
    // The checks run in order and stop at the first failure. The comma expression closes the
    // settings file, flushing it to disk for the child process to read, and then yields
    // MakeInstall's result.
    if (!settings.open(QIODevice::WriteOnly) ||
        settings.write(("[General]\nInstallPath=" + install + "\n").toUtf8()) < 0 ||
        !(settings.close(), MakeInstall(install))) {
        std::fprintf(stderr, "cannot make the projects in %s\n", qPrintable(install));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

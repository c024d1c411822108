/*
 * Starts built programs as child processes in a private environment and turns how each one ended
 * into a ProgramRun. Start launches and returns at once, while Finish blocks until the end, so a
 * single run calls them back to back and a group of runs starts all its processes before finishing
 * the first. The temporary home must outlive the processes using it.
 */
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace velmora::test {

namespace {

// Starts program with a HOME of its own (home) and the XDG folders under it, so that a run
// never reads or writes the user's own settings and data; configHome, when given, holds its
// settings instead.
void Start(QProcess& process, const QString& program, const QStringList& args,
           const QString& configHome, const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", configHome.isEmpty() ? home.filePath(".config") : configHome);
    env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
    // Removed rather than redirected, so the child does not inherit the session's runtime folder
    // from the copied environment.
    env.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(env);
    process.start(program, args);
}

// Waits for the started process to end; its run, or why it did not start or was cut short.
ProgramRun Finish(QProcess& process, const QString& program, int timeoutMs) {
    ProgramRun run;
    if (!process.waitForStarted()) {
        run.err = QString("%1 cannot be started: %2").arg(program, process.errorString());
        return run;
    }
    if (!process.waitForFinished(timeoutMs)) {
        // kill() only requests the end; the second wait lets the process go before its QProcess
        // and home are destroyed. exitCode keeps its default -1 and out stays empty.
        process.kill();
        process.waitForFinished();
        run.err =
            QString("%1 did not finish within %2 ms and was killed").arg(program).arg(timeoutMs);
        return run;
    }
    // An exit code means nothing after a crash: exit(3) gives 3, death by a signal gives -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

ProgramRun RunProgram(const QString& program, const QStringList& args, const QString& configHome,
                      int timeoutMs) {
    QProcess process;
    const QTemporaryDir home;
    Start(process, program, args, configHome, home);
    return Finish(process, program, timeoutMs);
}

std::vector<ProgramRun> RunProgramsAtOnce(const QString& program,
                                          const std::vector<QStringList>& argLists,
                                          const QString& configHome, int timeoutMs) {
    // One home serves all the runs, so they can meet in the same settings and data.
    const QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> processes;
    processes.reserve(argLists.size());
    for (const QStringList& args : argLists) {
        processes.push_back(std::make_unique<QProcess>());
        Start(*processes.back(), program, args, configHome, home);
    }
    std::vector<ProgramRun> runs;
    runs.reserve(processes.size());
    // The time limit starts anew at each turn: three hanging runs at 60000 ms can take 180
    // seconds.
    for (const std::unique_ptr<QProcess>& process : processes) {
        runs.push_back(Finish(*process, program, timeoutMs));
    }
    return runs;
}

QString OwnCopyOf(const QString& program) {
    static std::unique_ptr<QTemporaryDir> folder;
    // Only the first call copies, so later programs must come from that same folder. A failed copy
    // is reported once and not retried.
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        const QString from = QFileInfo(program).absolutePath();
        if (!folder->isValid() ||
            QProcess::execute("bash", {VELMORA_PROGRAM_FOLDER_COPY, from, folder->path()}) != 0)
            ADD_FAILURE() << "cannot copy the program folder " << from.toStdString();
    }
    return folder->filePath(QFileInfo(program).fileName());
}

}  // namespace velmora::test

#include "support/program_run.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <memory>

namespace velmora::test {

namespace {

void Start(QProcess& process, const QString& program, const QStringList& args,
           const QString& configHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!configHome.isEmpty()) env.insert("XDG_CONFIG_HOME", configHome);
    env.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(env);
    process.start(program, args);
}

// Waits for the started process to end; its run, or why it was cut short.
ProgramRun Finish(QProcess& process, const QString& program, int timeoutMs) {
    ProgramRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err =
            QString("%1 did not finish within %2 ms and was killed").arg(program).arg(timeoutMs);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

ProgramRun RunProgram(const QString& program, const QStringList& args, const QString& configHome,
                      int timeoutMs) {
    QProcess process;
    Start(process, program, args, configHome);
    return Finish(process, program, timeoutMs);
}

std::vector<ProgramRun> RunProgramsAtOnce(const QString& program,
                                          const std::vector<QStringList>& argLists,
                                          const QString& configHome, int timeoutMs) {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& args : argLists) {
        processes.push_back(std::make_unique<QProcess>());
        Start(*processes.back(), program, args, configHome);
    }
    std::vector<ProgramRun> runs;
    for (const std::unique_ptr<QProcess>& process : processes) {
        runs.push_back(Finish(*process, program, timeoutMs));
    }
    return runs;
}

}  // namespace velmora::test

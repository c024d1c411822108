/*
 * Starts a program in an adjusted copy of the test's environment, waits for it with a limit, and
 * gathers its output and exit code.
 */
#include "support/program_run.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace velmora::test {

ProgramRun RunProgram(const QString& program, const QStringList& args, const QString& configHome,
                      int timeoutMs) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!configHome.isEmpty()) env.insert("XDG_CONFIG_HOME", configHome);
    env.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(env);
    process.start(program, args);
    ProgramRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // The killed process has to be gone before QProcess is destroyed on return.
        process.waitForFinished();
        run.err =
            QString("%1 did not finish within %2 ms and was killed").arg(program).arg(timeoutMs);
        return run;
    }
    // QProcess's exit code means something only after a normal exit, so a crash is mapped to -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace velmora::test

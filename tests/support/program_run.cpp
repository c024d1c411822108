#include "support/program_run.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace velmora::test {

ProgramRun RunProgram(const QString& program, const QStringList& args, const QString& configHome,
                      int timeoutMs) {
    QProcess process;
    const QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", configHome.isEmpty() ? home.filePath(".config") : configHome);
    env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
    env.insert("XDG_CACHE_HOME", home.filePath(".cache"));
    env.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(env);
    process.start(program, args);
    ProgramRun run;
    if (!process.waitForStarted()) {
        run.err = QString("%1 cannot be started: %2").arg(program, process.errorString());
        return run;
    }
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

QString OwnCopyOf(const QString& program) {
    static std::unique_ptr<QTemporaryDir> folder;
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

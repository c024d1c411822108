/*
 * Runs one external command to its end and hands back its exit state and standard output.
 */
#include "platform/process_command_runner.h"

#include <QProcess>

namespace velmora::platform {

CommandResult ProcessCommandRunner::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    CommandResult result;
    if (!process.waitForStarted(timeoutMs_)) return result;
    // Starting and finishing each get the full timeout, so with 10000 a call can wait nearly 20
    // seconds before the kill.
    if (!process.waitForFinished(timeoutMs_)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    return result;
}

}  // namespace velmora::platform

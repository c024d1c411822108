#pragma once
// Runs one of the built programs (velmora-cli, velmora-art) as a person would from a shell,
// and keeps what it printed and how it ended.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora::test {

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not finish in time or crashed
    QByteArray out;     // standard output, as bytes
    QString err;        // standard error, or why the run was cut short
    QString Out() const { return QString::fromUtf8(out); }
};

// Runs program with args in the test's environment; configHome, when given, becomes its
// XDG_CONFIG_HOME, so it reads and writes settings of its own.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QString& configHome = QString(), int timeoutMs = 60000);

// Runs program once for each argument list, all at the same time, as RunProgram does each; the
// runs in the order of the lists.
std::vector<ProgramRun> RunProgramsAtOnce(const QString& program,
                                          const std::vector<QStringList>& argLists,
                                          const QString& configHome = QString(),
                                          int timeoutMs = 60000);

}  // namespace velmora::test

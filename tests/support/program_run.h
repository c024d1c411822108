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

// Runs program with args in the test's environment, with a fresh HOME of its own and the XDG
// folders below it, so it never reads or writes the user's settings and data; configHome, when
// given, becomes its XDG_CONFIG_HOME, so the test can give it settings.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QString& configHome = QString(), int timeoutMs = 60000);

// Runs program once for each argument list, all at the same time, as RunProgram does each; the
// runs in the order of the lists.
std::vector<ProgramRun> RunProgramsAtOnce(const QString& program,
                                          const std::vector<QStringList>& argLists,
                                          const QString& configHome = QString(),
                                          int timeoutMs = 60000);

// The copy of a built program in the test process's own copy of the build's program folder
// (support/program_folder_copy.sh: the executables copied, the data linked), made at the first
// call and removed when the process ends. A program's folder is its install directory when no
// settings name one: a run of the copy writes its projects, caches and scratch files there,
// never into the build's program folder.
QString OwnCopyOf(const QString& program);

}  // namespace velmora::test

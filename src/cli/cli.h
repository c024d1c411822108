#pragma once
// velmora-cli: shared pieces of the command-line tool. Each command lives in its own cmd_*.cpp
// and is listed, with its usage and help, in command_table.cpp.
#include <QString>
#include <QStringList>

#include <cstdio>

#include "platform/install_directory.h"

namespace velmora::cli {

// Exit codes: 0 done, 1 failure (one-line reason on stderr), 2 usage error.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Prints "velmora-cli: TEXT" on stderr: a remark beside the result, such as why a list is empty.
// Control characters in it (of a name, say) are shown as \xHH, so it stays one line.
void Note(const QString& text);
// Prints "velmora-cli: REASON" on stderr and returns kExitFailure.
int Fail(const QString& reason);
// Prints "usage: velmora-cli USAGE" on stderr and returns kExitUsage.
int Usage(const QString& usage);
// Writes text to standard output as UTF-8.
void Print(const QString& text);

// The install directory the program would use: the settings' InstallPath when the settings
// file exists and names one, else the folder of this executable, or in the installed layout
// the user's data folder (platform/data_folders.h). Changes nothing.
platform::InstallDirectory ResolveInstallDirectory();

// The install directory's path, after linking an installed program's shared data into the
// user's folder as the program does at its start; ends with "/".
QString PrepareInstallDirectory();

}  // namespace velmora::cli

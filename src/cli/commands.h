#pragma once
// The commands of velmora-cli; main.cpp lists them. args exclude the command name.
#include <QStringList>

namespace velmora::cli {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const QStringList& args);
};

// Each command is declared here and defined in its own cmd_*.cpp.

// settings: every effective setting, then the install directory.
int RunSettings(const QStringList& args);
// make-pack SRC NAME [--install-dir DIR]: checks a folder of frames and installs it as a pack.
int RunMakePack(const QStringList& args);

}  // namespace velmora::cli

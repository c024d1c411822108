#pragma once
// The commands of velmora-cli: one table (command_table.cpp) holds each command's name, usage,
// help text and entry point, so --help, COMMAND --help and the usage errors say the same.
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::cli {

// One line of a command's help: an option or sub-command as typed, and what it does.
struct HelpEntry {
    const char* term;  // "--ppi 100|300", "list FILE"
    const char* text;
};

struct Command {
    const char* name;
    const char* usage;    // the arguments after "velmora-cli", the command's name first
    const char* brief;    // a few words for the list of commands
    const char* summary;  // what it does, for COMMAND --help
    std::vector<HelpEntry> entries;
    int (*run)(const QStringList& args);  // args exclude the command's name
};

// Every command, in the order --help lists them.
const std::vector<Command>& Commands();
// The command of that name, or null.
const Command* FindCommand(const QString& name);

// "usage: velmora-cli --version | --help | COMMAND [ARGUMENTS]" and the list of commands.
QString ProgramHelp();
// The command's usage, summary and entries, as COMMAND --help prints them.
QString CommandHelp(const Command& command);
// Prints "usage: velmora-cli USAGE" for the named command on stderr, with the remark after it
// when given, and returns kExitUsage.
int UsageOf(const char* name, const QString& remark = QString());

// Each command is defined in its own cmd_*.cpp.

// settings: every effective setting, then the install directory.
int RunSettings(const QStringList& args);
// make-pack SRC NAME [--install-dir DIR]: checks a folder of frames and installs it as a pack.
int RunMakePack(const QStringList& args);
// pak list|names|find|cat|decode FILE ...: a pak file read through the pack reader.
int RunPak(const QStringList& args);
// packs: the installed frame packs, one a line: name, frames, has-label.
int RunPacks(const QStringList& args);
// frames PACK: the pack's frames in the frame browser's order.
int RunFrames(const QStringList& args);
// index PACK: opens the pack's thumbnail index, building it when absent.
int RunIndex(const QStringList& args);
// frame PHOTO... --pack NAME --frame NAME --out DIR [...]: photos framed and saved as JPEGs.
int RunFrame(const QStringList& args);
// Begins the frame command with those arguments before the rest of the process is set up: its
// first photos start being read. RunFrame with the same arguments carries it on.
void BeginFrame(const QStringList& args);
// projects: the projects in MyFrames, one a line.
int RunProjects(const QStringList& args);
// project show FILE: every field of a project file as name=value lines.
int RunProject(const QStringList& args);
// render FILE OUT.jpg: a project file rendered as the program saves it as JPEG.
int RunRender(const QStringList& args);
// dib FILE: the packed DIB the clipboard copy's reader makes of a BMP or DIB file.
int RunDib(const QStringList& args);

}  // namespace velmora::cli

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

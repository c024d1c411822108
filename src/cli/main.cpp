// velmora-cli: the program's libraries from the command line.
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/cli.h"
#include "cli/commands.h"

namespace {

constexpr const char* kProgramUsage = "--version | --help | COMMAND [ARGUMENTS]";

// Qt's notice about a missing XDG_RUNTIME_DIR is noise for a command-line tool (it runs fine
// in sessions without one, as under sudo or cron); every other message is printed as usual.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("XDG_RUNTIME_DIR not set")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool IsHelp(const char* arg) {
    return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
}

// True when a command's arguments ask for its help: "-h" or "--help" first, or "--help"
// anywhere before a "--" that ends the options.
bool AsksForHelp(int argc, char** argv) {
    if (argc > 2 && IsHelp(argv[2])) return true;
    for (int i = 2; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora::cli;
    // The version and every help need nothing of Qt's start-up.
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        Print(QString("velmora-cli %1\n").arg(VELMORA_VERSION));
        return kExitOk;
    }
    if (argc > 1 && IsHelp(argv[1])) {
        Print(ProgramHelp());
        return kExitOk;
    }
    const Command* asked = argc > 1 ? FindCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (asked && AsksForHelp(argc, argv)) {
        Print(CommandHelp(*asked));
        return kExitOk;
    }
    qInstallMessageHandler(FilterQtMessages);
    // A failed output is told in the command's own one-line reason, so the program's log of it
    // stays off unless QT_LOGGING_RULES asks for it ("velmora.*=true"); so is Qt's JPEG reader's
    // copy of libjpeg's message, which a photo's failure line holds.
    QLoggingCategory::setFilterRules("velmora.*.warning=false\nqt.gui.imageio.jpeg.warning=false");
    // Pictures and fonts need a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // The frame command's photos start being read before the GUI application is made, which
    // alone takes a few milliseconds of a photo's whole run.
    if (asked && std::strcmp(asked->name, "frame") == 0) BeginFrame(args.mid(1));
    // Qt is given none of the arguments: they are the command's, even those that look like
    // Qt's own options (-platform, -reverse, -session), which it would take away.
    int qtArgc = 1;
    const QGuiApplication app(qtArgc, argv);
    if (args.isEmpty()) return Usage(kProgramUsage);
    const Command* command = FindCommand(args[0]);
    if (!command) return Usage(QString(kProgramUsage) + "  (unknown command: " + args[0] + ")");
    const int status = command->run(args.mid(1));
    // Every file the command made is written, synced and closed, and its own objects are gone:
    // the process ends here, without Qt's teardown, which would load the whole font
    // configuration only to free it.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

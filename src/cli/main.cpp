// velmora-cli: the program's libraries from the command line.
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/frame_arguments.h"

using velmora::cli::Command;

static const std::vector<Command> kCommands = {
    // One row a command; --help lists them in this order.
    {"settings", "settings", velmora::cli::RunSettings},
    {"make-pack", "make-pack SRC NAME [--install-dir DIR]", velmora::cli::RunMakePack},
    {"pak",
     "pak list FILE | names FILE | find FILE NAME | cat FILE NAME [--skip N] [--count N] | "
     "decode FILE NAME OUT.png",
     velmora::cli::RunPak},
    {"packs", "packs", velmora::cli::RunPacks},
    {"frames", "frames PACK", velmora::cli::RunFrames},
    {"index", "index PACK", velmora::cli::RunIndex},
    {"frame", velmora::cli::kFrameUsage, velmora::cli::RunFrame},
    {"projects", "projects", velmora::cli::RunProjects},
    {"project", "project show FILE", velmora::cli::RunProject},
    {"render", "render FILE OUT.jpg [--ppi 100|300] | FILE OUT.bmp", velmora::cli::RunRender},
    {"dib", "dib FILE", velmora::cli::RunDib},
};

static int PrintHelp() {
    velmora::cli::Print("usage: velmora-cli --version | --help | COMMAND ...\ncommands:\n");
    for (const Command& command : kCommands) {
        velmora::cli::Print(QString("  velmora-cli %1\n").arg(command.usage));
    }
    return velmora::cli::kExitOk;
}

// Qt's notice about a missing XDG_RUNTIME_DIR is noise for a command-line tool (it runs fine
// in sessions without one, as under sudo or cron); every other message is printed as usual.
static void FilterQtMessages(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (message.contains("XDG_RUNTIME_DIR not set")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char** argv) {
    qInstallMessageHandler(FilterQtMessages);
    // A failed output is told in the command's own one-line reason, so the program's log of it
    // stays off unless QT_LOGGING_RULES asks for it ("velmora.*=true"); so is Qt's JPEG reader's
    // copy of libjpeg's message, which a photo's failure line holds.
    QLoggingCategory::setFilterRules("velmora.*.warning=false\nqt.gui.imageio.jpeg.warning=false");
    // Pictures and fonts need a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The frame command's photos start being read before the GUI application is made, which
    // alone takes a few milliseconds of a photo's whole run.
    if (argc > 1 && std::strcmp(argv[1], "frame") == 0) {
        QStringList frameArgs;
        for (int i = 2; i < argc; ++i) frameArgs << QString::fromLocal8Bit(argv[i]);
        velmora::cli::BeginFrame(frameArgs);
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return velmora::cli::Usage("--version | --help | COMMAND ...");
    if (args[0] == "--version") {
        velmora::cli::Print(QString("velmora-cli %1\n").arg(VELMORA_VERSION));
        return velmora::cli::kExitOk;
    }
    if (args[0] == "--help" || args[0] == "-h") return PrintHelp();
    for (const Command& command : kCommands) {
        if (args[0] != command.name) continue;
        const int status = command.run(args.mid(1));
        // Every file the command made is written, synced and closed, and its own objects are gone:
        // the process ends here, without Qt's teardown, which would load the whole font
        // configuration only to free it.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return velmora::cli::Usage("--version | --help | COMMAND ...  (unknown command: " + args[0] +
                               ")");
}

// velmora: the program. Nothing here but start-up and the message loop.
//   velmora [PHOTO]   PHOTO: a picture file to frame once the splash has passed
//   velmora --help | --version
#include "shell/app.h"
#include "shell/desktop_identity.h"
#include "shell/display_opening.h"
#include "shell/instance_socket.h"
#include "shell/outside_photo.h"
#include "shell/real_services.h"
#include "shell/termination_signals.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The photo named on the command line (the launcher's %F may name several: the first counts),
// made absolute so a running program can open it from its own folder.
QString PhotoArgument(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments[1].isEmpty()) return {};
    return QFileInfo(arguments[1]).absoluteFilePath();
}

// What --help prints; the man page velmora(1) says the same at length.
constexpr const char* kHelp =
    "usage: velmora [PHOTO]\n"
    "       velmora --help | --version\n"
    "Puts a photo into a decorative picture frame. Given a PHOTO, the program\n"
    "frames it once the splash has passed; while Velmora runs, a second start\n"
    "hands its PHOTO to the running program and ends. velmora-cli(1) frames\n"
    "photos and reads Velmora's data without a window.\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before any display is looked for. A photo of that name is given as ./--help.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
    // Without a display: one line on stderr and status 1.
    const std::unique_ptr<QApplication> application = velmora::OpenApplication(argc, argv);
    if (!application) return 1;
    velmora::SetDesktopIdentity();
    const QString photo = PhotoArgument(QApplication::arguments());
    // A program already runs for this user: it takes the photo, and this start ends.
    const QString socketPath = velmora::InstanceSocketPath();
    if (velmora::HandToRunningInstance(socketPath, photo)) return 0;

    std::unique_ptr<velmora::App> app;
    // Before start-up, so a request during the splash ends the program too; once the windows
    // exist it ends as a window close does, keeping the creation being framed.
    velmora::QuitOnTerminationSignals(application.get(),
                                      [&app] { velmora::EndProgram(app.get()); });
    // The real services reach the App's top-level window and install directory through `app`
    // once StartUp has filled it (see RealServices).
    app = velmora::StartUp(velmora::DefaultStartupPaths(), velmora::RealServices(app));
    velmora::InstanceServer instance(
        [&app](const QString& path) { velmora::OpenOutsidePhoto(*app, path); });
    instance.Listen(socketPath);
    if (!photo.isEmpty()) velmora::OpenOutsidePhoto(*app, photo);
    return velmora::RunMessageLoop();
}

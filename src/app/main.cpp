// velmora: the program. Nothing here but start-up and the message loop.
#include "shell/app.h"
#include "shell/real_services.h"
#include "shell/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("velmora");
    velmora::QuitOnTerminationSignals(&application);
    // The real services reach the App's top-level window and install directory through `app`
    // once StartUp has filled it (see RealServices).
    std::unique_ptr<velmora::App> app;
    app = velmora::StartUp(velmora::DefaultStartupPaths(), velmora::RealServices(app));
    return velmora::RunMessageLoop();
}

// velmora: the program. Nothing here but start-up and the message loop.
#include "shell/app.h"
#include "shell/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("velmora");
    velmora::QuitOnTerminationSignals(&application);
    std::unique_ptr<velmora::App> app = velmora::StartUp(velmora::DefaultStartupPaths());
    return velmora::RunMessageLoop();
}

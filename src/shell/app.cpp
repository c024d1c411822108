/*
 * Builds the App in one fixed sequence, runs the event loop and ends the program. StartUp fills
 * the App's members in place, and later steps read what earlier ones stored: settings give the
 * install directory, that gives the data paths, and the windows are then created, registered with
 * the screen switcher and attached. A failed data link or a refused settings file is reported
 * without stopping the start. EndProgram leaves through the back window once there is an App.
 */
#include "shell/app.h"

#include "platform/log_categories.h"
#include "platform/pump.h"
#include "platform/shared_links.h"
#include "projects/save_leftovers.h"
#include "screens/canvas_window.h"
#include "screens/frame_browser_screen.h"
#include "screens/framing_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/options_screen.h"
#include "screens/project_browser_screen.h"
#include "shell/back_window.h"
#include "shell/screen_contexts.h"
#include "skin/skin.h"
#include "skin/skin_paths.h"

#include <QApplication>

namespace velmora {

namespace {

// Takes the window pointers from app.windows, so CreateWindows must have filled it first. The
// canvas has no ScreenId and is set separately.
void RegisterScreens(App& app) {
    WindowSet& w = app.windows;
    app.screens.SetScreen(ScreenId::MainMenu, w.mainMenu);
    app.screens.SetScreen(ScreenId::Framing, w.framing);
    app.screens.SetScreen(ScreenId::FrameBrowser, w.frameBrowser);
    app.screens.SetScreen(ScreenId::ProjectBrowser, w.projectBrowser);
    app.screens.SetScreen(ScreenId::Options, w.options);
    app.screens.SetCanvas(w.canvas);
}

}  // namespace

StartupPaths DefaultStartupPaths() {
    return {platform::SettingsStore::DefaultPath(), QCoreApplication::applicationDirPath()};
}

App::App(const QString& settingsFile) : settingsStore(settingsFile) {}

std::unique_ptr<App> StartUp(const StartupPaths& paths, Services services) {
    // The store notes here whether the settings file existed before this start.
    auto app = std::make_unique<App>(paths.settingsFile);
    // Must come before webSite is built below, which dereferences services.webOpener.
    app->services = std::move(services);
    app->settings = platform::ReadStartupSettings(app->settingsStore);
    // A settings file that is not read is said on stderr and in the log, and over the menu.
    const QString settingsRefusal = app->settingsStore.RefusalNotice();
    if (!settingsRefusal.isEmpty()) qCWarning(lcSettings).noquote() << settingsRefusal;
    app->installDirectory =
        platform::DetermineInstallDirectory(app->settingsStore, paths.executableFolder);
    QString linkError;
    if (!platform::LinkSharedData(app->installDirectory.sharedPath, app->installDirectory.path,
                                  &linkError))
        qWarning("velmora: %s", qPrintable(linkError));
    app->projectNumber.value = app->settings.currentFrame;
    RemoveSaveLeftovers(app->installDirectory.path);

    app->labelFont = LabelFont();
    app->noticeFont = NoticeFont();
    app->packReader.installDirectory = app->installDirectory.path;
    app->webSite =
        WebSite(app->settingsStore, app->installDirectory.path, *app->services.webOpener);
    // Any nonzero fullScreen setting selects full screen.
    app->windows = CreateWindows(app->settings.fullScreen != 0);
    RegisterScreens(*app);
    AttachScreens(*app);
    // Closing the window on the framing screen keeps the creation, as Back would.
    app->windows.back->SetLastWords([&w = app->windows] { w.framing->SaveBeforeQuit(); });
    ShowBackWindow(app->windows);
    // The notice is turned into a sentence for the menu: "file not read" would show as "File not
    // read."
    if (!settingsRefusal.isEmpty()) {
        app->windows.mainMenu->SayAtStart(settingsRefusal.left(1).toUpper() +
                                          settingsRefusal.mid(1) + ".");
    }

    // The scale comes from the main menu's pixel ratio, so the windows must exist by now.
    app->splash = LoadSplash(app->installDirectory.path,
                             SkinScaleFor(app->windows.mainMenu->devicePixelRatioF()));
    // Until AttachTextEditor has given the editor its context, OpenTextEditor returns without
    // showing anything.
    CreateTextEditor(app->windows);
    AttachTextEditor(*app);
    app->creation.printSize = kPrintSize6x4;
    return app;
}

int RunMessageLoop() {
    return QApplication::exec();
}

void EndProgram(App* app) {
    if (app) {
        // Runs the last words set in StartUp, so the framing screen saves first.
        app->windows.back->EndProgram();
    } else {
        platform::QuitProgram();
    }
}

}  // namespace velmora

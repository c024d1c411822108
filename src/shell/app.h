#pragma once
// App: the one object that owns every piece of program state and every window. main makes it
// through StartUp and runs the message loop; nothing else is global.
#include "frames/frame_list.h"
#include "frames/pack_list.h"
#include "imaging/image.h"
#include "imaging/log_font.h"
#include "output/reduced_photo.h"
#include "pack/pack_reader.h"
#include "platform/install_directory.h"
#include "platform/settings.h"
#include "projects/project_number.h"
#include "projects/project_preview.h"
#include "shell/window_set.h"
#include "skin/screen_switcher.h"
#include "skin/services.h"
#include "skin/skin.h"
#include "skin/web_site.h"
#include "workspace/creation.h"
#include "workspace/creation_history.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace velmora {

// Where start-up finds its settings file and what counts as the executable's folder.
struct StartupPaths {
    QString settingsFile;
    QString executableFolder;
};
// The settings store's default file and the running executable's folder.
StartupPaths DefaultStartupPaths();

// Members are destroyed in reverse order: the windows go first, while the screen switcher and
// all the state their screens hold references to still exist. Keep them last.
struct App {
    explicit App(const QString& settingsFile);

    platform::SettingsStore settingsStore;
    platform::StartupSettings settings;  // read once at start-up, clamped
    platform::InstallDirectory installDirectory;
    ProjectNumber projectNumber;    // the current project; CurrentFrame at start-up
    LogFont labelFont;              // the main menu's version line, frame captions
    LogFont noticeFont;             // the notice while a thumbnail index is built
    Image splash;                   // GameArt/SplashScreen.jpg; without picture if missing
    PackReader packReader;          // the pak archives, open for one operation at a time
    Skin skin;                      // loaded at the end of the splash
    ProjectPreview projectPreview;  // the project saved last, loaded with the skin
    Services services;              // handed in by main (the real ones) or by a test
    WebSite webSite;                // the WebSite setting, or the shipped help pages
    PackList packList;              // the installed frame packs, listed after the splash
    FrameList frameList;            // the frames of the pack opened last
    Creation creation;
    CreationHistory history{creation};  // undo and redo of the creation on screen
    ReducedPhotoCache photoCache;       // the photo's reduced copies for the canvas and outputs
    ScreenSwitcher screens;
    WindowSet windows;
};

// Start-up up to the message loop: settings, install directory, project number, every window
// (the back window and the main menu shown), the splash picture, the text-object editor and
// the creation's print format. The App takes `services` over and the screens work through
// them; every one must be given.
std::unique_ptr<App> StartUp(const StartupPaths& paths, Services services);

// The message loop; returns the program's exit code (0 after QuitProgram).
int RunMessageLoop();

// The end asked for from outside (a termination request): as the back window's close ends the
// program, keeping the creation being framed; before StartUp has made the App (a null app), just
// the end of the message loop.
void EndProgram(App* app);

}  // namespace velmora

#include "shell/screen_contexts.h"

#include "frames/pack_list.h"
#include "options/options_screen.h"
#include "shell/app.h"
#include "shell/main_menu_screen.h"
#include "workspace/canvas_window.h"

namespace velmora {

void AttachScreens(App& app) {
    WindowSet& w = app.windows;
    w.mainMenu->Attach({
        .skin = app.skin,
        .packLayer = app.packLayer,
        .click = app.click,
        .screens = app.screens,
        .webSite = app.webSite,
        .settings = app.settingsStore,
        .splash = app.splash,
        .labelFont = app.labelFont,
        .creation = app.creation,
        .canvas = *w.canvas,
        .options = *w.options,
        .projectNumber = app.projectNumber,
        .listFramePacks = [&app] { ListFramePacks(app.packList, app.installDirectory.path); },
    });
    w.options->Attach({
        .skin = app.skin,
        .click = app.click,
        .screens = app.screens,
        .store = app.settingsStore,
        .settings = app.settings,
        .webSite = app.webSite,
        .dialogs = [&app]() -> platform::Dialogs& { return *app.dialogs; },
    });
}

}  // namespace velmora

/*
 * Raises the window first, then routes a non-empty path by the screen that is showing.
 */
#include "shell/outside_photo.h"

#include <QWidget>

#include "screens/framing_screen.h"
#include "screens/main_menu_screen.h"
#include "shell/app.h"

namespace velmora {

void OpenOutsidePhoto(App& app, const QString& path) {
    if (QWidget* window = app.windows.topLevel.get()) {
        window->raise();
        window->activateWindow();
    }
    if (path.isEmpty()) return;
    const std::optional<ScreenId> current = app.screens.Current();
    // The splash is asked about first, so during it the path goes to the menu whatever Current()
    // gives.
    if (app.windows.mainMenu->InSplash() || current == ScreenId::MainMenu) {
        app.windows.mainMenu->FramePhotoFile(path);
    } else if (current == ScreenId::Framing) {
        app.windows.framing->LoadPhotoFile(path);
    }
}

}  // namespace velmora

#pragma once
// FRAME_MAIN, the main menu screen "Aldervue Main": the first screen and the hub between the
// others. Its first paint shows the splash; afterwards the menu, its buttons and the preview.
#include "platform/surface_window.h"

namespace velmora {

class MainMenuScreen : public platform::SurfaceWindow {
    Q_OBJECT
public:
    explicit MainMenuScreen(QWidget* backWindow);
};

}  // namespace velmora

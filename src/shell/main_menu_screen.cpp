/*
 * Sets up the menu surface: black background, class name, title and 800 x 600 place.
 */
#include "shell/main_menu_screen.h"

#include "shell/screen_geometry.h"

namespace velmora {

MainMenuScreen::MainMenuScreen(QWidget* backWindow)
    : SurfaceWindow(Background::Black, backWindow) {
    SetClassName("FRAME_MAIN");
    setWindowTitle("Aldervue Main");
    PlaceAsScreen(*this);
}

}  // namespace velmora

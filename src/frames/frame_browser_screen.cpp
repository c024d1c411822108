/*
 * Sets up a bare screen window on a black background, with no browsing logic of its own.
 */
#include "frames/frame_browser_screen.h"

#include "shell/screen_geometry.h"

namespace velmora {

FrameBrowserScreen::FrameBrowserScreen(QWidget* backWindow)
    : SurfaceWindow(Background::Black, backWindow) {
    SetClassName("FRAME_BROWSE");
    setWindowTitle("Aldervue Frame Browser");
    PlaceAsScreen(*this);
}

}  // namespace velmora

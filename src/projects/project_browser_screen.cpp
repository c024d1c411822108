#include "projects/project_browser_screen.h"

#include "skin/screen_geometry.h"

namespace velmora {

ProjectBrowserScreen::ProjectBrowserScreen(QWidget* backWindow)
    : SurfaceWindow(Background::Black, backWindow) {
    SetClassName("PROJECT_BROWSE");
    setWindowTitle("Aldervue Project Browser");
    PlaceAsScreen(*this);
}

}  // namespace velmora

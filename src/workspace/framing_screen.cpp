#include "workspace/framing_screen.h"

#include "skin/screen_geometry.h"

namespace velmora {

FramingScreen::FramingScreen(QWidget* backWindow) : SurfaceWindow(Background::Black, backWindow) {
    SetClassName("FRAME_WORK");
    setWindowTitle("Aldervue Create");
    PlaceAsScreen(*this);
}

}  // namespace velmora

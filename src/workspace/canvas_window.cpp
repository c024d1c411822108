#include "workspace/canvas_window.h"

namespace velmora {

CanvasWindow::CanvasWindow(QWidget* framingScreen)
    : SurfaceWindow(Background::White, framingScreen) {
    SetClassName("FRAME_DRAW_AREA");
    setGeometry(219, 50, 400, 500);
    setCursor(Qt::PointingHandCursor);
    // Takes the keyboard focus when the framing screen is shown.
    setFocusPolicy(Qt::StrongFocus);
}

void CanvasWindow::Place(const QRect& rect) {
    setGeometry(rect);
    Invalidate(true);
}

}  // namespace velmora

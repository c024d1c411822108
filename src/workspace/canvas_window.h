#pragma once
// FRAME_DRAW_AREA, the composition canvas: a white child window of the framing screen with the
// hand cursor. The model moves and sizes it per print format through CanvasGeometry.
#include "platform/surface_window.h"
#include "workspace/canvas_geometry.h"

namespace velmora {

class CanvasWindow : public platform::SurfaceWindow, public CanvasGeometry {
    Q_OBJECT
public:
    explicit CanvasWindow(QWidget* framingScreen);

    void Place(const QRect& rect) override;
};

}  // namespace velmora

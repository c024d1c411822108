#pragma once
// How the model reaches the canvas window without depending on any window code: the canvas
// window implements Place, and whoever owns both hands the window to ApplyCanvasLayout.
#include <QRect>

namespace velmora {

class CanvasGeometry {
public:
    virtual ~CanvasGeometry() = default;
    // Moves and sizes the canvas to rect (the framing screen's client pixels) and asks for a
    // repaint.
    virtual void Place(const QRect& rect) = 0;
};

}  // namespace velmora

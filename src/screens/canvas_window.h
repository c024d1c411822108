#pragma once
// FRAME_DRAW_AREA, the composition canvas: a white child window of the framing screen with the
// hand cursor. It paints the creation and lets the mouse move the photo and the text objects
// (only an outline follows the pointer until the release), Delete empty the selected text
// object, the space bar show the photo through the frame while held, and the wheel zoom. The
// arrow keys move the selected text, or else the photo, by a pixel (with Shift by ten), + and -
// zoom as the wheel does, and Escape lets the selected text go. Each change is one step of the
// creation's undo history; a drag is one, and so are the repeated steps of a held key or a
// turned wheel. It takes the place of the creation's canvas layout when told that the layout
// changed.
#include "platform_ui/surface_window.h"
#include "workspace/canvas_drag.h"

class QKeyEvent;

namespace velmora {

class CreationHistory;
class ReducedPhotoCache;
struct Creation;

// What one wheel step changes the zoom by, whatever the wheel's delta.
inline constexpr double kWheelZoomStep = 0.01;
// How far an arrow key moves the selected text or the photo, in canvas pixels.
inline constexpr int kNudgePixels = 1;
inline constexpr int kShiftNudgePixels = 10;

class CanvasWindow : public platform::SurfaceWindow {
    Q_OBJECT
public:
    explicit CanvasWindow(QWidget* framingScreen);

    // Hands over the creation it shows, where the photo's reduced copies are kept and the
    // creation's undo history (none: changes are not recorded); until then it paints only
    // white and ignores input.
    void Attach(Creation& creation, ReducedPhotoCache* photoCache,
                CreationHistory* history = nullptr);

    // Moves and sizes the canvas to the creation's layout (CanvasRect) and repaints it; a
    // canvas size of no format leaves it where it is.
    void FollowLayout();

    const CanvasDrag& Drag() const { return drag_; }
    bool SpaceHeld() const { return spaceHeld_; }
    // A new photo's outline starts from the canvas origin.
    void ResetOutline() { drag_.lastOutline = QPoint(0, 0); }

    // The keys and the wheel as the canvas takes them; the framing screen forwards its own.
    void KeyDown(const QKeyEvent& event);
    void KeyUp(const QKeyEvent& event);
    void WheelTurned(int angleDelta);

protected:
    void PaintSurface(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Moves the drag outline by a pair of inversions: away from where it was, to where it is.
    void DrawOutline();
    void InvertSelectedText();
    // An arrow key: the selected text in use, or else the photo, moved by (dx, dy).
    void Nudge(int dx, int dy);
    void Zoom(double step);
    void LetTextGo();

    Creation* creation_ = nullptr;
    ReducedPhotoCache* photoCache_ = nullptr;
    CreationHistory* history_ = nullptr;
    CanvasDrag drag_;
    bool spaceHeld_ = false;
};

}  // namespace velmora

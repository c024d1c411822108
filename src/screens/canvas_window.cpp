#include "screens/canvas_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "screens/canvas_paint.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/text_slots.h"

namespace velmora {

namespace {
QRect TextBox(const TextObject& object) {
    return QRect(object.left, object.top, object.right - object.left, object.bottom - object.top);
}
}  // namespace

CanvasWindow::CanvasWindow(QWidget* framingScreen)
    : SurfaceWindow(Background::White, framingScreen) {
    SetClassName("FRAME_DRAW_AREA");
    setGeometry(219, 50, 400, 500);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName("Canvas");
    setAccessibleDescription("The photo in its frame; drag the photo or a text to move it");
    // Takes the keyboard focus when the framing screen is shown.
    setFocusPolicy(Qt::StrongFocus);
}

void CanvasWindow::Attach(Creation& creation, ReducedPhotoCache* photoCache) {
    creation_ = &creation;
    photoCache_ = photoCache;
}

void CanvasWindow::FollowLayout() {
    if (!creation_) return;
    const QRect place = CanvasRect(*creation_);
    if (place.isNull()) return;
    setGeometry(place);
    Invalidate(true);
}

void CanvasWindow::PaintSurface(QPainter& painter) {
    if (!creation_) return;
    if (drag_.dragging) {
        DrawOutline();
        return;
    }
    PaintCanvas(painter, *creation_, spaceHeld_, photoCache_);
    InvertSelectedText();
}

void CanvasWindow::DrawOutline() {
    const QSize size = OutlineSize(*creation_);
    if (drag_.lastOutline != drag_.position) InvertRect(QRect(drag_.lastOutline, size));
    InvertRect(QRect(drag_.position, size));
    drag_.lastOutline = drag_.position;
}

void CanvasWindow::InvertSelectedText() {
    // A slot that is not in use is neither drawn nor highlighted.
    const TextObject* selected = SelectedTextObject(*creation_);
    if (selected && selected->state == kTextObjectInUse) InvertRect(TextBox(*selected));
}

void CanvasWindow::mousePressEvent(QMouseEvent* event) {
    if (!creation_ || event->button() != Qt::LeftButton) return;
    // The last paint highlighted the selection; the outline starts from the plain picture.
    InvertSelectedText();
    BeginDrag(drag_, *creation_, event->position().toPoint());
    DrawOutline();
    setFocus(Qt::MouseFocusReason);
}

void CanvasWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!creation_ || !drag_.dragging) return;
    if (MoveDrag(drag_, event->position().toPoint())) DrawOutline();
}

void CanvasWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!creation_ || event->button() != Qt::LeftButton || !drag_.dragging) return;
    EndDrag(drag_, *creation_);
    Invalidate(true);
}

void CanvasWindow::KeyDown(const QKeyEvent& event) {
    if (!creation_) return;
    if (event.key() == Qt::Key_Delete) {
        TextObject* selected = SelectedTextObject(*creation_);
        if (!selected) return;
        EraseTextObject(*selected);
        Invalidate(true);
    } else if (event.key() == Qt::Key_Space && !spaceHeld_) {
        spaceHeld_ = true;
        Invalidate(true);
    }
}

void CanvasWindow::KeyUp(const QKeyEvent& event) {
    // A held key repeats as release and press pairs; only the real release counts.
    if (event.isAutoRepeat()) return;
    spaceHeld_ = false;
}

void CanvasWindow::WheelTurned(int angleDelta) {
    if (!creation_ || angleDelta == 0) return;
    creation_->zoom += angleDelta > 0 ? kWheelZoomStep : -kWheelZoomStep;
    Invalidate(true);
}

void CanvasWindow::keyPressEvent(QKeyEvent* event) {
    KeyDown(*event);
}
void CanvasWindow::keyReleaseEvent(QKeyEvent* event) {
    KeyUp(*event);
}
void CanvasWindow::wheelEvent(QWheelEvent* event) {
    WheelTurned(event->angleDelta().y());
}

}  // namespace velmora

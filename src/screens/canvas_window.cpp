/*
 * Turns mouse, key and wheel input into changes of the attached creation and repaints the canvas
 * from it. Edits run inside an undo step and end in Invalidate, which leads back to PaintSurface.
 * A drag works differently: press, move and release only shift an inverted outline over the
 * standing picture, and the full picture is painted again after the release. Highlight and outline
 * both rely on a second inversion of the same rectangle restoring the pixels, so the order of
 * those calls matters.
 */
#include "screens/canvas_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "screens/canvas_paint.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/creation_history.h"
#include "workspace/text_slots.h"

namespace velmora {

namespace {
// Right and bottom are exclusive edges: left 10 and right 60 give a width of 50, covering columns
// 10 to 59.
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

// Only addresses are kept, so what is passed here has to outlive its use by the canvas.
void CanvasWindow::Attach(Creation& creation, ReducedPhotoCache* photoCache,
                          CreationHistory* history) {
    creation_ = &creation;
    photoCache_ = photoCache;
    history_ = history;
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
    // The picture comes first because the highlight inverts what is already drawn, and because
    // painting refits the text boxes, so the highlight takes the new box.
    PaintCanvas(painter, *creation_, spaceHeld_, photoCache_);
    InvertSelectedText();
}

// Moving from (10, 10) to (13, 10) inverts the old rectangle back to the picture, then inverts the
// new one. When both positions are equal only one inversion runs, since two would cancel out.
void CanvasWindow::DrawOutline() {
    const QSize size = OutlineSize(*creation_);
    if (drag_.lastOutline != drag_.position) InvertRect(QRect(drag_.lastOutline, size));
    InvertRect(QRect(drag_.position, size));
    drag_.lastOutline = drag_.position;
}

void CanvasWindow::InvertSelectedText() {
    // A slot that is not in use is neither drawn nor highlighted.
    const TextObject* selected = SelectedTextObject(*creation_);
    // Calling this twice removes the highlight, provided the box has not changed in between;
    // mousePressEvent depends on that.
    if (selected && selected->state == kTextObjectInUse) InvertRect(TextBox(*selected));
}

void CanvasWindow::mousePressEvent(QMouseEvent* event) {
    if (!creation_ || event->button() != Qt::LeftButton) return;
    // The last paint highlighted the selection; the outline starts from the plain picture.
    InvertSelectedText();
    // The drag, from press to release, is one step.
    BeginStep(history_);
    BeginDrag(drag_, *creation_, event->position().toPoint());
    DrawOutline();
    setFocus(Qt::MouseFocusReason);
}

void CanvasWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!creation_ || !drag_.dragging) return;
    // Drawn only when MoveDrag returns true: another inversion at the same position would wipe the
    // outline out.
    if (MoveDrag(drag_, event->position().toPoint())) DrawOutline();
}

void CanvasWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!creation_ || event->button() != Qt::LeftButton || !drag_.dragging) return;
    // Ends the drag before the step is closed, so that the final placement belongs to the step
    // begun at the press.
    EndDrag(drag_, *creation_);
    EndStep(history_);
    Invalidate(true);
}

void CanvasWindow::KeyDown(const QKeyEvent& event) {
    if (!creation_) return;
    // The mask is applied before the choice, so Shift with Left calls Nudge(-10, 0) and Left alone
    // Nudge(-1, 0).
    const int nudge = event.modifiers() & Qt::ShiftModifier ? kShiftNudgePixels : kNudgePixels;
    switch (event.key()) {
        case Qt::Key_Delete: {
            TextObject* selected = SelectedTextObject(*creation_);
            if (!selected) return;
            RecordStep(history_, [selected] { EraseTextObject(*selected); });
            Invalidate(true);
            break;
        }
        case Qt::Key_Space:
            // A held key sends repeated presses; after the first there is nothing new to paint.
            if (spaceHeld_) return;
            spaceHeld_ = true;
            Invalidate(true);
            break;
        case Qt::Key_Left:
            Nudge(-nudge, 0);
            break;
        case Qt::Key_Right:
            Nudge(nudge, 0);
            break;
        case Qt::Key_Up:
            // Canvas y grows downwards, so up is negative.
            Nudge(0, -nudge);
            break;
        case Qt::Key_Down:
            Nudge(0, nudge);
            break;
        // "+" is the shifted "=" on many keyboards; both zoom in.
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            Zoom(kWheelZoomStep);
            break;
        case Qt::Key_Minus:
            Zoom(-kWheelZoomStep);
            break;
        case Qt::Key_Escape:
            LetTextGo();
            break;
        default:
            break;
    }
}

void CanvasWindow::Nudge(int dx, int dy) {
    // While the mouse drags, the release places the item.
    if (drag_.dragging) return;
    // A selected slot that is not in use falls through to the photo, just as if no text were
    // selected.
    TextObject* selected = SelectedTextObject(*creation_);
    if (selected && selected->state == kTextObjectInUse) {
        RecordStep(
            history_,
            [selected, dx, dy] {
                // All four edges shift together, which keeps the box's size.
                selected->left += dx;
                selected->right += dx;
                selected->top += dy;
                selected->bottom += dy;
            },
            PhotoCapture::FlagsOnly, StepMerge::Nudge);
    } else if (creation_->photo.HasPicture()) {
        Creation& creation = *creation_;
        RecordStep(
            history_,
            [&creation, dx, dy] {
                creation.photoX += dx;
                creation.photoY += dy;
            },
            PhotoCapture::FlagsOnly, StepMerge::Nudge);
    } else {
        return;
    }
    Invalidate(true);
}

// The step is added, not multiplied: 0.50 becomes 0.51 and 2.00 becomes 2.01. Like Nudge and
// LetTextGo, this uses creation_ unchecked, so callers test it first.
void CanvasWindow::Zoom(double step) {
    Creation& creation = *creation_;
    RecordStep(
        history_, [&creation, step] { creation.zoom += step; }, PhotoCapture::FlagsOnly,
        StepMerge::Zoom);
    Invalidate(true);
}

// A selectedText of -1 means no selection. Letting go is not recorded as an undo step.
void CanvasWindow::LetTextGo() {
    if (drag_.dragging || creation_->selectedText < 0) return;
    creation_->selectedText = -1;
    creation_->textActive = false;
    Invalidate(true);
}

void CanvasWindow::KeyUp(const QKeyEvent& event) {
    // A held key repeats as release and press pairs; only the real release counts.
    if (event.isAutoRepeat()) return;
    spaceHeld_ = false;
}

void CanvasWindow::WheelTurned(int angleDelta) {
    // Zero has to be turned away here, or the choice below would take it as a zoom out. Otherwise
    // only the sign counts: 120 and 15 both give one step.
    if (!creation_ || angleDelta == 0) return;
    Zoom(angleDelta > 0 ? kWheelZoomStep : -kWheelZoomStep);
}

void CanvasWindow::keyPressEvent(QKeyEvent* event) {
    KeyDown(*event);
}
void CanvasWindow::keyReleaseEvent(QKeyEvent* event) {
    KeyUp(*event);
}
void CanvasWindow::wheelEvent(QWheelEvent* event) {
    // Only the vertical turn is passed on, so a purely sideways one arrives as 0 and does nothing.
    WheelTurned(event->angleDelta().y());
}

}  // namespace velmora

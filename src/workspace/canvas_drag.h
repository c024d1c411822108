#pragma once
// Moving things on the canvas with the mouse. A left press on a text object selects it and
// drags it; a press anywhere else drags the photo. While the button is down only an upright
// outline of the dragged item follows the pointer; the release moves the item.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmora {

struct Creation;

struct CanvasDrag {
    bool dragging = false;
    QPoint press;              // canvas point of the press
    QPoint start;              // the dragged item's top-left corner at the press
    QPoint position;           // start moved by the pointer's travel since the press
    QPoint lastOutline;        // where the outline was drawn last
    QPoint lastMouse{-1, -1};  // pointer at the previous move of this drag
};

// The first slot in use, in slot order, whose box holds the point (edges included): it becomes
// selectedText and textActive is set. Without one selectedText becomes -1.
bool HitTestText(Creation& creation, QPoint point);

// The outline's size: the selected text object's box while textActive, else the photo box.
// Empty when neither is there (no photo, nothing hit): such a drag draws no outline.
QSize OutlineSize(const Creation& creation);

// The press: selects by hit test and starts dragging the text object hit, or the photo.
void BeginDrag(CanvasDrag& drag, Creation& creation, QPoint pointer);
// A move while dragging: the new drag position. True when the pointer moved since the last
// move, so the outline must follow.
bool MoveDrag(CanvasDrag& drag, QPoint pointer);
// The release: the dragged item goes to the drag position (a text object keeps its size).
void EndDrag(CanvasDrag& drag, Creation& creation);

}  // namespace velmora

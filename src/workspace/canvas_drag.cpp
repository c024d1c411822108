/*
 * Carries a drag from press to release. BeginDrag picks the item and notes its corner, MoveDrag
 * changes just the CanvasDrag, and EndDrag writes the result into the Creation. Which item is
 * dragged is not kept in the drag but read from the creation's textActive and selectedText, so
 * these must not change in between.
 */
#include "workspace/canvas_drag.h"

#include "workspace/creation.h"
#include "workspace/photo_box.h"

namespace velmora {

bool HitTestText(Creation& creation, QPoint point) {
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        const TextObject& object = creation.textObjects[static_cast<size_t>(slot)];
        if (object.state != kTextObjectInUse) continue;
        if (object.left <= point.x() && point.x() <= object.right && object.top <= point.y() &&
            point.y() <= object.bottom) {
            creation.selectedText = slot;
            creation.textActive = true;
            return true;
        }
    }
    // A miss leaves textActive as it was; BeginDrag clears it itself.
    creation.selectedText = -1;
    return false;
}

QSize OutlineSize(const Creation& creation) {
    if (creation.textActive) {
        const TextObject* object = SelectedTextObject(creation);
        if (!object) return {};
        return QSize(object->right - object->left, object->bottom - object->top);
    }
    return PhotoRect(creation).size();
}

void BeginDrag(CanvasDrag& drag, Creation& creation, QPoint pointer) {
    drag.press = pointer;
    // Forgets the pointer of the previous drag, so a move to that same point still counts as
    // movement.
    drag.lastMouse = QPoint(-1, -1);
    // The hit test must come first, as it sets the selectedText used as an index below.
    if (HitTestText(creation, pointer)) {
        const TextObject& object = creation.textObjects[static_cast<size_t>(creation.selectedText)];
        drag.start = QPoint(object.left, object.top);
    } else {
        creation.textActive = false;
        drag.start = QPoint(creation.photoX, creation.photoY);
    }
    drag.position = drag.start;
    drag.lastOutline = drag.start;
    drag.dragging = true;
}

bool MoveDrag(CanvasDrag& drag, QPoint pointer) {
    if (!drag.dragging) return false;
    // Measured from the press rather than added up move by move: start (40, 30), press (100, 80)
    // and pointer (110, 75) give (50, 25).
    drag.position = drag.start + (pointer - drag.press);
    const bool moved = pointer != drag.lastMouse;
    drag.lastMouse = pointer;
    return moved;
}

void EndDrag(CanvasDrag& drag, Creation& creation) {
    drag.dragging = false;
    if (creation.textActive) {
        TextObject* object = SelectedTextObject(creation);
        if (!object) return;
        // The size is taken before the corner is overwritten: a box from 40 to 140 dropped at 50
        // ends at 150.
        const int width = object->right - object->left;
        const int height = object->bottom - object->top;
        object->left = drag.position.x();
        object->top = drag.position.y();
        object->right = drag.position.x() + width;
        object->bottom = drag.position.y() + height;
        return;
    }
    creation.photoX = drag.position.x();
    creation.photoY = drag.position.y();
}

}  // namespace velmora

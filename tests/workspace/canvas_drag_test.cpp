// The canvas drag: hit tests on text boxes, the outline's size and where a release puts things.
#include <gtest/gtest.h>

#include "workspace/canvas_drag.h"
#include "workspace/creation.h"

namespace velmora {
namespace {

// The far edges are left plus width and top plus height, not QRect's own right() and bottom(),
// which are one less. A box at 10, 10 of 100 by 20 therefore ends at 110, 30.
void PutText(Creation& creation, int slot, QRect box) {
    TextObject& object = creation.textObjects[static_cast<size_t>(slot)];
    object.state = kTextObjectInUse;
    object.left = box.left();
    object.top = box.top();
    object.right = box.left() + box.width();
    object.bottom = box.top() + box.height();
}

// The point 110, 30 is the far corner of slot 3 and also inside slot 5, and goes to slot 3; one
// pixel further right only slot 5 is left. The point 9, 10 lies in the stale box of slot 1 alone,
// so a hit there would mean the slot's state was ignored.
TEST(HitTestText, EdgesAreInsideTheLowerSlotWinsAndEmptySlotsAreNeverHit) {
    Creation creation;
    PutText(creation, 3, QRect(10, 10, 100, 20));  // 10..110 x 10..30
    PutText(creation, 5, QRect(50, 20, 100, 20));  // overlaps slot 3
    creation.textObjects[1].left = 0;              // a stale box in an empty slot
    creation.textObjects[1].right = 500;
    creation.textObjects[1].bottom = 500;
    struct Case {
        QPoint point;
        int slot;  // -1: nothing hit
    } cases[] = {
        {{10, 10}, 3},  {{110, 30}, 3},  {{111, 30}, 5}, {{60, 25}, 3},
        {{150, 40}, 5}, {{151, 40}, -1}, {{9, 10}, -1},  {{200, 200}, -1},
    };
    for (const Case& c : cases) {
        // Cleared so that a true value afterwards must come from this call. The selection is left
        // from the case before, so the miss at 151, 40 also shows that slot 5 is deselected.
        creation.textActive = false;
        const bool hit = HitTestText(creation, c.point);
        EXPECT_EQ(hit, c.slot >= 0) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(creation.selectedText, c.slot) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(creation.textActive, c.slot >= 0);
    }
}

// No text is in use, so the press falls through to the photo. The pointer travels 30 right and 10
// up, which takes the photo from 5, 7 to 35, -3.
TEST(CanvasDrag, ThePhotoMovesByThePointersTravelAndTheSelectionIsDropped) {
    Creation creation;
    creation.photoX = 5;
    creation.photoY = 7;
    creation.selectedText = 4;
    CanvasDrag drag;
    BeginDrag(drag, creation, {100, 100});
    EXPECT_TRUE(drag.dragging);
    EXPECT_EQ(creation.selectedText, -1);
    EXPECT_FALSE(creation.textActive);
    EXPECT_TRUE(MoveDrag(drag, {130, 90}));
    EXPECT_FALSE(MoveDrag(drag, {130, 90}));  // the pointer did not move: nothing to redraw
    EndDrag(drag, creation);
    EXPECT_FALSE(drag.dragging);
    EXPECT_EQ(creation.photoX, 35);
    EXPECT_EQ(creation.photoY, -3);
}

// The press at 60, 60 is inside the box 40..160 x 50..80. A travel of 10, -20 shifts all four
// edges alike, giving 50..170 x 30..60.
TEST(CanvasDrag, ATextObjectMovesAndKeepsItsSize) {
    Creation creation;
    PutText(creation, 2, QRect(40, 50, 120, 30));
    CanvasDrag drag;
    BeginDrag(drag, creation, {60, 60});
    EXPECT_EQ(creation.selectedText, 2);
    EXPECT_TRUE(creation.textActive);
    EXPECT_EQ(OutlineSize(creation), QSize(120, 30));
    MoveDrag(drag, {70, 40});
    EndDrag(drag, creation);
    const TextObject& moved = creation.textObjects[2];
    EXPECT_EQ(QRect(QPoint(moved.left, moved.top), QPoint(moved.right, moved.bottom)),
              QRect(QPoint(50, 30), QPoint(170, 60)));
    // The photo must stay put when a text was grabbed.
    EXPECT_EQ(creation.photoX, 0);
}

TEST(CanvasDrag, APressAndReleaseWithoutMovingChangesNothing) {
    Creation creation;
    creation.photoX = 12;
    PutText(creation, 0, QRect(0, 0, 50, 20));
    // The first press lands on the text box and the second misses it, so both the text drag and
    // the photo drag are tried with no travel.
    for (QPoint press : {QPoint(10, 10), QPoint(300, 300)}) {
        CanvasDrag drag;
        BeginDrag(drag, creation, press);
        EndDrag(drag, creation);
        EXPECT_EQ(creation.photoX, 12);
        EXPECT_EQ(creation.textObjects[0].left, 0);
        EXPECT_EQ(creation.textObjects[0].right, 50);
    }
}

TEST(CanvasDrag, TheOutlineIsThePhotoBoxOrNothing) {
    Creation creation;
    EXPECT_TRUE(OutlineSize(creation).isEmpty());  // no photo, nothing hit
    QImage photo(1000, 500, QImage::Format_RGB32);
    creation.photo = Image(photo);
    creation.canvasWidth = 500;
    creation.canvasHeight = 400;
    // The photo is fitted whole into the canvas: the width allows a scale of 0.5 and the height
    // 0.8, so the smaller one gives 500 by 250.
    EXPECT_EQ(OutlineSize(creation), QSize(500, 250));
    creation.rotation = 30.0f;  // the outline is never turned
    EXPECT_EQ(OutlineSize(creation), QSize(500, 250));
}

}  // namespace
}  // namespace velmora

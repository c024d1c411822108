// The canvas driven as a person would: the drag outline, the keys and the wheel, each change a
// step of the creation's undo history.
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "screens/canvas_window.h"
#include "support/settle.h"
#include "support/solid_image.h"
#include "workspace/creation.h"
#include "workspace/creation_history.h"

namespace velmora {
namespace {

using test::Settle;

// The drag outline and the selected text are shown by inverting pixels, so each colour here has a
// partner with every channel taken from 255: the photo's 100, 150, 200 become 155, 105, 55.
constexpr QColor kMatte(0, 0, 0);
constexpr QColor kInvertedMatte(255, 255, 255);
constexpr QColor kPhoto(100, 150, 200);
constexpr QColor kInvertedPhoto(155, 105, 55);

// The canvas stands in a plain 800 x 600 parent, which owns it, and works on the fixture's own
// creation and history. Tests send it input events, then read either the creation's fields or the
// painted pixels.
class CanvasWindowTest : public ::testing::Test {
protected:
    CanvasWindowTest() {
        back_.resize(800, 600);
        canvas_ = new CanvasWindow(&back_);
        canvas_->setGeometry(164, 82, 500, 400);
        creation_.canvasWidth = 500;
        creation_.canvasHeight = 400;
        creation_.matteColour = 0;
        // A 200 x 100 photo spans the canvas: its box is 500 x 250 at (photoX, photoY).
        creation_.photo = test::SolidImage(200, 100, kPhoto);
        // The box's height follows the photo's shape, 500 x 100 / 200 = 250, so the photo covers
        // rows 100 to 349 and leaves bare matte above and below.
        creation_.photoX = 0;
        creation_.photoY = 100;
        canvas_->Attach(creation_, nullptr, &history_);
        back_.show();
        Settle();
    }
    QColor Pixel(int x, int y) const { return canvas_->Surface().pixelColor(x, y); }
    // The event goes straight to the canvas and is handled before the call returns, so the canvas
    // needs no keyboard focus. autoRepeat marks the events a held key sends, as opposed to a real
    // press or release.
    void Key(QEvent::Type type, int key, bool autoRepeat = false,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(canvas_, &event);
    }
    // Fills slot 2 directly and not through the history, so the setup adds no undo step of its
    // own. The box is 80 x 30, from (10, 20) to (90, 50).
    TextObject& SelectedText() {
        TextObject& object = creation_.textObjects[2];
        object.state = kTextObjectInUse;
        object.left = 10;
        object.top = 20;
        object.right = 90;
        object.bottom = 50;
        SetTextObjectText(object, "Hello");
        creation_.selectedText = 2;
        creation_.textActive = true;
        return object;
    }
    // Only the vertical angle delta carries the turn; the pixel delta stays empty.
    void Wheel(int delta) {
        QWheelEvent event(QPointF(50, 50), canvas_->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas_, &event);
    }

    QWidget back_;
    CanvasWindow* canvas_ = nullptr;
    Creation creation_;
    CreationHistory history_{creation_};
};

TEST_F(CanvasWindowTest, TheOutlineFollowsThePointerAndTheReleaseMovesThePhoto) {
    EXPECT_EQ(Pixel(10, 110), kPhoto);
    // (10, 110) is 10 pixels inside the box's corner at (0, 100) and falls within the outline's
    // width; (10, 90) is above the box and must stay untouched.
    QTest::mousePress(canvas_, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(Pixel(10, 110), kInvertedPhoto);  // the outline of the photo box at the press
    EXPECT_EQ(Pixel(10, 90), kMatte);
    QTest::mouseMove(canvas_, QPoint(130, 190));
    EXPECT_EQ(Pixel(10, 110), kPhoto);         // the old outline is gone
    // The photo is not redrawn while the drag goes on, so (35, 95), 5 pixels inside the moved
    // corner at (30, 90), still has matte under the outline. Only the release paints the photo
    // there.
    EXPECT_EQ(Pixel(35, 95), kInvertedMatte);  // the box moved 30 right and 10 up
    QTest::mouseRelease(canvas_, Qt::LeftButton, {}, QPoint(130, 190));
    Settle();
    EXPECT_EQ(creation_.photoX, 30);
    EXPECT_EQ(creation_.photoY, 90);
    EXPECT_EQ(creation_.selectedText, -1);
    EXPECT_FALSE(canvas_->Drag().dragging);
    EXPECT_EQ(Pixel(35, 95), kPhoto);  // the full picture again, no outline
}

TEST_F(CanvasWindowTest, SpaceIsHeldUntilARealKeyRelease) {
    Key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(canvas_->SpaceHeld());
    // A held key may send release and press pairs while it repeats, so neither kind of repeat may
    // end the hold.
    Key(QEvent::KeyRelease, Qt::Key_Space, true);  // the key repeating
    Key(QEvent::KeyPress, Qt::Key_Space, true);
    EXPECT_TRUE(canvas_->SpaceHeld());
    // A real release of another key ends the hold too: here it is A that comes up, not Space.
    Key(QEvent::KeyRelease, Qt::Key_A);
    EXPECT_FALSE(canvas_->SpaceHeld());
}

TEST_F(CanvasWindowTest, HoldingSpaceShowsThePhotoThroughTheFrame) {
    creation_.canvasFrame = test::SolidImage(500, 400, Qt::red);
    canvas_->Invalidate(true);
    Settle();
    EXPECT_EQ(Pixel(10, 110), QColor(Qt::red));
    Key(QEvent::KeyPress, Qt::Key_Space);
    Settle();
    const QColor through = Pixel(10, 110);
    // Frame and photo are mixed half and half: red is (255 + 100) / 2 = 177.5 and blue is (0 +
    // 200) / 2 = 100. The tolerance of 2 allows for rounding.
    EXPECT_NEAR(through.red(), (255 + kPhoto.red()) / 2.0, 2);
    EXPECT_NEAR(through.blue(), kPhoto.blue() / 2.0, 2);
    Key(QEvent::KeyRelease, Qt::Key_Space);
    Settle();
    EXPECT_EQ(Pixel(10, 110), through);  // the release itself does not repaint
    canvas_->Invalidate(true);
    Settle();
    EXPECT_EQ(Pixel(10, 110), QColor(Qt::red));
}

TEST_F(CanvasWindowTest, TheSelectedTextInUseIsShownInverted) {
    // Without a photo the text stands on plain matte. The object's right edge is left unset,
    // because painting measures the text and writes the edge back.
    creation_.photo = Image();
    TextObject& object = creation_.textObjects[2];
    object.state = kTextObjectInUse;
    object.left = 20;
    object.top = 20;
    object.font.height = 24;
    SetFaceName(object.font, "DejaVu Sans");
    object.colour = 0x00FFFFFF;  // white on the black matte: the box's corner stays matte
    SetTextObjectText(object, "Hi");
    creation_.selectedText = 2;
    canvas_->Invalidate(true);
    Settle();
    EXPECT_GT(object.right, object.left + 20);  // refitted to the measured text
    EXPECT_EQ(Pixel(21, 21), kInvertedMatte);
    EXPECT_EQ(Pixel(object.right + 2, 21), kMatte);

    object.state = kTextObjectEmpty;  // a slot not in use is neither drawn nor highlighted
    canvas_->Invalidate(true);
    Settle();
    EXPECT_EQ(Pixel(21, 21), kMatte);
}

TEST_F(CanvasWindowTest, EveryWheelStepIsExactlyOneHundredth) {
    // Only the direction of the turn counts, not its size: 15 and 960 both add 0.01. Three steps
    // up from 1.0 and one down give 1.02.
    for (const int delta : {120, 15, 960}) {
        const double before = creation_.zoom;
        Wheel(delta);
        EXPECT_DOUBLE_EQ(creation_.zoom, before + 0.01) << delta;
    }
    Wheel(-240);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.02);
}

TEST_F(CanvasWindowTest, DeleteEmptiesTheSelectedSlotAndTwiceIsHarmless) {
    TextObject& object = creation_.textObjects[4];
    object.state = kTextObjectInUse;
    object.left = 10;
    object.right = 90;
    SetTextObjectText(object, "Hello");
    creation_.selectedText = 4;
    Key(QEvent::KeyPress, Qt::Key_Delete);
    // The second press finds the slot already empty but still selected, and must leave it as it
    // is.
    Key(QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_EQ(object.state, kTextObjectEmpty);
    EXPECT_EQ(TextObjectText(object), "");
    EXPECT_EQ(object.right, 0);
    EXPECT_EQ(creation_.selectedText, 4);
}

TEST_F(CanvasWindowTest, ADragIsOneStep) {
    QTest::mousePress(canvas_, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(canvas_, QPoint(120, 200));
    QTest::mouseMove(canvas_, QPoint(140, 180));
    EXPECT_FALSE(history_.Undo()) << "nothing to undo while the drag goes on";
    QTest::mouseRelease(canvas_, Qt::LeftButton, {}, QPoint(140, 180));
    // The step runs from the press to the release, 140 - 100 = 40 to the right. That a single undo
    // then leaves nothing to undo shows that the two moves in between added no steps.
    EXPECT_EQ(creation_.photoX, 40);
    ASSERT_TRUE(history_.Undo());
    EXPECT_EQ(creation_.photoX, 0);
    EXPECT_EQ(creation_.photoY, 100);
    EXPECT_FALSE(history_.CanUndo());
}

TEST_F(CanvasWindowTest, ArrowsMoveTheSelectedTextOrElseThePhoto) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPoint moved;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, {-1, 0}},     {Qt::Key_Right, Qt::NoModifier, {1, 0}},
        {Qt::Key_Up, Qt::NoModifier, {0, -1}},       {Qt::Key_Down, Qt::NoModifier, {0, 1}},
        {Qt::Key_Left, Qt::ShiftModifier, {-10, 0}}, {Qt::Key_Down, Qt::ShiftModifier, {0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QPoint photo(creation_.photoX, creation_.photoY);
        Key(QEvent::KeyPress, c.key, false, c.modifiers);
        EXPECT_EQ(QPoint(creation_.photoX, creation_.photoY), photo + c.moved);
    }
    // With a text selected the text moves, its size kept, and the photo stays.
    const TextObject& text = SelectedText();
    const QPoint photo(creation_.photoX, creation_.photoY);
    for (const auto& c : cases) Key(QEvent::KeyPress, c.key, false, c.modifiers);
    // The six moves add up to (-10, 10), so (10, 20) goes to (0, 30) and (90, 50) to (80, 60).
    EXPECT_EQ(QRect(QPoint(text.left, text.top), QPoint(text.right, text.bottom)),
              QRect(QPoint(0, 30), QPoint(80, 60)));
    EXPECT_EQ(QPoint(creation_.photoX, creation_.photoY), photo);
}

TEST_F(CanvasWindowTest, PlusAndMinusZoomAsTheWheelDoes) {
    // Equal shares its key with Plus on many keyboards, so it zooms in without Shift.
    for (const int key : {Qt::Key_Plus, Qt::Key_Equal}) {
        const double before = creation_.zoom;
        Key(QEvent::KeyPress, key);
        EXPECT_DOUBLE_EQ(creation_.zoom, before + kWheelZoomStep);
    }
    Key(QEvent::KeyPress, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.0 + kWheelZoomStep);
}

TEST_F(CanvasWindowTest, AHeldKeyOrATurnedWheelIsOneStepEachAndDeleteIsOne) {
    Key(QEvent::KeyPress, Qt::Key_Right);
    for (int repeat = 0; repeat < 5; ++repeat) Key(QEvent::KeyPress, Qt::Key_Right, true);
    for (int tick = 0; tick < 3; ++tick) Wheel(120);
    TextObject& text = SelectedText();
    // Kept as a value, because Delete empties the object that the reference points to.
    const TextObjectRecord written = EncodeTextObject(text);
    Key(QEvent::KeyPress, Qt::Key_Delete);
    // One press with five repeats, three wheel ticks and one Delete are ten events, but only three
    // steps.
    EXPECT_EQ(history_.Stack().count(), 3);

    ASSERT_TRUE(history_.Undo());
    EXPECT_EQ(EncodeTextObject(text), written);
    ASSERT_TRUE(history_.Undo());
    EXPECT_DOUBLE_EQ(creation_.zoom, 1.0);
    EXPECT_EQ(creation_.photoX, 6);
    ASSERT_TRUE(history_.Undo());
    EXPECT_EQ(creation_.photoX, 0);
}

TEST_F(CanvasWindowTest, EscapeLetsTheSelectedTextGo) {
    SelectedText();
    Key(QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(creation_.selectedText, -1);
    EXPECT_FALSE(creation_.textActive);
    // Only the selection changed: nothing to undo, and the arrows move the photo again.
    EXPECT_FALSE(history_.CanUndo());
    // With no text selected the arrow goes to the photo, and a position left of the canvas's edge
    // is allowed.
    Key(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_EQ(creation_.photoX, -1);
}

}  // namespace
}  // namespace velmora

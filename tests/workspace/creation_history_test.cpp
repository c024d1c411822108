// The creation's undo history: every command undone and done again restores the creation
// field for field; drags, holds and repeated keys are one step; the selection alone is none.
#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include "support/solid_image.h"
#include "workspace/canvas_drag.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/creation_history.h"
#include "workspace/photo_fit.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"
#include "workspace/text_fit.h"
#include "workspace/text_slots.h"

namespace velmora {
namespace {

// A photo that tells its flips apart: red left half, blue bottom right quarter.
Image LopsidedPhoto(int width, int height) {
    // For 300 x 200 this paints red over x 0 to 149, blue over the lower half of the rest and
    // leaves the upper right yellow. A horizontal flip moves the red and a vertical one the blue,
    // so neither can pass for the unflipped picture.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QPainter painter(&picture);
    painter.fillRect(0, 0, width / 2, height, Qt::red);
    painter.fillRect(width / 2, height / 2, width / 2, height / 2, Qt::blue);
    return Image(picture);
}

bool SamePixels(const Image& a, const Image& b) {
    // QImage equality compares contents, so separate copies match. The two flags are compared as
    // well, since images without pixels can still differ in state.
    return a.HasPicture() == b.HasPicture() && a.IsNone() == b.IsNone() &&
           a.Picture() == b.Picture();
}

// The same document and view. The photo compares by its pixels: an undone flip mirrors them
// back in place.
void ExpectSameCreation(const Creation& actual, const Creation& expected) {
    EXPECT_TRUE(SamePixels(actual.photo, expected.photo)) << "photo";
    // Copies only the document part of the creation. With the expected photo put in, the
    // comparison covers the remaining fields, the photo having been checked above.
    CreationDocument document = actual;
    document.photo = expected.photo;
    EXPECT_TRUE(document == static_cast<const CreationDocument&>(expected)) << "document";
    EXPECT_TRUE(static_cast<const CreationView&>(actual) ==
                static_cast<const CreationView&>(expected))
        << "view";
}

// A frame of the current format, with the canvas copy, as choosing or stepping a frame loads it.
void LoadFrame(Creation& creation, const std::string& name, QColor border) {
    creation.frameName = name;
    creation.framePosition += 1;
    // Every format gets its frame, not just the current one, because the format command later
    // takes the 8x10 image from here. Frames are twice the canvas size: a 500 x 400 canvas gets a
    // 1000 x 800 frame with a 920 x 720 opening.
    for (const PrintSizeInfo& format : PrintSizes()) {
        const QSize size = format.canvas.size() * 2;
        creation.frameImages[format.index] =
            test::FrameWithOpening(size, QRect(QPoint(40, 40), size - QSize(80, 80)), border);
    }
    // Built for the current print size, so printSize must be set before this is called.
    creation.canvasFrame = MakeCanvasFrame(creation, *FrameImageOf(creation, creation.printSize));
}

void AddText(Creation& creation, const char* text) {
    const std::optional<int> slot = TakeNewTextSlot(creation);
    // A failed assertion returns from this helper only, before the empty slot is dereferenced; the
    // calling test carries on.
    ASSERT_TRUE(slot.has_value());
    TextObject& object = creation.textObjects[*slot];
    object.state = kTextObjectInUse;
    SetTextObjectText(object, text);
    object.font = NewTextObjectFont("DejaVu Sans", false, false);
    // The drags in the tests press at (110, 110) and (120, 120), inside this box. Moving it means
    // moving those points too.
    object.left = 100;
    object.top = 100;
    object.right = 180;
    object.bottom = 130;
}

struct Command {
    const char* name;
    std::function<void(Creation&)> change;
    // A command that puts in another picture must ask for WithPixels. The flips keep the default,
    // as mirroring again brings their pixels back.
    PhotoCapture photo = PhotoCapture::FlagsOnly;
};

class CreationHistoryTest : public ::testing::Test {
protected:
    CreationHistoryTest() {
        ApplyCanvasLayout(creation_, kPrintSize6x4);
        creation_.printSize = kPrintSize6x4;
        LoadFrame(creation_, "oak.png", QColor(140, 90, 40));
        creation_.photoPath = "/photos/first.jpg";
        SetCreationPhoto(creation_, LopsidedPhoto(300, 200));
        FitPhotoToOpening(creation_);
        AddText(creation_, "Summer");
        // No text is selected at the start, so a test that selects slot 0 really changes the
        // selection.
        creation_.selectedText = -1;
        creation_.textActive = false;
    }

    Creation creation_;
    // Declared after creation_, which it is built from, as members are initialised in order of
    // declaration. The constructor body runs later and changes creation_ directly, so the setup
    // leaves no step to undo.
    CreationHistory history_{creation_};
};

// Every command the user has, in the model's terms, as the screens run them.
std::vector<Command> AllCommands() {
    // The order matters: both tests run the list on one creation, each command starting from the
    // result of the one before. Deleting the text in slot 0 comes last because earlier entries
    // still use it.
    return {
        {"new photo",
         [](Creation& c) {
             c.photoPath = "/photos/second.png";
             SetCreationPhoto(c, LopsidedPhoto(200, 300));
             FitPhotoToOpening(c);
         },
         PhotoCapture::WithPixels},
        {"drag the photo",
         [](Creation& c) {
             CanvasDrag drag;
             // The press lies clear of the text box at 100 to 180 by 100 to 130, so the drag takes
             // the photo.
             BeginDrag(drag, c, QPoint(400, 300));
             MoveDrag(drag, QPoint(420, 290));
             EndDrag(drag, c);
         }},
        {"zoom", [](Creation& c) { c.zoom += 0.05; }},
        {"rotate", [](Creation& c) { c.rotation += 3.0f; }},
        {"flip horizontally", [](Creation& c) { FlipPhoto(c, FlipDirection::Horizontal); }},
        {"flip vertically", [](Creation& c) { FlipPhoto(c, FlipDirection::Vertical); }},
        {"format",
         [](Creation& c) {
             c.printSize = kPrintSize8x10;
             ApplyCanvasLayout(c, kPrintSize8x10);
             c.canvasFrame = MakeCanvasFrame(c, *FrameImageOf(c, kPrintSize8x10));
         }},
        {"frame", [](Creation& c) { LoadFrame(c, "walnut.png", QColor(60, 30, 10)); }},
        {"matte", [](Creation& c) { c.matteColour = 0x00336699; }},
        {"fit", [](Creation& c) { FitPhotoToOpening(c); }},
        {"text added", [](Creation& c) { AddText(c, "Beach"); }},
        {"text edited",
         [](Creation& c) {
             // Selecting alone would make no step; here it goes with a change of text, which does.
             c.selectedText = 0;
             SetTextObjectText(c.textObjects[0], "Winter");
         }},
        {"text moved",
         [](Creation& c) {
             CanvasDrag drag;
             BeginDrag(drag, c, QPoint(110, 110));
             MoveDrag(drag, QPoint(150, 140));
             EndDrag(drag, c);
         }},
        {"text resized",
         [](Creation& c) {
             c.textObjects[0].font.height += 2;
             c.textObjects[0].font.width += 2;
         }},
        {"text deleted", [](Creation& c) { EraseTextObject(c.textObjects[0]); }},
    };
}

TEST_F(CreationHistoryTest, EachCommandUndoneAndRedoneRestoresTheCreation) {
    for (const Command& command : AllCommands()) {
        SCOPED_TRACE(command.name);
        // A fresh history for each command, so that CanUndo and CanRedo speak of that command
        // alone.
        CreationHistory history(creation_);
        const Creation before = creation_;
        history.Record([&] { command.change(creation_); }, command.photo);
        const Creation after = creation_;
        // Also catches a command in the list that changes nothing, as no step is recorded for it.
        ASSERT_TRUE(history.CanUndo());
        ASSERT_TRUE(history.Undo());
        ExpectSameCreation(creation_, before);
        ASSERT_TRUE(history.Redo());
        ExpectSameCreation(creation_, after);
        EXPECT_FALSE(history.CanRedo());
    }
}

TEST_F(CreationHistoryTest, UndoAllThenRedoAllWalksBackAndForthThroughEveryState) {
    // states[0] is the starting creation and states[i] the one after i commands, so undoing step i
    // must give states[i - 1].
    std::vector<Creation> states{creation_};
    for (const Command& command : AllCommands()) {
        // No merge kind is passed, so every command stays a step of its own and the steps match
        // the states one for one.
        history_.Record([&] { command.change(creation_); }, command.photo);
        states.push_back(creation_);
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE("undone to state " + std::to_string(i - 1));
        ASSERT_TRUE(history_.Undo());
        ExpectSameCreation(creation_, states[i - 1]);
    }
    EXPECT_FALSE(history_.Undo());
    for (size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE("redone to state " + std::to_string(i));
        ASSERT_TRUE(history_.Redo());
        ExpectSameCreation(creation_, states[i]);
    }
    EXPECT_FALSE(history_.Redo());
}

TEST_F(CreationHistoryTest, AChangeAfterAnUndoDropsTheStepsUndone) {
    history_.Record([&] { creation_.zoom = 2.0; });
    history_.Record([&] { creation_.rotation = 10.0f; });
    ASSERT_TRUE(history_.Undo());
    // The rotation step was undone, so this one takes its place after the zoom. The next undo
    // removes only the matte, leaving zoom at 2.0 and rotation at 0.
    history_.Record([&] { creation_.matteColour = 0x00FFFFFF; });
    EXPECT_FALSE(history_.CanRedo());
    ASSERT_TRUE(history_.Undo());
    EXPECT_EQ(creation_.zoom, 2.0);
    EXPECT_EQ(creation_.rotation, 0.0f);
    EXPECT_EQ(creation_.matteColour, 0u);
}

TEST_F(CreationHistoryTest, AHoldIsOneStepAndChangesMadeDuringItJoinIt) {
    const Creation before = creation_;
    history_.Begin();
    // These changes bypass Record; the open step picks them up when End closes it. Five ticks turn
    // the photo by 10 in all, undone at once.
    for (int tick = 0; tick < 5; ++tick) creation_.rotation += 2.0f;
    // The wheel turned during the hold joins it.
    history_.Record([&] { creation_.zoom += 0.01; }, PhotoCapture::FlagsOnly, StepMerge::Zoom);
    EXPECT_FALSE(history_.Undo()) << "no undo while the hold goes on";
    history_.End();
    ASSERT_TRUE(history_.Undo());
    ExpectSameCreation(creation_, before);
    EXPECT_FALSE(history_.CanUndo());
}

TEST_F(CreationHistoryTest, RepeatedStepsOfOneKindMergeAndOtherStepsSeparateThem) {
    const double zoom = creation_.zoom;
    for (int tick = 0; tick < 4; ++tick) {
        history_.Record([&] { creation_.zoom += 0.01; }, PhotoCapture::FlagsOnly, StepMerge::Zoom);
    }
    history_.Record([&] { creation_.photoX += 1; }, PhotoCapture::FlagsOnly, StepMerge::Nudge);
    history_.Record([&] { creation_.zoom += 0.01; }, PhotoCapture::FlagsOnly, StepMerge::Zoom);
    // Four zooms merge into one step, the nudge is the second, and the last zoom is the third
    // because the nudge stands between it and the others.
    EXPECT_EQ(history_.Stack().count(), 3);
    ASSERT_TRUE(history_.Undo());
    ASSERT_TRUE(history_.Undo());
    ASSERT_TRUE(history_.Undo());
    // Exact equality is intended: the old value has to be put back, as subtracting 0.01 repeatedly
    // could leave a rounding error.
    EXPECT_EQ(creation_.zoom, zoom);
}

TEST_F(CreationHistoryTest, NoStepWithoutAChangeAndNoneForTheSelectionAlone) {
    history_.Record([] {});
    history_.Record([&] {
        creation_.selectedText = 0;
        creation_.textActive = true;
    });
    // A press that selects and a release that moves nothing.
    history_.Record([&] {
        CanvasDrag drag;
        BeginDrag(drag, creation_, QPoint(120, 120));
        EndDrag(drag, creation_);
    });
    // One check covers all three records above, since a step from any of them would make CanUndo
    // true.
    EXPECT_FALSE(history_.CanUndo());
}

TEST_F(CreationHistoryTest, ClearForgetsEveryStepAndAnOpenOne) {
    history_.Record([&] { creation_.zoom = 2.0; });
    history_.Begin();
    creation_.zoom = 3.0;
    history_.Clear();
    EXPECT_FALSE(history_.StepOpen());
    EXPECT_FALSE(history_.CanUndo());
    // The step opened before Clear is gone, so End adds nothing although zoom went from 2.0 to
    // 3.0. Clear drops the steps without rolling the creation back.
    history_.End();
    EXPECT_FALSE(history_.CanUndo());
    EXPECT_EQ(creation_.zoom, 3.0);
}

TEST_F(CreationHistoryTest, WithoutAHistoryTheChangeIsMadeAllTheSame) {
    // Callers may pass a null history: the change still runs, and beginning or ending a step does
    // nothing.
    RecordStep(nullptr, [&] { creation_.zoom = 2.5; });
    BeginStep(nullptr);
    EndStep(nullptr);
    EXPECT_EQ(creation_.zoom, 2.5);
}

}  // namespace
}  // namespace velmora

#pragma once
// CreationHistory: undo and redo of the creation on screen, one step per change the user makes
// (a drag or a hold is one step), each step the creation's state before and after it
// (creation_state.h), kept on a QUndoStack. The history belongs to one creation: it is cleared
// when the user leaves it (Back) or another one is opened.
#include <QUndoStack>

#include <functional>

#include "workspace/creation_state.h"

namespace velmora {

struct Creation;

// Steps of one kind that follow each other merge into one (the wheel's ticks, a held arrow key).
enum class StepMerge { None = -1, Zoom = 1, Nudge = 2 };

// At most this many steps are kept; the oldest go first.
inline constexpr int kUndoLimit = 100;

class CreationHistory {
public:
    explicit CreationHistory(Creation& creation);
    CreationHistory(const CreationHistory&) = delete;
    CreationHistory& operator=(const CreationHistory&) = delete;

    // A step begins: the creation's state now is what Undo goes back to. A step already open
    // is ended first. WithPixels keeps the photo's pixels, for a step that replaces the photo.
    void Begin(PhotoCapture photo = PhotoCapture::FlagsOnly, StepMerge merge = StepMerge::None);
    // The open step ends; it is kept when the creation changed since Begin (the selection
    // alone does not count). Without an open step nothing happens.
    void End();
    bool StepOpen() const { return open_; }
    // Begin, the change, End. Within an open step (a drag, a hold) the change joins that step,
    // but for a new photo, which ends it and is a step of its own.
    void Record(const std::function<void()>& change, PhotoCapture photo = PhotoCapture::FlagsOnly,
                StepMerge merge = StepMerge::None);

    // The last step undone, or the last undone step done again; false when there is none or a
    // step is open. The creation is restored to that state; the caller repaints.
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Forgets every step, and an open one.
    void Clear();

    const QUndoStack& Stack() const { return stack_; }

private:
    Creation& creation_;
    QUndoStack stack_;
    bool open_ = false;
    PhotoCapture openPhoto_ = PhotoCapture::FlagsOnly;
    StepMerge openMerge_ = StepMerge::None;
    CreationState before_;
};

// Record, Begin and End through a history that may be missing: without one the change is made
// and nothing is recorded.
void RecordStep(CreationHistory* history, const std::function<void()>& change,
                PhotoCapture photo = PhotoCapture::FlagsOnly, StepMerge merge = StepMerge::None);
void BeginStep(CreationHistory* history);
void EndStep(CreationHistory* history);

}  // namespace velmora

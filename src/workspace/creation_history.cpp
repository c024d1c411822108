/*
 * Turns edits into undo steps by capturing the creation before and after a change and pushing the
 * pair on the stack. Begin and End bracket a longer edit, Record brackets one call, and End drops
 * a step that changed nothing. Undo and Redo refuse while a step is open, so no restore can slip
 * in between its two captures.
 */
#include "workspace/creation_history.h"

#include <utility>

#include "workspace/creation.h"

namespace velmora {

namespace {

// One step: the states on either side of it.
class StateStep : public QUndoCommand {
public:
    StateStep(Creation& creation, CreationState before, CreationState after, StepMerge merge)
        : creation_(creation),
          before_(std::move(before)),
          after_(std::move(after)),
          merge_(merge) {}

    void undo() override { RestoreCreationState(creation_, before_); }
    void redo() override {
        // The stack does the step as it takes it; the change is made already then.
        if (taken_) RestoreCreationState(creation_, after_);
        taken_ = true;
    }
    int id() const override { return static_cast<int>(merge_); }
    // QUndoStack merges only commands of equal id other than -1, which is None, and only StateStep
    // is pushed here, so the cast holds. Zoom steps 1.0 to 1.5 and 1.5 to 2.0 become one step from
    // 1.0 to 2.0.
    bool mergeWith(const QUndoCommand* other) override {
        after_ = static_cast<const StateStep*>(other)->after_;
        return true;
    }

private:
    Creation& creation_;
    CreationState before_;
    CreationState after_;
    StepMerge merge_;
    bool taken_ = false;
};

}  // namespace

CreationHistory::CreationHistory(Creation& creation) : creation_(creation) {
    // QUndoStack accepts a limit only while it is empty, so it is set here.
    stack_.setUndoLimit(kUndoLimit);
}

void CreationHistory::Begin(PhotoCapture photo, StepMerge merge) {
    End();
    open_ = true;
    openPhoto_ = photo;
    openMerge_ = merge;
    before_ = CaptureCreationState(creation_, photo);
}

void CreationHistory::End() {
    if (!open_) return;
    open_ = false;
    // Captured in the mode Begin used; SameEdit treats a state with pixels and one without as
    // different.
    CreationState after = CaptureCreationState(creation_, openPhoto_);
    CreationState before = std::exchange(before_, CreationState());
    if (SameEdit(before, after)) return;
    // The stack owns the step and calls its redo() during the push.
    stack_.push(new StateStep(creation_, std::move(before), std::move(after), openMerge_));
}

void CreationHistory::Record(const std::function<void()>& change, PhotoCapture photo,
                             StepMerge merge) {
    if (open_ && photo == PhotoCapture::FlagsOnly) {
        change();
        return;
    }
    // For a new photo inside an open step, Begin closes that step first, and the End that was to
    // close it later finds nothing open.
    Begin(photo, merge);
    change();
    End();
}

bool CreationHistory::Undo() {
    if (open_ || !stack_.canUndo()) return false;
    stack_.undo();
    return true;
}

bool CreationHistory::Redo() {
    if (open_ || !stack_.canRedo()) return false;
    stack_.redo();
    return true;
}

bool CreationHistory::CanUndo() const {
    return !open_ && stack_.canUndo();
}

bool CreationHistory::CanRedo() const {
    return !open_ && stack_.canRedo();
}

void CreationHistory::Clear() {
    open_ = false;
    before_ = CreationState();
    stack_.clear();
}

void RecordStep(CreationHistory* history, const std::function<void()>& change, PhotoCapture photo,
                StepMerge merge) {
    if (history) {
        history->Record(change, photo, merge);
    } else {
        change();
    }
}

void BeginStep(CreationHistory* history) {
    if (history) history->Begin();
}

void EndStep(CreationHistory* history) {
    if (history) history->End();
}

}  // namespace velmora

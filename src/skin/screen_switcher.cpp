/*
 * Finds the current screen by asking the windows themselves instead of remembering it, and
 * switches by hiding before showing; empty slots are skipped.
 */
#include "skin/screen_switcher.h"

#include <QWidget>

namespace velmora {

namespace {
int IndexOf(ScreenId id) {
    return static_cast<int>(id);
}
}  // namespace

void ScreenSwitcher::SetScreen(ScreenId id, QWidget* window) {
    screens_[IndexOf(id)] = window;
}

void ScreenSwitcher::SetCanvas(QWidget* canvas) {
    canvas_ = canvas;
}

QWidget* ScreenSwitcher::Screen(ScreenId id) const {
    return screens_[IndexOf(id)];
}

std::optional<ScreenId> ScreenSwitcher::Current() const {
    for (int i = 0; i < kScreenCount; ++i) {
        // isHidden, not isVisible: a screen counts even while the back window around it is not
        // shown yet. With two showing, the lower id wins.
        if (screens_[i] && !screens_[i]->isHidden()) return static_cast<ScreenId>(i);
    }
    return std::nullopt;
}

void ScreenSwitcher::SwitchTo(ScreenId target) {
    QWidget* targetWindow = Screen(target);
    // Every other screen is hidden, so one screen shows even if something showed two.
    for (QWidget* screen : screens_) {
        if (screen && screen != targetWindow && !screen->isHidden()) screen->hide();
    }
    // A target without a window leaves no screen showing.
    if (!targetWindow) return;
    targetWindow->show();
    if (target == ScreenId::Framing && canvas_) {
        canvas_->show();
        canvas_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace velmora

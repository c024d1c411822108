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
    // The target takes the keyboard before the screen left is hidden: a hidden window that
    // still has the focus would go on taking the keys.
    if (targetWindow) {
        targetWindow->show();
        if (target == ScreenId::Framing && canvas_) canvas_->show();
        Focus(target);
    }
    // Every other screen is hidden, so one screen shows even if something showed two.
    for (QWidget* screen : screens_) {
        if (screen && screen != targetWindow && !screen->isHidden()) screen->hide();
    }
}

void ScreenSwitcher::FocusCurrent() {
    if (const std::optional<ScreenId> current = Current()) Focus(*current);
}

void ScreenSwitcher::Focus(ScreenId screen) {
    QWidget* window = screen == ScreenId::Framing && canvas_ ? canvas_ : Screen(screen);
    if (window) window->setFocus(Qt::OtherFocusReason);
}

}  // namespace velmora

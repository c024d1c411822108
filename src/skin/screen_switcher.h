#pragma once
// Screen switching, the one rule every screen follows: hide the screen window that is showing,
// show the target; when the target is the framing screen, show its canvas too. The keyboard
// focus goes with the switch: to the framing screen's canvas, or to the target screen itself
// (which shows no keyboard ring until Tab is pressed), so Tab, Enter, Escape and shortcuts
// never reach the screen just left. Windows are never created or destroyed here; the switcher
// only holds pointers to the windows the window set made.
#include "skin/screen_id.h"

#include <array>
#include <optional>

class QWidget;

namespace velmora {

class ScreenSwitcher {
public:
    void SetScreen(ScreenId id, QWidget* window);
    void SetCanvas(QWidget* canvas);

    QWidget* Screen(ScreenId id) const;
    // The screen window that is not hidden, if any.
    std::optional<ScreenId> Current() const;

    void SwitchTo(ScreenId target);
    // Gives the keyboard to the screen shown now (its canvas on the framing screen), as a
    // switch to it does; for a window over the screens that closes.
    void FocusCurrent();

private:
    void Focus(ScreenId screen);

    std::array<QWidget*, kScreenCount> screens_{};
    QWidget* canvas_ = nullptr;
};

}  // namespace velmora

#pragma once
// Screen switching, the one rule every screen follows: hide the screen window that is showing,
// show the target; when the target is the framing screen, show its canvas too and give the
// canvas the keyboard focus. Windows are never created or destroyed here; the switcher only
// holds pointers to the windows the window set made.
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

private:
    std::array<QWidget*, kScreenCount> screens_{};
    QWidget* canvas_ = nullptr;
};

}  // namespace velmora

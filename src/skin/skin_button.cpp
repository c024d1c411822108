/*
 * Holds a screen's buttons in the order they were added and turns points and indices into drawing,
 * sound and actions. A press looks for a button by its press area and gives feedback; a release
 * redraws, looks again by release area and runs the action, with no memory of the press. Buttons
 * are only ever appended, so an index stays good for the life of the table. Where areas overlap
 * the earlier button wins the click, while the later one is painted on top.
 */
#include "skin/skin_button.h"

#include <QPainter>

#include "platform_ui/surface_window.h"
#include "skin/click_sound.h"
#include "skin/skin.h"

namespace velmora {

SkinButtons::SkinButtons(platform::SurfaceWindow& window, ClickSound& click)
    : window_(window), click_(click) {}

void SkinButtons::Add(SkinButton button) {
    buttons_.push_back(std::move(button));
}

// The member pointer chooses which of the two areas is tested. An Absent button is passed over, so
// one lying beneath it can be found, but a Hidden button still takes the point.
int SkinButtons::FirstHolding(HitRect SkinButton::*area, QPoint point) const {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const SkinButton& button = buttons_[i];
        if (button.look && button.look() == ButtonLook::Absent) continue;
        if ((button.*area).Contains(point)) return static_cast<int>(i);
    }
    return -1;
}

int SkinButtons::PressedAt(QPoint point) const {
    return FirstHolding(&SkinButton::press, point);
}

int SkinButtons::ReleasedAt(QPoint point) const {
    return FirstHolding(&SkinButton::release, point);
}

void SkinButtons::DrawButton(QPainter& painter, const SkinButton& button) const {
    if (!button.pictures) return;
    const ButtonLook look = button.look ? button.look() : ButtonLook::Normal;
    if (look == ButtonLook::Hidden || look == ButtonLook::Absent) return;
    const Image& picture =
        look == ButtonLook::Lit ? button.pictures->pressed : button.pictures->normal;
    DrawImageAt(painter, picture, button.position.x(), button.position.y());
}

void SkinButtons::Draw(QPainter& painter) const {
    for (const SkinButton& button : buttons_) DrawButton(painter, button);
}

void SkinButtons::ShowPressedPicture(const SkinButton& button) {
    if (!button.pictures || !button.pictures->pressed.HasPicture()) return;
    const Image& pressed = button.pictures->pressed;
    // The area takes the shown size, as a picture of a higher scale has more pixels than the space
    // it covers.
    const QRect area(button.position, pressed.ShownSize());
    window_.DrawNow(area, [&](QPainter& painter) {
        DrawImageAt(painter, pressed, button.position.x(), button.position.y());
    });
}

int SkinButtons::Press(QPoint point) {
    const int index = PressedAt(point);
    if (index < 0) return -1;
    GiveFeedback(buttons_[index]);
    return index;
}

void SkinButtons::Activate(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    GiveFeedback(buttons_[static_cast<size_t>(index)]);
    // The redraw takes the pressed picture away before the action runs, in the same order as a
    // mouse click.
    Redraw();
    RunAction(index);
}

void SkinButtons::GiveFeedback(const SkinButton& button) {
    switch (button.feedback) {
        case PressFeedback::ClickThenPicture:
            click_.Play();
            ShowPressedPicture(button);
            break;
        case PressFeedback::PictureThenClick:
            ShowPressedPicture(button);
            click_.Play();
            break;
        case PressFeedback::PictureOnly:
            ShowPressedPicture(button);
            break;
        case PressFeedback::None:
            break;
    }
}

void SkinButtons::ShowPressed(int index) {
    if (index >= 0 && index < static_cast<int>(buttons_.size())) {
        ShowPressedPicture(buttons_[static_cast<size_t>(index)]);
    }
}

void SkinButtons::Redraw() {
    window_.DrawNow(QRect(), [&](QPainter& painter) {
        for (const SkinButton& button : buttons_) {
            if (button.redrawOnRelease) DrawButton(painter, button);
        }
    });
}

// The redraw comes before the action, so a look that the action changes, such as a newly Lit
// choice, is not yet in it. The index is returned even when the button has no action.
int SkinButtons::Release(QPoint point) {
    Redraw();
    const int index = ReleasedAt(point);
    if (index >= 0) RunAction(index);
    return index;
}

void SkinButtons::RunAction(int index) {
    // The action may switch screens or re-enter event processing; take a copy so the table
    // can be touched safely meanwhile.
    if (buttons_[static_cast<size_t>(index)].action) {
        const std::function<void()> action = buttons_[static_cast<size_t>(index)].action;
        action();
    }
}

}  // namespace velmora

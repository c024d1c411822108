#pragma once
// SkinButton: the one button mechanism of every skinned screen. A screen declares its buttons
// (pictures, drawing position, press and release areas, action) in a SkinButtons table and
// forwards its paint, button-down and button-up to it (SkinnedScreen does the forwarding):
//   - button-down inside a button's press area: its press feedback (click sound and pressed
//     picture, in the order the screen chose), drawn at once on the window;
//   - button-up anywhere: the buttons are redrawn in their current look, then the action of the
//     button whose release area holds the release point runs; where the press was does not
//     matter. Most buttons press and release in the same area; some release in a wider one.
// There is no hover state. Areas use exclusive bounds and do not depend on pictures, so a
// button whose pictures are missing still works.
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

#include "skin_layout/skin_layout.h"

class QPainter;

namespace velmora {

namespace platform {
class SurfaceWindow;
}
class ClickSound;
struct SkinPicture;

enum class PressFeedback {
    ClickThenPicture,  // play the click, then show the pressed picture
    PictureThenClick,  // show the pressed picture, then play the click
    PictureOnly,       // pressed picture, no sound
    None,              // neither
};

// How a button is drawn when its screen paints or redraws it.
enum class ButtonLook {
    Normal,  // the normal picture
    Lit,     // the pressed picture, marking the choice in effect
    Hidden,  // not drawn
    Absent,  // not drawn, and neither a press nor a release finds it
};

struct SkinButton {
    QString words;                          // what a screen reader says; empty for an area
    std::function<QString()> liveWords;     // an area's words as they are now (empty: not reached)
    const SkinPicture* pictures = nullptr;  // nullptr: an area with no pictures
    QPoint position;                        // top-left corner of the pictures
    HitRect press;                          // where a button-down gives the feedback
    HitRect release;                        // where a button-up runs the action
    std::function<void()> action;
    PressFeedback feedback = PressFeedback::ClickThenPicture;
    std::function<ButtonLook()> look;  // empty: always Normal
    bool redrawOnRelease = true;       // redrawn by button-up
};

class SkinButtons {
public:
    SkinButtons(platform::SurfaceWindow& window, ClickSound& click);

    void Add(SkinButton button);
    const std::vector<SkinButton>& Buttons() const { return buttons_; }

    // Index of the first button whose press area, or release area, holds the point; or -1.
    int PressedAt(QPoint point) const;
    int ReleasedAt(QPoint point) const;

    // Draws every button in its current look; for the screen's paint routine.
    void Draw(QPainter& painter) const;
    // Button-down: the feedback of the button whose press area holds the point. Returns its
    // index or -1.
    int Press(QPoint point);
    // The whole of a click on one button, as the keyboard gives it: its press feedback, the
    // redraw, then its action.
    void Activate(int index);
    // Draws a button's pressed picture at once, as a press does.
    void ShowPressed(int index);
    // Draws at once every button redrawn on release, in its current look.
    void Redraw();
    // Button-up: redraws the buttons, then runs the action of the button whose release area
    // holds the point. Returns the index acted on, or -1.
    int Release(QPoint point);

private:
    int FirstHolding(HitRect SkinButton::*area, QPoint point) const;
    void DrawButton(QPainter& painter, const SkinButton& button) const;
    void ShowPressedPicture(const SkinButton& button);
    void GiveFeedback(const SkinButton& button);
    void RunAction(int index);

    platform::SurfaceWindow& window_;
    ClickSound& click_;
    std::vector<SkinButton> buttons_;
};

}  // namespace velmora

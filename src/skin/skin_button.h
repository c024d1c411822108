#pragma once
// SkinButton: the one button mechanism of every skinned screen. A screen declares its buttons
// (pictures, drawing position, hit rectangle, action) in a SkinButtons table and forwards its
// paint, button-down and button-up to it:
//   - button-down inside a button: its press feedback (click sound and pressed picture, in the
//     order the screen chose), drawn at once on the window;
//   - button-up anywhere: the buttons are redrawn in their current look, then the action of the
//     button under the release point runs; where the press was does not matter.
// There is no hover state. Hit rectangles use exclusive bounds and do not depend on pictures,
// so a button whose pictures are missing still works.
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

namespace velmora {

namespace platform {
class SurfaceWindow;
}
class ClickSound;
struct SkinPicture;

// left < x < right and top < y < bottom.
struct HitRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(QPoint p) const {
        return left < p.x() && p.x() < right && top < p.y() && p.y() < bottom;
    }
};

// Where a screen puts a button: the name of its normal picture in the skin table, where the
// pictures are drawn, and the rectangle that answers to the mouse.
struct ButtonPlace {
    const char* picture;
    QPoint position;
    HitRect hit;
};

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
};

struct SkinButton {
    const SkinPicture* pictures = nullptr;  // nullptr: an area with no pictures
    QPoint position;                        // top-left corner of the pictures
    HitRect hit;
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

    // Index of the first button whose rectangle holds the point, or -1.
    int ButtonAt(QPoint point) const;

    // Draws every button in its current look; for the screen's paint routine.
    void Draw(QPainter& painter) const;
    // Button-down: the feedback of the button under the point. Returns its index or -1.
    int Press(QPoint point);
    // Button-up: redraws the buttons, then runs the action of the button under the point.
    // Returns the index acted on, or -1.
    int Release(QPoint point);

private:
    void DrawButton(QPainter& painter, const SkinButton& button) const;
    void ShowPressed(const SkinButton& button);

    platform::SurfaceWindow& window_;
    ClickSound& click_;
    std::vector<SkinButton> buttons_;
};

}  // namespace velmora

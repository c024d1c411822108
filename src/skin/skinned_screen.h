#pragma once
// The base of every skinned screen window: its background picture, its buttons placed from the
// layout table on the one SkinButtons mechanism, and the left button's press and release
// forwarded to them. Until a screen attaches its skin it paints nothing and ignores clicks.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform_ui/surface_window.h"
#include "skin/screen_id.h"
#include "skin/skin_button.h"
#include "skin_layout/skin_layout.h"

class QKeySequence;

namespace velmora {

class ClickSound;
class Image;
class ScreenSwitcher;
class Skin;

// What every skinned screen works with, owned by the App: the skin's pictures, the click its
// buttons make and the switcher that shows another screen.
struct ScreenKit {
    Skin& skin;
    ClickSound& click;
    ScreenSwitcher& screens;
};

// What a button of the layout table may change from its screen's usual.
struct ButtonOptions {
    std::optional<PressFeedback> feedback;  // none: the screen's own
    std::function<ButtonLook()> look;       // empty: always Normal
    bool redrawOnRelease = true;
};

class SkinnedScreen : public platform::SurfaceWindow {
    Q_OBJECT
public:
    // The window class name and title as the screen is known by. A screen of the interface's
    // size fills the back window; a smaller one (a pop-up) is placed by its owner.
    SkinnedScreen(SkinScreen screen, const char* className, const char* title, QWidget* parent,
                  Background background = Background::Black);
    ~SkinnedScreen() override;

    SkinScreen Screen() const { return screen_; }
    const ScreenLayout& Layout() const { return LayoutOf(screen_); }

    // The keyboard's way through the buttons: Tab and Shift+Tab step through the screen's own
    // child windows that take the keyboard, then the buttons shown now, from top to bottom and
    // left to right, and round again; Enter (or Return) clicks the button stepped to, which a
    // dotted ring marks. Positions below are in the buttons' order. A hidden screen takes no
    // key: the keyboard goes with the screen shown (ScreenSwitcher).
    int KeyboardButtonCount() const;
    QString KeyboardButtonWords(int order) const;
    // Where the button answers a press on the screen (inside its press area's bounds).
    QRect KeyboardButtonRect(int order) const;
    // The position of the button the keyboard is on, or -1.
    int KeyboardFocus() const;
    void ActivateKeyboardButton(int order);

protected:
    // Makes the button set. Every button added afterwards gives `feedback` on press unless its
    // options say otherwise.
    void AttachSkin(const ScreenKit& kit, PressFeedback feedback);
    bool SkinAttached() const { return buttons_ != nullptr; }
    Skin& SkinPictures() const { return kit_->skin; }
    SkinButtons& Buttons() { return *buttons_; }
    // Hides this screen and shows another (screen switching's one rule).
    void SwitchTo(ScreenId screen) const;

    // The layout table's button of that name on this screen, with its pictures and areas.
    void AddButton(std::string_view name, std::function<void()> action, ButtonOptions options = {});
    // A key of this screen: it acts while the screen shows and the keyboard is on it or a
    // window inside it (the framing screen's canvas), not while a window over it (the text
    // editor) has the keyboard; in a window and full screen alike.
    void AddShortcut(const QKeySequence& keys, std::function<void()> action);
    // The button's command as a click on it runs it, feedback and what follows the click
    // included: what a shortcut for the button runs. Nothing while clicks are not taken.
    void RunButton(std::string_view name);
    // An area without pictures that gives no feedback and acts on release; returns its index in
    // the button set. While `words` says something, the keyboard reaches it too, by those words.
    int AddArea(HitRect area, std::function<void()> action, std::function<QString()> words = {});
    // The index in the button set of the button the keyboard is on, or -1.
    int KeyboardButton() const { return hasFocus() ? keyboardButton_ : -1; }

    const Image& BackgroundPicture() const;
    // The background, then every button in its current look.
    void DrawSkin(QPainter& painter) const;

    // Paints nothing until the skin is attached, then PaintScreen: by default DrawSkin.
    void PaintSurface(QPainter& painter) final;
    virtual void PaintScreen(QPainter& painter);
    // Whether clicks reach the buttons now.
    virtual bool TakesClicks() const { return true; }
    // After a release has been handled; `pressed` is the button the last press was on, or -1.
    virtual void Released(int pressed);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Indexes into the button set, in keyboard order.
    std::vector<int> KeyboardOrder() const;
    // The child windows that Tab reaches before the buttons.
    std::vector<QWidget*> KeyboardWindows() const;
    void FocusButton(int button);

    SkinScreen screen_;
    std::optional<ScreenKit> kit_;
    PressFeedback feedback_ = PressFeedback::None;
    std::unique_ptr<SkinButtons> buttons_;
    int pressed_ = -1;         // the button of the last button-down, or -1
    int keyboardButton_ = -1;  // the button the keyboard is on, or -1
};

}  // namespace velmora

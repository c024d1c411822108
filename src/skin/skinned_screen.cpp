/*
 * Runs a skinned window's buttons for both mouse and keyboard. Mouse events go to the shared
 * button set by position, while the keyboard works on a filtered and sorted list of indexes into
 * that set, rebuilt on each query. Activation by mouse, shortcut or Enter runs the button first
 * and the Released hook second. The keyboard's place is kept as an index into the button set, not
 * as a position in the list, so it still names the same button when others appear or vanish. The
 * skin must be attached before buttons are added, pictures fetched or screens switched.
 */
#include "skin/skinned_screen.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <utility>

#include "imaging/image.h"
#include "skin/button_words.h"
#include "skin/screen_geometry.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "skin/skin_accessible.h"
#include "skin_layout/interface_size.h"

namespace velmora {

namespace {

// A button's words, or an area's as they are now.
QString WordsOf(const SkinButton& button) {
    // Live words are asked for on each call, so an area can join or leave the keyboard's round as
    // its text comes and goes.
    return button.liveWords ? button.liveWords() : button.words;
}

}  // namespace

SkinnedScreen::SkinnedScreen(SkinScreen screen, const char* className, const char* title,
                             QWidget* parent, Background background)
    : SurfaceWindow(background, parent), screen_(screen) {
    SetClassName(className);
    setWindowTitle(title);
    InstallSkinAccessibility();
    // Reached by Tab only: a click keeps the keyboard where it was (on the canvas, say).
    setFocusPolicy(Qt::TabFocus);
    if (Layout().size == kInterfaceSize) {
        PlaceAsScreen(*this);
    } else {
        resize(Layout().size);
    }
}

SkinnedScreen::~SkinnedScreen() = default;

// SkinAttached tests only the button set, which is made last, so the kit is present whenever that
// test succeeds. AddButton, AddArea and SwitchTo do not test it themselves.
void SkinnedScreen::AttachSkin(const ScreenKit& kit, PressFeedback feedback) {
    kit_.emplace(kit);
    feedback_ = feedback;
    buttons_ = std::make_unique<SkinButtons>(*this, kit.click);
}

void SkinnedScreen::SwitchTo(ScreenId screen) const {
    kit_->screens.SwitchTo(screen);
}

void SkinnedScreen::AddButton(std::string_view name, std::function<void()> action,
                              ButtonOptions options) {
    // The address of the skin's picture pair also serves as the button's identity: RunButton looks
    // the button up by it, so the skin must hand out the same object for the same name each time.
    const ButtonLayout& place = Layout().Button(name);
    buttons_->Add({.words = ButtonWords(name),
                   .pictures = &kit_->skin.Button(screen_, name),
                   .position = place.position,
                   .press = place.press,
                   .release = place.release,
                   .action = std::move(action),
                   .feedback = options.feedback.value_or(feedback_),
                   .look = std::move(options.look),
                   .redrawOnRelease = options.redrawOnRelease});
}

void SkinnedScreen::AddShortcut(const QKeySequence& keys, std::function<void()> action) {
    // The window's shortcut, which full screen's view hands on as well (a shortcut of the
    // screen and its children only is never matched there, where the view holds the focus),
    // and the screen's own check of where the keyboard is.
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, action = std::move(action)] {
        // focusWidget also remembers a widget of a window that is not active, so hasFocus is asked
        // as well to know that the keyboard is really there.
        const QWidget* keyboard = window()->focusWidget();
        if (isVisible() && keyboard != nullptr && keyboard->hasFocus() &&
            (keyboard == this || isAncestorOf(keyboard))) {
            action();
        }
    });
}

void SkinnedScreen::RunButton(std::string_view name) {
    if (!SkinAttached() || !TakesClicks()) return;
    // The button made from that row of the layout: the one holding its pictures.
    const SkinPicture* pictures = &kit_->skin.Button(screen_, name);
    const std::vector<SkinButton>& buttons = buttons_->Buttons();
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const SkinButton& b) { return b.pictures == pictures; });
    // The layout may name a button this screen never added; then nothing runs.
    if (found == buttons.end()) return;
    const int button = static_cast<int>(found - buttons.begin());
    buttons_->Activate(button);
    Released(button);
    // The action may have hidden this screen, for instance by switching to another, so visibility
    // is asked only now.
    if (isVisible()) Invalidate(false);
}

int SkinnedScreen::AddArea(HitRect area, std::function<void()> action,
                           std::function<QString()> words) {
    buttons_->Add({.liveWords = std::move(words),
                   .press = area,
                   .release = area,
                   .action = std::move(action),
                   .feedback = PressFeedback::None});
    // The new area is the last in the set: with five buttons already there, its index is 5.
    return static_cast<int>(buttons_->Buttons().size()) - 1;
}

const Image& SkinnedScreen::BackgroundPicture() const {
    return kit_->skin.Background(screen_);
}

void SkinnedScreen::DrawSkin(QPainter& painter) const {
    DrawImageAt(painter, BackgroundPicture(), 0, 0);
    buttons_->Draw(painter);
}

void SkinnedScreen::PaintSurface(QPainter& painter) {
    if (!SkinAttached()) return;
    PaintScreen(painter);
    // The ring is drawn after the screen's own painting so that nothing covers it, and only while
    // the screen itself has the keyboard.
    const int focus = KeyboardFocus();
    if (focus < 0 || !hasFocus()) return;
    painter.save();
    painter.setPen(QPen(QColor(255, 236, 170), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline ends one pixel beyond the rectangle's width and height, so only the top
    // left corner is moved. For a press area of left 10 and right 50 the button's rectangle covers
    // x 11 to 49, and the ring's sides fall on 10 and 50, the exclusive bounds themselves.
    painter.drawRect(KeyboardButtonRect(focus).adjusted(-1, -1, 0, 0));
    painter.restore();
}

// Built anew on each call because words and looks can change at any time; a position in the result
// is good only until then. Without a skin it is empty, which also keeps the callers from touching
// the button set.
std::vector<int> SkinnedScreen::KeyboardOrder() const {
    std::vector<int> order;
    if (!SkinAttached()) return order;
    const std::vector<SkinButton>& buttons = buttons_->Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const SkinButton& button = buttons[i];
        // A button not drawn is not reached either.
        const ButtonLook look = button.look ? button.look() : ButtonLook::Normal;
        if (WordsOf(button).isEmpty() || look == ButtonLook::Hidden || look == ButtonLook::Absent)
            continue;
        order.push_back(static_cast<int>(i));
    }
    // Rows are compared by exact y: a button at (300, 100) comes before one at (10, 101). Buttons
    // at the same point stay in the order they were added.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QPoint pa = buttons[static_cast<size_t>(a)].position;
        const QPoint pb = buttons[static_cast<size_t>(b)].position;
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return order;
}

int SkinnedScreen::KeyboardButtonCount() const {
    return static_cast<int>(KeyboardOrder().size());
}

QString SkinnedScreen::KeyboardButtonWords(int order) const {
    const std::vector<int> buttons = KeyboardOrder();
    // A stale or negative position gives empty words rather than reading past the list.
    if (order < 0 || order >= static_cast<int>(buttons.size())) return {};
    return WordsOf(buttons_->Buttons()[static_cast<size_t>(buttons[static_cast<size_t>(order)])]);
}

QRect SkinnedScreen::KeyboardButtonRect(int order) const {
    const std::vector<int> buttons = KeyboardOrder();
    if (order < 0 || order >= static_cast<int>(buttons.size())) return {};
    const SkinButton& button =
        buttons_->Buttons()[static_cast<size_t>(buttons[static_cast<size_t>(order)])];
    // The press area's bounds are exclusive while this QRect constructor takes inclusive corners,
    // hence one pixel in on each side: left 10 and right 50 give x 11 to 49, a width of 39.
    return QRect(QPoint(button.press.left + 1, button.press.top + 1),
                 QPoint(button.press.right - 1, button.press.bottom - 1));
}

// Gives -1 also when the remembered button is now hidden or wordless, although its index is kept;
// once it is shown again it has the ring again.
int SkinnedScreen::KeyboardFocus() const {
    const std::vector<int> buttons = KeyboardOrder();
    const auto found = std::find(buttons.begin(), buttons.end(), keyboardButton_);
    return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

void SkinnedScreen::ActivateKeyboardButton(int order) {
    const std::vector<int> buttons = KeyboardOrder();
    if (order < 0 || order >= static_cast<int>(buttons.size()) || !TakesClicks()) return;
    // Turned into a button set index before the action runs, since the action may change looks and
    // with them the order.
    const int button = buttons[static_cast<size_t>(order)];
    buttons_->Activate(button);
    Released(button);
    if (isVisible()) Invalidate(false);
}

void SkinnedScreen::FocusButton(int button) {
    // Must be set before setFocus, which can call focusInEvent at once: that handler finds a
    // button already chosen and leaves it, where otherwise it would pick the first one.
    keyboardButton_ = button;
    if (!hasFocus()) setFocus(Qt::TabFocusReason);
    Invalidate(false);
    const int focus = KeyboardFocus();
    if (focus < 0 || !QAccessible::isActive()) return;
    // Tell a screen reader which button the keyboard is on now.
    QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(this);
    // Counts on the accessible children ending with the buttons in keyboard order. With 7
    // children, 4 of them buttons, position 1 is child 7 - 4 + 1 = 4.
    QAccessibleInterface* focused =
        screen ? screen->child(screen->childCount() - KeyboardButtonCount() + focus) : nullptr;
    if (focused == nullptr) return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

std::vector<QWidget*> SkinnedScreen::KeyboardWindows() const {
    std::vector<QWidget*> windows;
    // Qt's focus chain is a ring through the whole window, so the walk ends on coming back to this
    // screen, and windows outside it are passed over.
    for (QWidget* w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0) {
            windows.push_back(w);
        }
    }
    return windows;
}

// Tab pressed in a child window arrives here too, as Qt passes the request up through the parents.
// Returning true keeps the keyboard within this screen's round.
bool SkinnedScreen::focusNextPrevChild(bool next) {
    // Hidden (Qt asks the widget losing its place to pass the keyboard on): the keyboard is
    // not kept on a button nobody sees; Qt's own rule finds the next window shown.
    if (!isVisible()) {
        keyboardButton_ = -1;
        return SurfaceWindow::focusNextPrevChild(next);
    }
    // One round: the screen's own child windows that take the keyboard (the canvas, text and
    // number fields, the typeface list) in their usual order, then the buttons.
    const std::vector<QWidget*> windows = KeyboardWindows();
    const std::vector<int> buttons = KeyboardOrder();
    const int count = static_cast<int>(windows.size() + buttons.size());
    if (count == 0) return SurfaceWindow::focusNextPrevChild(next);
    int at = -1;
    if (hasFocus() && KeyboardFocus() >= 0) {
        at = static_cast<int>(windows.size()) + KeyboardFocus();
    } else {
        const auto found = std::find(windows.begin(), windows.end(), focusWidget());
        if (found != windows.end()) at = static_cast<int>(found - windows.begin());
    }
    // Going back adds count - 1 instead of subtracting 1, so the remainder is never negative. With
    // 2 windows and 3 buttons, Tab from 4 gives 0 and Shift+Tab from 0 gives 4. With no place yet,
    // Tab starts at 0 and Shift+Tab at 4.
    at = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    if (at < static_cast<int>(windows.size())) {
        keyboardButton_ = -1;
        windows[static_cast<size_t>(at)]->setFocus(next ? Qt::TabFocusReason
                                                        : Qt::BacktabFocusReason);
        Invalidate(false);
    } else {
        // Places after the windows are buttons: with 2 windows, place 3 is the second button in
        // keyboard order.
        FocusButton(buttons[static_cast<size_t>(at) - windows.size()]);
    }
    return true;
}

bool SkinnedScreen::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // A key that reaches a screen nobody sees does nothing there.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && !isVisible()) {
        // Ignored, the key is still offered to the parent; returning here keeps this screen's own
        // handling from seeing it.
        event->ignore();
        return true;
    }
    // Keys a child window leaves unhandled also come up here, so hasFocus keeps an Enter typed in
    // a field from clicking a button.
    if (type == QEvent::KeyPress && hasFocus()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int focus = KeyboardFocus();
        if (focus >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            ActivateKeyboardButton(focus);
            return true;
        }
    }
    return SurfaceWindow::event(event);
}

void SkinnedScreen::focusInEvent(QFocusEvent* event) {
    SurfaceWindow::focusInEvent(event);
    // Only the keyboard's own Tab chooses a button; focus that comes back otherwise (a screen
    // hidden, a dialog closed) shows no ring until Tab is pressed.
    const bool tab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    const std::vector<int> buttons = KeyboardOrder();
    // A button is already chosen when the focus comes from FocusButton, and that choice stands.
    if (!tab || KeyboardFocus() >= 0 || buttons.empty()) return;
    FocusButton(event->reason() == Qt::BacktabFocusReason ? buttons.back() : buttons.front());
}

void SkinnedScreen::focusOutEvent(QFocusEvent* event) {
    SurfaceWindow::focusOutEvent(event);
    // Forgetting the button here is what lets focus return later without a ring.
    keyboardButton_ = -1;
    if (isVisible() && SkinAttached()) Invalidate(false);
}

void SkinnedScreen::PaintScreen(QPainter& painter) {
    DrawSkin(painter);
}

// Does nothing by default. A derived screen is called here after the button's action has run, so
// the state it sees is the one the action left.
void SkinnedScreen::Released(int) {}

void SkinnedScreen::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !SkinAttached() || !TakesClicks()) return;
    pressed_ = buttons_->Press(event->position().toPoint());
}

void SkinnedScreen::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !SkinAttached() || !TakesClicks()) return;
    // Cleared before the action runs, so a release with no press before it reports -1. Released
    // gets the button of the press even when the pointer was let go elsewhere.
    const int pressed = std::exchange(pressed_, -1);
    buttons_->Release(event->position().toPoint());
    Released(pressed);
}

}  // namespace velmora

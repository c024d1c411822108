#pragma once
// Escape acts on its release in a window: the window stays up, keeping the keyboard, until the
// key is up again. A window that went at the press would leave the key's release with no
// window to go to; a key pressed by a synthetic input tool then stays down on the display, and
// its auto-repeat closes every window that opens afterwards. Presses that are the auto-repeat
// of a key held down meanwhile are let go, so a held key closes nothing that opens after it.
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace velmora::platform {

class EscapeOnRelease : public QObject {
    Q_OBJECT
public:
    // For the widgets of `window` (the window itself or within it, popups not): Escape's press
    // and auto-repeat go nowhere; the release of a press seen here runs `escape`, or without
    // one gives the focused widget the press it held back, so the window's own Escape handling
    // (a dialog's reject, a message box's escape button) answers it.
    explicit EscapeOnRelease(QWidget& window, std::function<void()> escape = {});
    ~EscapeOnRelease() override;

    EscapeOnRelease(const EscapeOnRelease&) = delete;
    EscapeOnRelease& operator=(const EscapeOnRelease&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* watched) const;

    QPointer<QWidget> window_;
    std::function<void()> escape_;
    QPointer<QObject> pressedOn_;  // where the press now held back went; null while none
    bool replaying_ = false;
};

}  // namespace velmora::platform

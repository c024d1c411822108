/*
 * Filters the whole application's key events and holds Escape back from one window until the key
 * comes up. The press is only remembered; its release then either runs the callback or sends a
 * fresh press to the remembered widget.
 */
#include "platform_ui/escape_on_release.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace velmora::platform {

EscapeOnRelease::EscapeOnRelease(QWidget& window, std::function<void()> escape)
    : window_(&window), escape_(std::move(escape)) {
    // On the application: the key goes to whichever widget of the window has the focus.
    qApp->installEventFilter(this);
}

EscapeOnRelease::~EscapeOnRelease() {
    qApp->removeEventFilter(this);
}

bool EscapeOnRelease::InWindow(QObject* watched) const {
    // Qt also shows key events to the native window object, which is no widget and passes through.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && window_ && (widget == window_ || window_->isAncestorOf(widget));
}

bool EscapeOnRelease::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The replayed press comes through this filter too and would be held back again without
    // replaying_.
    if (replaying_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || !InWindow(watched)) return false;
    if (key->isAutoRepeat()) return true;
    if (type == QEvent::KeyPress) {
        pressedOn_ = watched;
        return true;
    }
    // Cleared before anything runs, so one press is answered once; the QPointer turns null if the
    // widget died meanwhile.
    QPointer<QObject> target = pressedOn_;
    pressedOn_ = nullptr;
    if (!target) return true;
    if (escape_) {
        escape_();
        return true;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, key->modifiers());
    replaying_ = true;
    QCoreApplication::sendEvent(target, &press);
    replaying_ = false;
    return true;
}

}  // namespace velmora::platform

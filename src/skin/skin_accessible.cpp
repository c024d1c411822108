/*
 * Presents a skinned screen to Qt's accessibility as a widget whose painted buttons appear as
 * extra children. Qt hands an object to the installed factory, which answers a SkinnedScreen with
 * a SkinnedScreenAccessible. That interface makes a SkinButtonAccessible when a button child is
 * first asked for and registers it, so the same object answers for that place afterwards. A button
 * object holds just the screen and its place in the keyboard order; words, area, focus and
 * pressing are asked of the screen at each call and so follow its present state.
 */
#include "skin/skin_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

#include "skin/skinned_screen.h"

namespace velmora {

namespace {

// What a screen reader says of a screen: its window title in the product's name. The titles keep
// their old product word, which the window set is known by; a person hears Velmora.
QString SpokenTitle(const QWidget& screen) {
    QString title = screen.windowTitle();
    return title.replace("Aldervue", "Velmora");
}

// One button of a screen, by its place in the screen's keyboard order.
class SkinButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The place is a position in the keyboard order, not an index into the screen's button table.
    // When a button drops out of that order, the places behind it stand for different buttons from
    // then on.
    SkinButtonAccessible(SkinnedScreen& screen, int order) : screen_(&screen), order_(order) {}

    // The pointer turns null by itself when the screen is destroyed. Text, area and state need a
    // living screen, so this has to be asked before them.
    bool isValid() const override { return !screen_.isNull(); }
    // A painted button has no QObject of its own, so it cannot be looked up by object; child()
    // registers it and finds it again by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return screen_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(screen_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return screen_->KeyboardButtonWords(order_);
            case QAccessible::Description:
                return SpokenTitle(*screen_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect area = screen_->KeyboardButtonRect(order_);
        return QRect(screen_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = screen_->hasFocus() && screen_->KeyboardFocus() == order_;
        state.invisible = !screen_->isVisible();
        return state;
    }
    // Qt finds the press action through this cast; without it the button would be readable but
    // could not be pressed.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) screen_->ActivateKeyboardButton(order_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<SkinnedScreen> screen_;
    int order_;
};

class SkinnedScreenAccessible : public QAccessibleWidget {
public:
    explicit SkinnedScreenAccessible(SkinnedScreen* screen)
        : QAccessibleWidget(screen, QAccessible::Client) {}
    ~SkinnedScreenAccessible() override {
        // Registered interfaces are held by Qt's cache, not by this object, so the buttons have to
        // be removed by id when their screen's interface goes.
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description) return SpokenTitle(*widget());
        return QAccessibleWidget::text(t);
    }
    // The screen's child windows (the canvas, the number fields) first, then its buttons.
    int childCount() const override {
        return QAccessibleWidget::childCount() + Screen()->KeyboardButtonCount();
    }
    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleWidget::childCount();
        if (index < windows) return QAccessibleWidget::child(index);
        const int button = index - windows;
        if (button >= Screen()->KeyboardButtonCount()) return nullptr;
        // Fills the list up to the button asked for, so that an index in ids_ equals the place in
        // the keyboard order. With 2 child windows, child(3) means button 1, and on the first call
        // both 0 and 1 are made.
        while (static_cast<int>(ids_.size()) <= button) {
            auto* made = new SkinButtonAccessible(*Screen(), static_cast<int>(ids_.size()));
            ids_.push_back(QAccessible::registerAccessibleInterface(made));
        }
        return QAccessible::accessibleInterface(ids_[static_cast<size_t>(button)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only buttons already made by child() can match here; anything else is left to the
        // widget's own search.
        for (size_t i = 0; i < ids_.size(); ++i) {
            if (QAccessible::accessibleInterface(ids_[i]) == child) {
                return QAccessibleWidget::childCount() + static_cast<int>(i);
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override {
        const int focus = Screen()->KeyboardFocus();
        if (Screen()->hasFocus() && focus >= 0) {
            return child(QAccessibleWidget::childCount() + focus);
        }
        return QAccessibleWidget::focusChild();
    }

private:
    SkinnedScreen* Screen() const { return static_cast<SkinnedScreen*>(widget()); }
    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* SkinFactory(const QString&, QObject* object) {
    if (auto* screen = qobject_cast<SkinnedScreen*>(object)) {
        return new SkinnedScreenAccessible(screen);
    }
    // Null tells Qt that this factory has no interface for the object, so that it looks further.
    return nullptr;
}

}  // namespace

void InstallSkinAccessibility() {
    // Every screen's constructor comes through here; the static's initialiser runs on the first
    // call alone, so the factory is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(SkinFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace velmora

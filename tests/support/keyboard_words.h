#pragma once
// The keyboard's way through a skinned screen, as a test reads and walks it.
#include <QStringList>
#include <QTest>

namespace velmora::test {

// The words of every button the keyboard reaches on the screen, in its order.
template <class Screen>
QStringList KeyboardWords(const Screen& screen) {
    QStringList words;
    for (int i = 0; i < screen.KeyboardButtonCount(); ++i) words << screen.KeyboardButtonWords(i);
    return words;
}

// Presses Tab until the keyboard is on the button at that position of the order.
template <class Screen>
void TabTo(Screen& screen, int order) {
    while (screen.KeyboardFocus() != order) QTest::keyClick(&screen, Qt::Key_Tab);
}

}  // namespace velmora::test

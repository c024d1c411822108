#pragma once
// Every screen window fills the 800 x 600 back window.
#include <QWidget>

namespace velmora {

// The interface's size: the back window's client area, drawn scaled in full screen.
inline constexpr int kInterfaceWidth = 800;
inline constexpr int kInterfaceHeight = 600;

inline void PlaceAsScreen(QWidget& screen) {
    screen.setGeometry(0, 0, kInterfaceWidth, kInterfaceHeight);
    screen.setCursor(Qt::ArrowCursor);
}

}  // namespace velmora

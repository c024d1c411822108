#pragma once
// Every screen window fills the 800 x 600 back window.
#include <QWidget>

namespace velmora {

inline void PlaceAsScreen(QWidget& screen) {
    screen.setGeometry(0, 0, 800, 600);
    screen.setCursor(Qt::ArrowCursor);
}

}  // namespace velmora

#pragma once
// Every screen window fills the back window, at the interface size.
#include <QWidget>

#include "skin_layout/interface_size.h"

namespace velmora {

inline void PlaceAsScreen(QWidget& screen) {
    screen.setGeometry(0, 0, kInterfaceWidth, kInterfaceHeight);
    screen.setCursor(Qt::ArrowCursor);
}

}  // namespace velmora

#pragma once
// Opening the display in words a person understands. Qt ends a program whose display it cannot
// open with an abort and a note about reinstalling the program; velmora says instead, in one
// line on stderr, that there is no display, and exits with status 1.
#include <QApplication>

#include <memory>

namespace velmora {

// The QApplication on its display, or none once the one line is printed: when no display is
// named (DISPLAY and WAYLAND_DISPLAY unset or empty, and no platform picked by QT_QPA_PLATFORM)
// Qt is not asked at all. A named display that cannot be reached ends the process with status
// 1 from within Qt's start-up. Every other message of Qt's start-up is printed as usual once
// it has passed.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

}  // namespace velmora

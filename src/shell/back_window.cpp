/*
 * The interface's parent window, whose closing ends the program. Its close event and outside
 * callers meet in EndProgram, which runs the stored last words before it quits.
 */
#include "shell/back_window.h"

#include "platform/pump.h"

#include <QCloseEvent>
#include <QPalette>

namespace velmora {

BackWindow::BackWindow(bool fullScreen) {
    setObjectName("FRAME_BACK");
    setWindowTitle(fullScreen ? kFullScreenTitle : kWindowedTitle);
    if (fullScreen) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    } else {
        // A caption only: no system menu, no minimise, maximise or close buttons.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    // A fixed size keeps one widget pixel equal to one interface pixel; FullScreenView scales from
    // outside instead of resizing this window.
    setFixedSize(kInterfaceWidth, kInterfaceHeight);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
}

void BackWindow::EndProgram() {
    // Calling an empty std::function would throw, so a window without last words just quits.
    if (lastWords_) lastWords_();
    platform::QuitProgram();
}

void BackWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    EndProgram();
}

}  // namespace velmora

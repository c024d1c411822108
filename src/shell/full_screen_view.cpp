#include "shell/full_screen_view.h"

#include "platform/pump.h"
#include "shell/back_window.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

#include <algorithm>

namespace velmora {

double InterfaceScaleFor(const QSize& available) {
    if (available.width() <= 0 || available.height() <= 0) return 1.0;
    return std::min(double(available.width()) / kInterfaceWidth,
                    double(available.height()) / kInterfaceHeight);
}

FullScreenView::FullScreenView(BackWindow* backWindow) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(backWindow->windowTitle());
    auto* scene = new QGraphicsScene(0, 0, kInterfaceWidth, kInterfaceHeight, this);
    scene->setBackgroundBrush(Qt::black);
    scene->addWidget(backWindow)->setPos(0, 0);
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setSceneRect(0, 0, kInterfaceWidth, kInterfaceHeight);
}

double FullScreenView::Scale() const { return transform().m11(); }

void FullScreenView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    FitInterface();
}

void FullScreenView::FitInterface() {
    const double scale = InterfaceScaleFor(viewport()->size());
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(kInterfaceWidth / 2.0, kInterfaceHeight / 2.0);
}

void FullScreenView::closeEvent(QCloseEvent* event) {
    event->accept();
    platform::QuitProgram();
}

}  // namespace velmora

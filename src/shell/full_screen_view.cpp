/*
 * Shows the back window enlarged on the whole display through a graphics scene. The view holds a
 * scene of fixed interface size, and the scene holds a proxy with the back window embedded in it.
 * Each resize recomputes one uniform scale, while mouse and wheel positions pass through the
 * proxy, which cuts them to whole interface pixels before Qt delivers them.
 */
#include "shell/full_screen_view.h"

#include "platform/pump.h"
#include "shell/back_window.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Hands the interface whole pixels: a display pixel inside interface pixel (x, y) arrives as
// (x, y), as it would in the window, instead of a fraction the receiver might round up.
class InterfaceProxy : public QGraphicsProxyWidget {
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;

protected:
    // The position is snapped before the base class forwards the event, because the base class
    // works out the widget's position from it. At scale 1.8, display pixel 100 falls at 55.56 and
    // arrives as 55, where rounding would give 56.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
        Snap(event);
        QGraphicsProxyWidget::mousePressEvent(event);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override {
        Snap(event);
        QGraphicsProxyWidget::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
        Snap(event);
        QGraphicsProxyWidget::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override {
        Snap(event);
        QGraphicsProxyWidget::mouseDoubleClickEvent(event);
    }
    void wheelEvent(QGraphicsSceneWheelEvent* event) override {
        event->setPos(Floor(event->pos()));
        QGraphicsProxyWidget::wheelEvent(event);
    }

private:
    // Floor, not a cast to int: -0.4 becomes -1 and stays outside the left or top edge, while a
    // cast would turn it into 0, which is inside.
    static QPointF Floor(const QPointF& p) { return {std::floor(p.x()), std::floor(p.y())}; }
    static void Snap(QGraphicsSceneMouseEvent* event) { event->setPos(Floor(event->pos())); }
};

}  // namespace

// The smaller ratio wins, so both sides fit: 1920 x 1080 gives min(2.4, 1.8) = 1.8, a picture of
// 1440 x 1080 with 240 pixels of black on either side. An empty size gives 1.0, since a scale of
// zero could not be inverted to map the mouse.
double InterfaceScaleFor(const QSize& available) {
    if (available.width() <= 0 || available.height() <= 0) return 1.0;
    return std::min(double(available.width()) / kInterfaceWidth,
                    double(available.height()) / kInterfaceHeight);
}

FullScreenView::FullScreenView(BackWindow* backWindow) : backWindow_(backWindow) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(backWindow->windowTitle());
    auto* scene = new QGraphicsScene(0, 0, kInterfaceWidth, kInterfaceHeight, this);
    scene->setBackgroundBrush(Qt::black);
    auto* proxy = new InterfaceProxy;
    // The proxy takes ownership of the back window, the scene that of the proxy, and the view is
    // the scene's parent, so deleting the view deletes them all.
    proxy->setWidget(backWindow);
    proxy->setPos(0, 0);
    scene->addItem(proxy);
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setSceneRect(0, 0, kInterfaceWidth, kInterfaceHeight);
}

double FullScreenView::Scale() const {
    return transform().m11();
}

void FullScreenView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    FitInterface();
}

void FullScreenView::FitInterface() {
    const double scale = InterfaceScaleFor(viewport()->size());
    // Replaces the old transform instead of multiplying into it, so repeated resizes do not add
    // up.
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(kInterfaceWidth / 2.0, kInterfaceHeight / 2.0);
}

void FullScreenView::closeEvent(QCloseEvent* event) {
    event->accept();
    // The close event reaches this view and not the embedded window, so the end is passed on by
    // hand and the last words still run.
    backWindow_->EndProgram();
}

}  // namespace velmora

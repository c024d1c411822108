#include "platform_ui/surface_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include <cmath>

namespace velmora::platform {
namespace {

// The paint routine runs from an event of its own, posted at low priority so that, like a
// paint request, it waits until the input and timer work already queued is done. It does not
// run inside paintEvent: a paint routine may flush rectangles (repaint) or wait while
// dispatching events, and neither may happen inside Qt's widget painting.
QEvent::Type RunPaintEventType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

SurfaceWindow::SurfaceWindow(Background background, QWidget* parent)
    : QWidget(parent), background_(background) {
    // paintEvent covers every pixel from the surface; Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    EnsureSurface();
}

QColor SurfaceWindow::BackgroundColour() const {
    return background_ == Background::White ? QColor(Qt::white) : QColor(Qt::black);
}

void SurfaceWindow::Invalidate(bool erase) {
    erasePending_ = erasePending_ || erase;
    if (paintPosted_) return;
    paintPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(RunPaintEventType()), Qt::LowEventPriority);
}

void SurfaceWindow::DrawNow(const QRect& rect, const std::function<void(QPainter&)>& draw) {
    EnsureSurface();
    if (surface_.isNull()) return;
    if (activePainter_ != nullptr) {
        // Called from within the paint routine: draw with its painter (an image takes one
        // painter at a time).
        activePainter_->save();
        draw(*activePainter_);
        activePainter_->restore();
    } else {
        QPainter painter(&surface_);
        draw(painter);
    }
    repaint(FlushRect(rect));
}

void SurfaceWindow::InvertRect(const QRect& rect) {
    EnsureSurface();
    if (surface_.isNull()) return;
    const qreal ratio = surface_.devicePixelRatio();
    const QRect pixels =
        QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
            .toAlignedRect()
            .intersected(surface_.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(surface_.scanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) line[x] ^= 0x00FFFFFFu;
    }
    repaint(FlushRect(rect));
}

const QImage& SurfaceWindow::Surface() const {
    EnsureSurface();
    return surface_;
}

void SurfaceWindow::PaintSurface(QPainter&) {}

bool SurfaceWindow::event(QEvent* event) {
    if (event->type() == RunPaintEventType()) {
        RunPaintRoutine();
        return true;
    }
    return QWidget::event(event);
}

void SurfaceWindow::paintEvent(QPaintEvent* event) {
    EnsureSurface();
    QPainter painter(this);
    const QRect area = event->rect();
    if (surface_.isNull()) return;
    const qreal ratio = surface_.devicePixelRatio();
    painter.drawImage(
        area, surface_,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void SurfaceWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A hidden window keeps no pixels: showing it paints it afresh.
    Invalidate(true);
}

void SurfaceWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    EnsureSurface();
    Invalidate(true);
}

bool SurfaceWindow::EnsureSurface() const {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    if (surface_.size() == pixels && surface_.devicePixelRatio() == ratio) return false;
    if (activePainter_ != nullptr) return false;  // never swap the image under its painter
    QImage fresh;
    if (!pixels.isEmpty()) {
        fresh = QImage(pixels, QImage::Format_RGB32);
        fresh.fill(BackgroundColour());
        // Keep what was drawn until the repaint that follows, as far as it still fits.
        if (!surface_.isNull() && surface_.devicePixelRatio() == ratio) {
            QPainter copy(&fresh);
            copy.drawImage(0, 0, surface_);
        }
        fresh.setDevicePixelRatio(ratio);
    }
    surface_ = std::move(fresh);
    return true;
}

void SurfaceWindow::RunPaintRoutine() {
    paintPosted_ = false;
    if (!isVisible()) {
        // Hidden windows are not painted; showing one invalidates it with erase.
        erasePending_ = false;
        return;
    }
    if (activePainter_ != nullptr) {
        // Asked again while the paint routine waits inside itself: paint once it is done.
        paintDeferred_ = true;
        return;
    }
    if (EnsureSurface()) erasePending_ = true;
    if (surface_.isNull()) return;
    const bool erase = erasePending_;
    erasePending_ = false;
    {
        QPainter painter(&surface_);
        activePainter_ = &painter;
        if (erase) painter.fillRect(rect(), BackgroundColour());
        PaintSurface(painter);
        activePainter_ = nullptr;
    }
    update();
    if (paintDeferred_) {
        paintDeferred_ = false;
        Invalidate(false);
    }
}

QRect SurfaceWindow::FlushRect(const QRect& rect) const {
    return rect.isNull() ? this->rect() : rect.intersected(this->rect());
}

}  // namespace velmora::platform

#pragma once
// A window whose pixels are a retained surface: an image at the window's size and device pixel
// ratio. Invalidate() schedules the window's paint routine, which draws into the surface;
// paintEvent only copies the surface to the screen. Drawing outside the paint routine (pressed
// buttons, inversions, notices) goes into the surface at once and is flushed to the screen.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace velmora::platform {

class SurfaceWindow : public QWidget {
    Q_OBJECT

public:
    enum class Background { Black, White };

    explicit SurfaceWindow(Background background, QWidget* parent = nullptr);

    // The window class name ("FRAME_MAIN"); kept as the objectName.
    QString ClassName() const { return objectName(); }
    QColor BackgroundColour() const;

    // Schedules the paint routine from the event loop; several requests before it runs make
    // one paint, which erases first when any of them asked to.
    void Invalidate(bool erase);
    // Draws into the surface now and flushes `rect` to the screen, so the result shows even when
    // no event is processed afterwards. A null rect flushes the whole window.
    void DrawNow(const QRect& rect, const std::function<void(QPainter&)>& draw);
    // Inverts the colour of every pixel in `rect` (RGB := 255 - RGB) and flushes it; a second
    // inversion restores the pixels exactly.
    void InvertRect(const QRect& rect);

    // The window's pixels, for tests and for copying the window's content.
    const QImage& Surface() const;

protected:
    void SetClassName(const QString& name) { setObjectName(name); }
    // The window's paint routine: draws into the surface in logical client pixels. Runs from
    // the event loop, never inside Qt's widget painting.
    virtual void PaintSurface(QPainter& painter);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the surface match the window's size and pixel ratio; a new surface starts filled
    // with the background. Returns true when it was remade.
    bool EnsureSurface() const;
    void RunPaintRoutine();
    // The part of `rect` inside the window; a null rect means the whole window.
    QRect FlushRect(const QRect& rect) const;

    Background background_;
    mutable QImage surface_;  // remade lazily: a hidden window gets its resize event late
    bool paintPosted_ = false;
    bool erasePending_ = false;
    bool paintDeferred_ = false;
    QPainter* activePainter_ = nullptr;  // the paint routine's painter while it runs
};

}  // namespace velmora::platform

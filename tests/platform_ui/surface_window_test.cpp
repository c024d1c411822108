/*
 * Tests a window that paints into an image of its own, read back through Surface(). Two small
 * subclasses override PaintSurface to count runs and draw known shapes, and the tests then compare
 * single pixels. Painting asked for with Invalidate waits for the event loop, so a test shows the
 * window and calls DeliverPosted before it looks at the result. DrawNow and InvertRect act at
 * once, so their pixels are checked with no events in between. The last tests cover hidden
 * windows, a paint routine that dispatches events itself, and a child whose parent is shown later.
 */
#include "platform_ui/surface_window.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace velmora::platform {
namespace {

// A window whose paint routine counts its runs and draws a red square at (10, 10).
class CountingWindow : public SurfaceWindow {
public:
    explicit CountingWindow(Background background) : SurfaceWindow(background) {
        SetClassName("TEST_CLASS");
        resize(80, 60);
    }
    int paints = 0;
    bool drawSquare = true;

protected:
    void PaintSurface(QPainter& painter) override {
        ++paints;
        if (drawSquare) painter.fillRect(QRect(10, 10, 5, 5), Qt::red);
    }
};

// Takes window coordinates and scales them to image pixels: at a ratio of 2, (10, 10) reads pixel
// (20, 20). The alpha bits are forced on because qRgb() gives opaque values, and the comparison
// covers all 32 bits.
QRgb PixelAt(const SurfaceWindow& window, int x, int y) {
    const QImage& surface = window.Surface();
    const qreal ratio = surface.devicePixelRatio();
    return surface.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)) | 0xFF000000u;
}

// Sends what is already posted, then lets the event loop handle window system events and what
// those post in turn. A paint request made before this call has run by the time it returns, if the
// window is visible.
void DeliverPosted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST(SurfaceWindowTest, SurfaceMatchesTheWindowAndKeepsTheClassName) {
    CountingWindow window(SurfaceWindow::Background::Black);
    EXPECT_EQ(window.ClassName(), "TEST_CLASS");
    const qreal ratio = window.devicePixelRatioF();
    // The window has not been shown yet, so the surface must follow the size even without a paint.
    // The image is in device pixels: 80 x 60 at a ratio of 1.5 is 120 x 90.
    EXPECT_EQ(window.Surface().size(), QSize(80 * ratio, 60 * ratio));
    window.resize(120, 90);
    EXPECT_EQ(window.Surface().size(), QSize(120 * ratio, 90 * ratio));
}

TEST(SurfaceWindowTest, EraseFillsTheClassBackground) {
    for (const auto background :
         {SurfaceWindow::Background::Black, SurfaceWindow::Background::White}) {
        CountingWindow window(background);
        const QRgb expected =
            background == SurfaceWindow::Background::White ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        window.show();
        DeliverPosted();
        EXPECT_EQ(PixelAt(window, 10, 10), qRgb(255, 0, 0));
        EXPECT_EQ(PixelAt(window, 40, 40), expected);

        // Without erase the earlier pixels stay; with erase they are cleared.
        window.DrawNow(QRect(30, 30, 4, 4),
                       [](QPainter& p) { p.fillRect(30, 30, 4, 4, Qt::green); });
        // With the square switched off, the paint routine draws nothing, so later changes to the
        // surface come from the erase alone. The red square at (10, 10) goes for that reason too,
        // which shows that the erase reaches beyond the green patch.
        window.drawSquare = false;
        window.Invalidate(false);
        DeliverPosted();
        EXPECT_EQ(PixelAt(window, 31, 31), qRgb(0, 255, 0));
        window.Invalidate(true);
        DeliverPosted();
        EXPECT_EQ(PixelAt(window, 31, 31), expected);
        EXPECT_EQ(PixelAt(window, 10, 10), expected);
    }
}

TEST(SurfaceWindowTest, InvalidationsAreCoalescedAndRunFromTheEventLoop) {
    CountingWindow window(SurfaceWindow::Background::Black);
    window.show();
    DeliverPosted();
    // Showing the window has painted it already, so the test counts from here and not from zero.
    const int before = window.paints;
    window.Invalidate(false);
    window.Invalidate(true);
    window.Invalidate(false);
    EXPECT_EQ(window.paints, before);  // nothing runs before the event loop does
    DeliverPosted();
    // Three requests, with and without erase, end in a single run.
    EXPECT_EQ(window.paints, before + 1);
}

TEST(SurfaceWindowTest, DrawNowShowsPixelsWithoutEvents) {
    CountingWindow window(SurfaceWindow::Background::White);
    window.show();
    DeliverPosted();
    window.DrawNow(QRect(50, 20, 10, 10),
                   [](QPainter& p) { p.fillRect(50, 20, 10, 10, Qt::blue); });
    EXPECT_EQ(PixelAt(window, 55, 25), qRgb(0, 0, 255));
    // The flushed rectangle reached the window's backing store too.
    const QImage shown = window.grab(QRect(50, 20, 10, 10)).toImage();
    EXPECT_EQ(shown.pixel(2, 2) | 0xFF000000u, qRgb(0, 0, 255));
}

TEST(SurfaceWindowTest, InvertTwiceRestores) {
    CountingWindow window(SurfaceWindow::Background::White);
    window.show();
    DeliverPosted();
    // The empty rectangle does not limit the drawing: both colour fields are found on the surface
    // below. They meet at x = 40, so the inverted strip from x = 5 to 64 crosses both.
    window.DrawNow({}, [](QPainter& p) {
        p.fillRect(0, 0, 40, 30, QColor(10, 200, 77));
        p.fillRect(40, 0, 40, 30, QColor(255, 0, 128));
    });
    // A deep copy, so that the inversions below cannot change the picture they are compared with.
    const QImage before = window.Surface().copy();
    window.InvertRect(QRect(5, 5, 60, 10));
    // Each channel becomes 255 minus itself: 10, 200, 77 turns into 245, 55, 178. Doing it twice
    // gives the first value back, which the comparison of whole surfaces relies on.
    EXPECT_EQ(PixelAt(window, 6, 6), qRgb(245, 55, 178));
    EXPECT_EQ(PixelAt(window, 60, 6), qRgb(0, 255, 127));
    EXPECT_EQ(PixelAt(window, 6, 20), qRgb(10, 200, 77));  // outside stays
    window.InvertRect(QRect(5, 5, 60, 10));
    EXPECT_EQ(window.Surface(), before);
    // A rectangle reaching past the window is clipped, not a fault.
    window.InvertRect(QRect(-10, -10, 500, 500));
    EXPECT_EQ(PixelAt(window, 0, 0), qRgb(245, 55, 178));
}

TEST(SurfaceWindowTest, ShowingAHiddenWindowPaintsWithErase) {
    CountingWindow window(SurfaceWindow::Background::Black);
    window.show();
    DeliverPosted();
    window.DrawNow({}, [](QPainter& p) { p.fillRect(0, 0, 80, 60, Qt::yellow); });
    window.hide();
    const int before = window.paints;
    window.Invalidate(false);  // a hidden window is not painted
    DeliverPosted();
    EXPECT_EQ(window.paints, before);
    window.drawSquare = false;
    window.show();
    DeliverPosted();
    // One run only, although a request was made while hidden and the window was then shown. The
    // yellow is gone as well, so showing erases even though that request asked for no erase.
    EXPECT_EQ(window.paints, before + 1);
    EXPECT_EQ(PixelAt(window, 40, 40), qRgb(0, 0, 0));
}

// A paint routine that waits inside itself (dispatching events) is not run again nested.
class WaitingWindow : public SurfaceWindow {
public:
    WaitingWindow() : SurfaceWindow(Background::Black) { resize(20, 20); }
    int depth = 0;
    int maxDepth = 0;
    int paints = 0;

protected:
    void PaintSurface(QPainter& painter) override {
        ++paints;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        // Only the first run asks for another paint; without this condition each run would request
        // the next one without end. The event loop is entered while depth is 1, so a nested run
        // would raise maxDepth to 2.
        if (paints == 1) {
            Invalidate(true);
            DrawNow({}, [](QPainter& p) { p.fillRect(0, 0, 5, 5, Qt::cyan); });
            QCoreApplication::processEvents();
        }
        painter.fillRect(15, 15, 2, 2, Qt::white);
        --depth;
    }
};

TEST(SurfaceWindowTest, PaintRoutineIsNeverNested) {
    WaitingWindow window;
    window.show();
    DeliverPosted();
    // The second round gives the repaint that was requested during the first one its turn.
    DeliverPosted();
    EXPECT_EQ(window.maxDepth, 1);
    EXPECT_EQ(window.paints, 2);  // the request made inside ran afterwards
    EXPECT_EQ(PixelAt(window, 16, 16), qRgb(255, 255, 255));
}

TEST(SurfaceWindowTest, AChildIsPaintedWhenItsHiddenParentIsShown) {
    QWidget parent;
    parent.resize(100, 100);
    auto* child = new CountingWindow(SurfaceWindow::Background::White);
    // The parent owns the child from here and deletes it at the end of the test. Changing the
    // parent hides a widget, so show() has to come after it.
    child->setParent(&parent);
    child->show();  // shown, but not visible while the parent is hidden
    DeliverPosted();
    EXPECT_EQ(child->paints, 0);
    parent.show();
    DeliverPosted();
    EXPECT_EQ(child->paints, 1);
    EXPECT_EQ(PixelAt(*child, 10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(*child, 50, 40), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace velmora::platform

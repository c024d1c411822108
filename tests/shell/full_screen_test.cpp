// Full screen: the 800 x 600 interface scaled uniformly, centred between black bars, with mouse
// positions mapped back to interface pixels.
#include "shell/back_window.h"
#include "shell/full_screen_view.h"

#include <gtest/gtest.h>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace velmora {
namespace {

TEST(FullScreen, ScaleIsTheLargestThatFits) {
    const struct {
        QSize display;
        double scale;
    } cases[] = {
        {{800, 600}, 1.0},   {{1600, 1200}, 2.0}, {{1920, 1080}, 1.8}, {{1280, 1024}, 1.6},
        {{1024, 768}, 1.28}, {{640, 480}, 0.8},   {{0, 0}, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(InterfaceScaleFor(c.display), c.scale)
            << c.display.width() << "x" << c.display.height();
    }
}

// Records where presses arrive, in its own client pixels.
class PressProbe : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        presses.push_back(event->position().toPoint());
    }
};

struct Display {
    QSize size;
    QPoint interfaceOrigin;  // where interface pixel (0, 0) lands
    double scale;
};

TEST(FullScreen, InterfaceIsCentredWithBarsAndInputMapsExactly) {
    const Display displays[] = {
        {{1280, 1024}, {0, 32}, 1.6},   // bars above and below
        {{1920, 1080}, {240, 0}, 1.8},  // bars left and right
        {{800, 600}, {0, 0}, 1.0},
    };
    for (const Display& d : displays) {
        SCOPED_TRACE(d.size.width());
        auto* back = new BackWindow(true);
        auto* probe = new PressProbe(back);
        probe->setGeometry(100, 200, 300, 100);
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        probe->setPalette(white);
        probe->setAutoFillBackground(true);
        FullScreenView view(back);
        view.resize(d.size);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

        EXPECT_DOUBLE_EQ(view.Scale(), d.scale);
        EXPECT_EQ(view.mapFromScene(QPointF(0, 0)), d.interfaceOrigin);
        EXPECT_EQ(view.mapFromScene(QPointF(800, 600)),
                  d.interfaceOrigin + QPoint(qRound(800 * d.scale), qRound(600 * d.scale)));

        // A press anywhere on the display pixels that show interface pixel (250, 250) lands on
        // that pixel: probe pixel (150, 50).
        const QPoint origin = d.interfaceOrigin;
        const int first = int(std::ceil(250 * d.scale));
        const int last = int(std::ceil(251 * d.scale)) - 1;
        for (int offset : {first, last}) {
            const QPoint display = origin + QPoint(offset, offset);
            QTest::mousePress(view.viewport(), Qt::LeftButton, {}, display);
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, display);
        }
        ASSERT_EQ(probe->presses.size(), 2u);
        for (const QPoint& press : probe->presses) EXPECT_EQ(press, QPoint(150, 50));

        // Bars are black; the interface shows its pixels.
        const QImage shot = view.grab().toImage();
        if (d.interfaceOrigin.y() > 0) {
            EXPECT_EQ(shot.pixelColor(d.size.width() / 2, 2), Qt::black);
        }
        if (d.interfaceOrigin.x() > 0) {
            EXPECT_EQ(shot.pixelColor(2, d.size.height() / 2), Qt::black);
        }
        EXPECT_EQ(shot.pixelColor(origin + QPoint(first, first)), Qt::white);
        EXPECT_EQ(shot.pixelColor(view.mapFromScene(QPointF(50.5, 50.5))), Qt::black);
    }
}

}  // namespace
}  // namespace velmora

// The framing screen with a 24-megapixel photo: one canvas repaint through the renderer's
// cached reduced copy against drawing the full photo each time, and the processor time a
// three-second hold of Rotate costs (counter "cpu_share": process CPU time over the hold's wall
// time; the hold waits between its steps rather than spinning).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>

#include "frames/frame_list.h"
#include "output/reduced_photo.h"
#include "pack/pack_reader.h"
#include "platform/settings.h"
#include "platform_ui/dialogs.h"
#include "screens/canvas_paint.h"
#include "screens/canvas_window.h"
#include "screens/framing_screen.h"
#include "skin/click_sound.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "skin_layout/interface_size.h"
#include "workspace/creation.h"

namespace velmora {
namespace {

// 6000 x 4000 of fine detail, so a reduction has real work to do.
Image BigPhoto() {
    QImage photo(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        // Red follows x, green y and blue x ^ y, each cut to 8 bits: x = 300, y = 5 gives (44, 5,
        // 41). Neighbours along a row always differ.
        for (int x = 0; x < photo.width(); ++x) line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return Image(photo);
}

Creation TurnedCreation() {
    Creation creation;
    creation.photo = BigPhoto();
    creation.rotation = 7.0f;
    creation.canvasWidth = 500;
    creation.canvasHeight = 400;
    return creation;
}

void BM_CanvasRepaintCached(benchmark::State& state) {
    Creation creation = TurnedCreation();
    // The cache must outlive the passes of the loop: declared inside it, it would start empty at
    // every repaint and save nothing.
    ReducedPhotoCache cache;
    QImage canvas(500, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&canvas);
        PaintCanvas(painter, creation, false, &cache);
    }
}
BENCHMARK(BM_CanvasRepaintCached)->Unit(benchmark::kMillisecond);

// What a canvas would cost that drew the full photo, turned, at every repaint.
void BM_CanvasRepaintFullPhoto(benchmark::State& state) {
    Creation creation = TurnedCreation();
    QImage canvas(500, 400, QImage::Format_RGB32);
    const QImage& photo = creation.photo.Picture();
    for (auto _ : state) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The new image's contents are undefined, and later passes find the last drawing there;
        // the turned photo does not cover the whole canvas, so it is cleared first.
        painter.fillRect(canvas.rect(), Qt::black);
        // The three calls turn the photo about its own centre, as Qt applies the last one to a
        // point first. The corner (0, 0) becomes (-250, -167), is turned to about (-228, -196) and
        // lands near (22, -29), where the canvas clips it. 6000 x 4000 fitted to a width of 500 is
        // 333 high, hence the 167.
        painter.translate(250, 167);
        painter.rotate(7.0);
        painter.translate(-250, -167);
        painter.drawImage(QRect(0, 0, 500, 333), photo);
    }
}
BENCHMARK(BM_CanvasRepaintFullPhoto)->Unit(benchmark::kMillisecond);

// User and system time summed over all threads of the process, so only the difference of two calls
// has a use. 1 s 250000 us of user and 0 s 500000 us of system time give 1.75.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_RotateHoldThreeSeconds(benchmark::State& state) {
    Creation creation = TurnedCreation();
    ReducedPhotoCache cache;
    Skin skin;
    NullClickSound click;
    ScreenSwitcher screens;
    PackReader reader;
    FrameList frames;
    platform::SettingsStore store(QString("/nonexistent/velmora-bench.ini"));
    platform::StartupSettings settings;
    // back owns the screen, and the screen owns the canvas. Being declared after creation and
    // cache, back is destroyed before them and takes both widgets with it.
    QWidget back;
    back.resize(kInterfaceSize);
    auto* framing = new FramingScreen(&back);
    auto* canvas = new CanvasWindow(framing);
    canvas->setGeometry(164, 82, 500, 400);
    canvas->Attach(creation, &cache);
    // The hold asks no question; any that came would be cancelled.
    platform::NullDialogs dialogs;
    framing->Attach({.kit = {skin, click, screens},
                     .creation = creation,
                     .canvas = *canvas,
                     .packReader = reader,
                     .frames = frames,
                     .dialogs = dialogs,
                     .store = store,
                     .settings = settings,
                     .installDirectory = QString()});
    back.show();
    framing->show();
    canvas->show();
    const QPoint rotate(70, 440);
    for (auto _ : state) {
        // The release is scheduled before the press is sent, because the hold runs inside the
        // sendEvent call for the press; scheduled after it, the release would come too late to end
        // the hold.
        QTimer::singleShot(3000, framing, [framing, rotate] {
            QMouseEvent up(QEvent::MouseButtonRelease, rotate, framing->mapToGlobal(rotate),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(framing, &up);
        });
        const double cpuBefore = CpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        QMouseEvent down(QEvent::MouseButtonPress, rotate, framing->mapToGlobal(rotate),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(framing, &down);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        // 0.6 s of processor time over a 3 s hold gives 0.2. Work on several threads adds up, so
        // the share can pass 1.
        state.counters["cpu_share"] = (CpuSeconds() - cpuBefore) / wall;
        state.counters["degrees"] = creation.rotation - 7.0;
    }
}
// One pass only: the counters are overwritten by each pass, and a second would start from the
// angle the first one left, so "degrees" would no longer be one hold's turn.
BENCHMARK(BM_RotateHoldThreeSeconds)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

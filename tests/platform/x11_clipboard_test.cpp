// The real clipboard on the X display (Xvfb in the test run), read back with xclip as another
// program would: the exact "image/bmp" bytes, a PNG of the picture, and emptying.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/qt_clipboard.h"

namespace velmora::platform {
namespace {

// The defaults stand for a run that was stopped at the time limit: no exit code and no output.
struct XclipRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
};

// Runs xclip on the clipboard selection while this program keeps serving it.
XclipRun Xclip(const QStringList& args) {
    QProcess xclip;
    xclip.start("xclip", QStringList{"-selection", "clipboard", "-o"} + args);
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    // The loop is the timer's context object, so when xclip ends sooner the pending timer goes
    // away with the loop.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // The nested event loop lets this process answer xclip's requests for the selection; a
    // blocking wait would leave them unanswered. When xclip could not be started the state is
    // already NotRunning, and the loop is skipped instead of idling for ten seconds.
    if (xclip.state() != QProcess::NotRunning) loop.exec();
    XclipRun run;
    run.finished = xclip.state() == QProcess::NotRunning;
    if (!run.finished) {
        // The process has to be gone before its QProcess leaves the scope, hence the wait after
        // the kill.
        xclip.kill();
        xclip.waitForFinished();
        return run;
    }
    run.exitCode = xclip.exitCode();
    run.out = xclip.readAllStandardOutput();
    return run;
}

class X11Clipboard : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so nothing touches the clipboard on
        // another platform.
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
        if (QStandardPaths::findExecutable("xclip").isEmpty()) GTEST_SKIP() << "needs xclip";
    }
    QtClipboard clipboard_;
};

QImage Picture() {
    QImage image(50, 40, QImage::Format_RGB888);
    image.fill(QColor(200, 30, 60));
    // The blue row makes the picture uneven from top to bottom: flipped, it would land at y = 29
    // instead of 10 and the comparison would fail.
    for (int x = 0; x < 50; ++x) image.setPixelColor(x, 10, QColor(0, 0, 255));
    return image;
}

QByteArray BmpOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

TEST_F(X11Clipboard, OtherProgramsGetTheBmpBytesAndAPng) {
    const QImage image = Picture();
    const QByteArray bmp = BmpOf(image);
    ASSERT_TRUE(clipboard_.PlaceImage(bmp, image));

    const XclipRun targets = Xclip({"-t", "TARGETS"});
    ASSERT_TRUE(targets.finished);
    // xclip prints one target on each line, so splitting gives whole names to compare and no
    // partial matches.
    const QList<QByteArray> offered = targets.out.split('\n');
    EXPECT_TRUE(offered.contains("image/bmp")) << targets.out.toStdString();
    EXPECT_TRUE(offered.contains("image/png")) << targets.out.toStdString();

    const XclipRun asBmp = Xclip({"-t", "image/bmp"});
    ASSERT_TRUE(asBmp.finished);
    EXPECT_EQ(asBmp.exitCode, 0);
    EXPECT_EQ(asBmp.out, bmp);

    const XclipRun asPng = Xclip({"-t", "image/png"});
    ASSERT_TRUE(asPng.finished);
    EXPECT_TRUE(asPng.out.startsWith("\x89PNG"));
    QImage pasted;
    ASSERT_TRUE(pasted.loadFromData(asPng.out, "PNG"));
    // QImage equality takes the pixel format into account, and the PNG may load in another one, so
    // it is brought back to the RGB888 of Picture first.
    EXPECT_EQ(pasted.convertToFormat(QImage::Format_RGB888), image);
}

TEST_F(X11Clipboard, EmptiedClipboardOffersNoPicture) {
    const QImage image = Picture();
    ASSERT_TRUE(clipboard_.PlaceImage(BmpOf(image), image));
    ASSERT_TRUE(clipboard_.Empty());
    const XclipRun asBmp = Xclip({"-t", "image/bmp"});
    ASSERT_TRUE(asBmp.finished);
    // Only the output is checked, not the exit code: with no such target on offer there are no
    // bytes to print.
    EXPECT_TRUE(asBmp.out.isEmpty());
    const XclipRun targets = Xclip({"-t", "TARGETS"});
    EXPECT_FALSE(targets.out.split('\n').contains("image/bmp")) << targets.out.toStdString();
}

}  // namespace
}  // namespace velmora::platform

/*
 * Writes animated cursor files into a temporary folder and checks the cursors made from them.
 * WaitCursor works as a scope guard on Qt's stack of override cursors: its cursor is on top while
 * it lives, and the previous one returns when it goes. FromFile tells whether the file supplied
 * the cursor or the desktop's wait cursor took its place. LoadAniCursor is called directly to
 * check how the file name affects the size.
 */
#include "platform_ui/cursor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/ani_fixture.h"

namespace velmora::platform {
namespace {

using test::AniFile;
using test::BlueCursor;
using test::RedCursor;

class WaitCursorTest : public ::testing::Test {
protected:
    // The QFile closes when this returns, so the bytes are written out before the caller uses the
    // path. The name is fixed, so a second call in one test replaces the first file.
    QString WriteAni(const QByteArray& bytes) {
        const QString path = dir_.filePath("wait3d.ani");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(WaitCursorTest, ShowsTheFileCursorAndRestoresThePreviousOne) {
    const QString path = WriteAni(AniFile({.icons = {RedCursor(), BlueCursor()}}));
    // With a cross cursor already on the stack, the test can tell restoring the previous cursor
    // from clearing them all.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        WaitCursor wait(path);
        EXPECT_TRUE(wait.FromFile());
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        const QCursor shown = *QGuiApplication::overrideCursor();
        EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
        EXPECT_EQ(shown.hotSpot(), QPoint(3, 5));
        // The alpha byte is forced to 0xFF, as qRgb sets it, so only the colour is compared.
        EXPECT_EQ(shown.pixmap().toImage().pixel(4, 4) | 0xFF000000u, qRgb(200, 0, 0));
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Takes off the cross cursor pushed above, leaving the stack empty for the tests that follow.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WaitCursorTest, ADoubleSizeFileGivesACursorOfThePlainSize) {
    // 16 x 16 pixels with the hotspot at (6, 10): an 8 x 8 cursor at two pixels per pixel.
    const QByteArray icon = test::IconFile(test::SolidImage(16, qRgb(200, 0, 0)), QPoint(6, 10),
                                           true, test::IconPayload::Dib);
    const QByteArray ani = AniFile({.icons = {icon}});
    // The same bytes are loaded under two names. With @2x the ratio is 2 and the hotspot (6, 10)
    // is halved to (3, 5); without it the hotspot stays. The pixmap keeps its 16 x 16 pixels
    // either way.
    const struct {
        const char* name;
        qreal ratio;
        QPoint hotspot;
    } cases[] = {{"wait3d@2x.ani", 2, {3, 5}}, {"wait3d.ani", 1, {6, 10}}};
    for (const auto& c : cases) {
        const QString path = dir_.filePath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ani);
        // Closing writes out the buffered bytes before LoadAniCursor opens the file by its path.
        file.close();
        const std::optional<QCursor> cursor = LoadAniCursor(path);
        ASSERT_TRUE(cursor.has_value()) << c.name;
        EXPECT_EQ(cursor->pixmap().devicePixelRatio(), c.ratio) << c.name;
        EXPECT_EQ(cursor->pixmap().size(), QSize(16, 16)) << c.name;
        EXPECT_EQ(cursor->hotSpot(), c.hotspot) << c.name;
    }
}

TEST_F(WaitCursorTest, FallsBackToTheDesktopWaitCursor) {
    // A named pipe nobody writes to is refused rather than waited on.
    const QString pipe = dir_.filePath("pipe.ani");
    // A plain open of a pipe for reading blocks until a writer turns up, so a loader that did this
    // would hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {dir_.filePath("missing.ani"), WriteAni("RIFF garbage"), pipe}) {
        SCOPED_TRACE(path.toStdString());
        {
            WaitCursor wait(path);
            EXPECT_FALSE(wait.FromFile());
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // Nothing was on the stack before, so null means the wait cursor was taken off again.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
}  // namespace velmora::platform

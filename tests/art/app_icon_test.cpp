// The application icon: a framed picture on a clear background, written at every hicolor size
// under the name the launcher entry asks for.
#include "app_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace velmora::art {
namespace {

TEST(AppIcon, EverySizeIsWrittenAsAFramedPictureOnAClearBackground) {
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WriteAppIcons(dir.path(), &error)) << error.toStdString();
    for (const int size : kAppIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon(
            QString("%1/hicolor/%2x%2/apps/%3.png").arg(dir.path()).arg(size).arg(kAppIconName));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);                  // the corners stay clear
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);  // the picture is opaque
    }
}

TEST(AppIcon, DrawingTwiceGivesTheSamePixels) {
    EXPECT_EQ(DrawAppIcon(48), DrawAppIcon(48));
}

}  // namespace
}  // namespace velmora::art

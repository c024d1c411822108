// The wallpaper file: the setting and its default, and the alternating names that keep a
// desktop from showing a picture it cached by its path.
#include "output/wallpaper_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "platform/data_folders.h"
#include "platform/settings.h"

namespace velmora {
namespace {

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(WallpaperFile, SettingOrDefaultInTheUsersDataFolder) {
    QTemporaryDir dir;
    platform::SettingsStore store(dir.filePath("settings.ini"));
    EXPECT_EQ(WallpaperSettingPath(store),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  "/velmora/FrameWallpaper.bmp");
    EXPECT_EQ(WallpaperSettingPath(store), platform::UserDataFolder() + "FrameWallpaper.bmp");
    ASSERT_TRUE(store.WriteText(platform::setting::kWallpaperPath, ""));
    EXPECT_TRUE(WallpaperSettingPath(store).endsWith("/velmora/FrameWallpaper.bmp"));
    ASSERT_TRUE(store.WriteText(platform::setting::kWallpaperPath, "/pics/wall é.bmp"));
    EXPECT_EQ(WallpaperSettingPath(store), QString("/pics/wall é.bmp"));
}

TEST(WallpaperFile, TwinBesideTheSettingsPath) {
    for (const auto& [path, twin] :
         {std::pair{"/a/FrameWallpaper.bmp", "/a/FrameWallpaper-2.bmp"},
          std::pair{"/a/b.c.bmp", "/a/b.c-2.bmp"}, std::pair{"/a/wall", "/a/wall-2"}}) {
        EXPECT_EQ(WallpaperTwinPath(path), QString(twin)) << path;
    }
}

TEST(WallpaperFile, EachUseTakesTheNameTheDesktopDoesNotShow) {
    QTemporaryDir dir;
    const QString path = dir.filePath("FrameWallpaper.bmp");
    const QString twin = dir.filePath("FrameWallpaper-2.bmp");

    WallpaperFiles next = NextWallpaperFiles(path);  // neither exists
    EXPECT_EQ(next.write, path);
    EXPECT_EQ(next.stale, twin);

    Touch(path);  // the first use wrote the setting's path
    next = NextWallpaperFiles(path);
    EXPECT_EQ(next.write, twin);
    EXPECT_EQ(next.stale, path);

    Touch(twin);  // the second one wrote the twin and removed the path
    ASSERT_TRUE(QFile::remove(path));
    next = NextWallpaperFiles(path);
    EXPECT_EQ(next.write, path);

    QThread::msleep(20);  // both left behind: the older one is not on screen
    Touch(path);
    next = NextWallpaperFiles(path);
    EXPECT_EQ(next.write, twin);
    EXPECT_EQ(next.stale, path);
}

}  // namespace
}  // namespace velmora

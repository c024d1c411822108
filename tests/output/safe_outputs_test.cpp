// Every picture output against what it may meet at its path: a link is replaced and its
// target never written, a named pipe, directory, read-only folder or full file system leaves
// the previous thing as it was and the output fails with the reason, no partial file left.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "output/clipboard_output.h"
#include "output/output_fixtures.h"
#include "output/save_creation_jpeg.h"
#include "output/wallpaper_file.h"
#include "output/wallpaper_output.h"
#include "platform/settings.h"
#include "support/recording_clipboard.h"
#include "support/recording_wallpaper.h"
#include "support/save_hazards.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

struct Target {
    const char* name;
    const char* fileName;  // the file the output writes in its folder
    std::function<OutputResult(Creation&, const QString& folder)> save;
};

TEST(SafeOutputs, EachPictureOutputMeetsEachHazardSafely) {
    const Target targets[] = {
        {"Save as JPG", "creation.jpg",
         [](Creation& creation, const QString& folder) {
             return SaveCreationJpeg(creation, folder + "/creation.jpg", 80);
         }},
        {"the wallpaper picture", "FrameWallpaper.bmp",
         [](Creation& creation, const QString& folder) {
             return RenderCreationToBmp(creation, folder + "/FrameWallpaper.bmp");
         }},
        {"the clipboard copy", kClipFileName,
         [](Creation& creation, const QString& folder) {
             test::RecordingClipboard clipboard;
             return CopyCreationToClipboard(creation, clipboard, folder + "/");
         }},
    };
    for (const Target& target : targets) {
        for (const test::SaveHazardCase& hazard : test::SaveHazardCases()) {
            SCOPED_TRACE(std::string(target.name) + ", " + hazard.name);
            QTemporaryDir dir;
            const QString folder = dir.filePath("out");
            test::SaveHazardScene scene;
            if (!scene.Arrange(hazard, folder + "/" + target.fileName)) continue;
            Creation creation = test::CreationIn(kPrintSize6x4);
            const OutputResult saved = target.save(creation, folder);
            scene.ExpectSafe(hazard, saved.ok, saved.reason);
        }
    }
}

TEST(SafeOutputs, AWallpaperPathLongerThanASettingHoldsIsRefusedNeverCut) {
    QTemporaryDir dir;
    platform::SettingsStore store(dir.filePath("settings.ini"));
    const QString folder = dir.filePath(QString(200, 'd'));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString longPath = folder + "/" + QString(100, 'w') + ".bmp";
    ASSERT_GT(longPath.toUtf8().size(), 259);
    // Set by hand: the program itself never stores a text longer than a setting holds.
    QFile file(store.FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nWallpaperPath=" + longPath.toUtf8() + "\n");
    file.close();
    ASSERT_TRUE(store.ReadText(platform::setting::kWallpaperPath));  // as a text, it reads cut

    const QString settingPath = WallpaperSettingPath(store);
    test::RecordingWallpaper wallpaper;
    Creation creation = test::CreationIn(kPrintSize6x4);
    const OutputResult set = SetCreationAsWallpaper(creation, wallpaper, settingPath);

    EXPECT_TRUE(settingPath.isEmpty());
    EXPECT_FALSE(set);
    EXPECT_EQ(set.reason,
              "cannot set the wallpaper: the WallpaperPath setting is longer than 259 bytes");
    EXPECT_TRUE(QDir(folder).isEmpty());
}

}  // namespace
}  // namespace velmora

// Every file the program reads from places others can write to, with a named pipe where the
// file should be: each reader returns at once, with the fall-back it has for a file it cannot
// read. Each runs under a bounded wait, so a reader that regresses fails the test instead of
// hanging it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <functional>

#include "frames/frame_list.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "pack/pack_reader.h"
#include "platform/install_directory.h"
#include "platform/settings.h"
#include "platform_ui/cursor.h"
#include "projects/project_cell_picture.h"
#include "projects/project_file_io.h"
#include "projects/project_paths.h"
#include "projects/project_preview.h"
#include "skin/skin.h"
#include "skin/wave_click_sound.h"
#include "support/named_pipe.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"
#include "workspace/creation.h"

namespace velmora {
namespace {

// The pixel size is the mark the checks look for: main_bg.png made with PngBytes(20, 10) is
// recognised later by its width of 20. The bytes are a complete PNG in memory, so the same helper
// serves loose files and archive entries.
QByteArray PngBytes(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Writes a valid archive with one 20 x 10 picture under entryName. ASSERT_TRUE returns from the
// function it stands in, so a failed write leaves this helper but not the test, whose loop goes on
// to make the pipe.
void WriteArchive(const QString& path, const QByteArray& entryName) {
    ASSERT_TRUE(
        test::WriteZipFile(path, test::MakeZip({test::StoredEntry(entryName, PngBytes(20, 10))})));
}

// One row of the table. The loop uses the members in a fixed order: prepare fills the new
// directory, the pipe is made, then fallsBack runs under the bounded wait.
struct ReaderCase {
    const char* what;
    const char* pipe;  // below the install directory
    // Puts what the reader needs besides the pipe into the install directory.
    std::function<void(const test::TempInstallDir&)> prepare;
    // Reads as the program does; true when the reader fell back as it does for a file it cannot
    // read.
    std::function<bool(const QString& install)> fallsBack;
};

TEST(NamedPipeReaders, EveryReaderRefusesAPipeAtOnceAndFallsBack) {
    // A std::function without a target throws when called, and the loop calls prepare for each
    // row, so rows that need no other file pass this empty one.
    const auto nothing = [](const test::TempInstallDir&) {};
    const ReaderCase cases[] = {
        {"the settings file: every value absent, nothing written", "settings.ini", nothing,
         [](const QString& install) {
             // The file name is joined straight onto install, so the directory path must end in a
             // slash. With nothing read, start-up gets 30 and 3, the install directory becomes the
             // given "/exe" with a slash added, and WriteNumber must report failure.
             platform::SettingsStore store(install + "settings.ini");
             const platform::StartupSettings startup = platform::ReadStartupSettings(store);
             return startup.compValue == 30 && startup.growStep == 3 &&
                    platform::ReadInstallDirectory(store, "/exe").path == "/exe/" &&
                    !store.WriteNumber(platform::setting::kCurrentFrame, 5);
         }},
        {"the splash: without picture", "GameArt/SplashScreen.jpg", nothing,
         [](const QString& install) {
             const Image splash = LoadSplash(install);
             // Two different states: the reader still hands back an image object, so IsNone is
             // false, but that object holds no pixels.
             return !splash.IsNone() && !splash.HasPicture();
         }},
        {"Game.Pak: the loose file is used", "GameArt/Game.Pak",
         [](const test::TempInstallDir& dir) {
             ASSERT_TRUE(test::WriteFileBytes(dir.File("GameArt/main_bg.png"), PngBytes(20, 10)));
         },
         [](const QString& install) {
             PackReader reader;
             reader.installDirectory = install;
             Skin skin;
             LoadSkin(skin, reader);
             // A width of 20 shows that the loose main_bg.png was read although Game.Pak could not
             // be.
             return skin.Background(SkinScreen::MainMenu).Width() == 20;
         }},
        {"a loose skin picture: without picture", "GameArt/exit.png", nothing,
         [](const QString& install) {
             PackReader reader;
             reader.installDirectory = install;
             const Image picture = LoadSkinImage(reader, "exit.png");
             return !picture.IsNone() && !picture.HasPicture();
         }},
        {"the old skin scratch name: never opened, the picture decodes", "temp.img",
         [](const test::TempInstallDir& dir) {
             WriteArchive(dir.File("GameArt/Game.Pak"), "a.png");
         },
         [](const QString& install) {
             PackReader reader;
             reader.installDirectory = install;
             // The archive has to be open before the load: no loose a.png is written in this case,
             // so the entry in Game.Pak is the one source of the picture.
             OpenPackArchive(reader, "GameArt", "Game.Pak");
             const Image picture = LoadSkinImage(reader, "a.png");
             ClosePackArchives(reader);
             return picture.Width() == 19;
         }},
        {"the click sound: silence", "GameArt/click.wav", nothing,
         [](const QString& install) {
             WaveClickSound click([install] { return install; });
             click.Play();
             return true;  // nothing to see but that it returned
         }},
        {"the wait cursor: the desktop's", "GameArt/wait3d.ani", nothing,
         [](const QString& install) {
             return !platform::LoadAniCursor(install + "GameArt/wait3d.ani").has_value();
         }},
        {"a pack's label: the pack is listed without one", "6X4/Gold/tag.bmp", nothing,
         [](const QString& install) {
             PackList packs;
             ListFramePacks(packs, install);
             // Making the pipe's parent folders creates 6X4/Gold, and that folder alone is enough
             // for the pack to be listed as "Gold".
             return packs.Count() == 1 && packs.packs[0].name == "Gold" &&
                    packs.packs[0].label.IsNone();
         }},
        {"a pack's archive: no frames", "6X4/Gold/frame.pak", nothing,
         [](const QString& install) {
             PackReader reader;
             reader.installDirectory = install;
             auto frames = std::make_unique<FrameList>();
             ListPackFrames(reader, *frames, "6X4", "Gold");
             return frames->Count() == 0;
         }},
        {"an index thumbnail: that frame has none", "6X4/Gold/TAGS/a.vm0",
         [](const test::TempInstallDir& dir) {
             // Here the archive is real and its thumbnail is the pipe: a.png in frame.pak belongs
             // to TAGS/a.vm0.
             WriteArchive(dir.File("6X4/Gold/frame.pak"), "a.png");
         },
         [](const QString& install) {
             PackReader reader;
             reader.installDirectory = install;
             auto frames = std::make_unique<FrameList>();
             Creation creation;
             const IndexResult result =
                 OpenFramePack(reader, *frames, creation, "6X4", "Gold", nullptr);
             // One entry gives frames == 1, and its unreadable thumbnail gives missing == 1, while
             // the pack as a whole still counts as Loaded.
             return result.source == IndexResult::Source::Loaded && result.frames == 1 &&
                    result.missing == 1;
         }},
        {"the project preview: an empty box", "MyFrames/frame_00007.jpg", nothing,
         [](const QString& install) {
             ProjectPreview preview;
             // The preview builds the path from the number, padded to five digits: 7 leads to
             // MyFrames/frame_00007.jpg, where the pipe is.
             preview.Load(install, 7);
             return !preview.Picture().HasPicture();
         }},
        {"a project file: the project does not open", "MyFrames/frame_00007.alv", nothing,
         [](const QString& install) {
             return !ReadProjectFile(install + "MyFrames/frame_00007.alv").project;
         }},
        {"a project browser cell: left empty", "MyFrames/frame_00007.jpg", nothing,
         [](const QString& install) {
             return !DecodeProjectCellPicture(install + "MyFrames/frame_00007.jpg").HasPicture();
         }},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each row, so no pipe or archive of one case is there for the next.
        const test::TempInstallDir dir;
        c.prepare(dir);
        const QString pipe = dir.File(c.pipe);
        // A pipe needs an existing folder; for "6X4/Gold/TAGS/a.vm0" this makes all three levels.
        QDir().mkpath(QFileInfo(pipe).path());
        // Without the pipe the row would prove nothing, so a failure here ends the whole test,
        // later rows included.
        ASSERT_TRUE(test::MakeNamedPipe(pipe));
        // Starts false, so a reader that never gets as far as its answer fails the second check
        // too.
        bool fellBack = false;
        EXPECT_TRUE(
            test::ReturnsInTime(c.what, [&] { fellBack = c.fallsBack(dir.Path()); }, {pipe}));
        EXPECT_TRUE(fellBack);
    }
}

}  // namespace
}  // namespace velmora

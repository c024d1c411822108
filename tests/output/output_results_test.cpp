// What each output gives back: a failure names what failed and is logged once, in the output's
// category, with that reason; a success says what it made and where, and logs nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "output/clipboard_output.h"
#include "output/output_fixtures.h"
#include "output/print_output.h"
#include "output/save_creation_jpeg.h"
#include "output/wallpaper_output.h"
#include "platform/desktop_wallpaper.h"
#include "platform/settings.h"
#include "support/image_printer.h"
#include "support/log_capture.h"
#include "support/recording_clipboard.h"
#include "support/recording_command_runner.h"
#include "support/recording_wallpaper.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// The calibration's offsets are in screen pixels and are converted with this resolution. No case
// here sets an offset, but a zero would leave the print without a layout.
const QSizeF kScreenDpi(96, 96);

// 9 x 11 inches at 100 dpi, printable from a tenth of an inch.
platform::PrinterPage Sheet() {
    // The order is dots per inch, paper size in printer pixels, then the printable corner: 900 /
    // 100 is 9 inches across, and 10 / 100 the tenth of an inch.
    return {QSize(100, 100), QSize(900, 1100), QPoint(10, 10)};
}

class OutputResults : public ::testing::Test {
protected:
    // The blocker is a plain file, so making a folder below it fails with "Not a directory"
    // whatever the user's permissions are. If it cannot be written, the assertion here keeps the
    // test body from running.
    void SetUp() override { ASSERT_TRUE(test::WriteFileBytes(dir_.File("blocker"), "a file")); }

    // A file below a plain file: no folder can be made to hold it.
    QString Unwritable(const QString& name) const { return dir_.File("blocker/" + name); }

    static Creation Unknown() {
        // The code is changed after the 10X8 layout is applied, so the canvas stays well formed
        // and the unknown format is the one reason the render can fail.
        Creation creation = test::CreationIn(kPrintSize10x8);
        creation.printSize = 3;  // outside the table
        return creation;
    }

    // The wallpaper file of a desktop, in a folder of its own.
    QString WallpaperFileOf(const QString& desktop) const {
        // The desktops' cases share dir_ within one test; a folder named after the desktop keeps
        // one case's picture from standing in for another's.
        return dir_.File(desktop + "/FrameWallpaper.bmp");
    }
    // The wallpaper on a desktop whose tool answers `answer` to `program`.
    OutputResult WallpaperOn(const char* desktop, const QString& program,
                             const platform::CommandResult& answer) {
        test::RecordingCommandRunner runner;
        // The answer is scripted before the wallpaper is set, since the tool is run during that
        // call. GNOME asks gsettings and KDE dbus-send; LXDE has no tool, so its scripted answer
        // goes unused.
        runner.Answer(program, answer);
        platform::DesktopWallpaper wallpaper(runner, desktop);
        return SetCreationAsWallpaper(creation_, wallpaper, WallpaperFileOf(desktop));
    }

    // The default file is never written here, so its calibration reads as neutral. A case that
    // needs other values writes them to a file of its own and passes that name; the store here
    // opens the file anew and has to find them there.
    OutputResult Print(test::ImagePrinter& printer, const QString& settingsFile = "settings.ini") {
        const platform::SettingsStore store(dir_.File(settingsFile));
        return PrintCreation(creation_, printer, store, kScreenDpi);
    }

    test::TempInstallDir dir_;
    Creation creation_ = test::CreationIn(kPrintSize10x8);
    test::RecordingClipboard clipboard_;
    test::RecordingWallpaper wallpaper_;
};

TEST_F(OutputResults, AFailureNamesWhatFailedAndIsLoggedInItsCategory) {
    // A tool that ran and failed. An empty CommandResult stands for the other kind of failure, a
    // tool that did not start or finish, and the two give different reasons.
    const platform::CommandResult exitedWithOne{.finished = true, .exitCode = 1};
    const QString wallpaper = WallpaperFileOf("twin");
    // The output is held as a function so that it runs in the loop below, after the reset and
    // under that case's log capture. The reason and path are built with the table, before any
    // output runs. A print writes no file, so its path is empty.
    struct Case {
        const char* name;
        std::function<OutputResult()> run;
        const char* category;
        QString reason;  // what the reason says
        QString path;    // the file that was to be written
    };
    // The reasons follow the stage that failed: "cannot draw" for the render, "cannot write" for
    // the file, and then setting the wallpaper or placing the copy on the clipboard. The path is
    // given at each of these stages. The last part of a write failure is the system's own error
    // text, compared word for word.
    const Case cases[] = {
        {"JPEG into a folder that cannot be made",
         [&] { return SaveCreationJpeg(creation_, Unwritable("FRAME_0.jpg"), 90); },
         "velmora.output", "cannot write " + Unwritable("FRAME_0.jpg") + ": Not a directory",
         Unwritable("FRAME_0.jpg")},
        {"JPEG of a failed render",
         [&] { return SaveCreationJpeg(Unknown(), dir_.File("FRAME_0.jpg"), 90); },
         "velmora.output", "cannot draw " + dir_.File("FRAME_0.jpg") + ": unknown print format 3",
         dir_.File("FRAME_0.jpg")},
        {"wallpaper picture into a folder that cannot be made",
         [&] { return RenderCreationToBmp(creation_, Unwritable("w.bmp")); }, "velmora.wallpaper",
         "cannot write " + Unwritable("w.bmp") + ": Not a directory", Unwritable("w.bmp")},
        {"wallpaper of a failed render",
         [&] { return SetCreationAsWallpaper(Unknown(), wallpaper_, wallpaper); },
         "velmora.wallpaper", "cannot draw " + wallpaper + ": unknown print format 3", wallpaper},
        {"wallpaper whose gsettings fails",
         [&] { return WallpaperOn("GNOME", "gsettings", exitedWithOne); }, "velmora.wallpaper",
         "cannot set the wallpaper " + WallpaperFileOf("GNOME") +
             ": gsettings set org.gnome.desktop.background picture-uri exited with code 1",
         WallpaperFileOf("GNOME")},
        {"wallpaper whose Plasma shell is not there",
         [&] { return WallpaperOn("KDE", "dbus-send", {}); }, "velmora.wallpaper",
         "cannot set the wallpaper " + WallpaperFileOf("KDE") +
             ": dbus-send to org.kde.plasmashell did not start or did not finish",
         WallpaperFileOf("KDE")},
        {"wallpaper on a desktop without a way to set it",
         [&] { return WallpaperOn("LXDE", "none", {}); }, "velmora.wallpaper",
         "cannot set the wallpaper " + WallpaperFileOf("LXDE") +
             ": no way to set it on this desktop (XDG_CURRENT_DESKTOP is \"LXDE\")",
         WallpaperFileOf("LXDE")},
        {"clipboard copy into a folder that is gone",
         [&] { return CopyCreationToClipboard(creation_, clipboard_, dir_.File("gone/")); },
         "velmora.clipboard",
         "cannot write " + dir_.File("gone/Clip.bmp") + ": No such file or directory",
         dir_.File("gone/Clip.bmp")},
        {"clipboard copy of a canvas without width",
         [&] {
             // The height keeps the 400 of the 10X8 layout, which is why the reason reads 0 x 400.
             creation_.canvasWidth = 0;
             return CopyCreationToClipboard(creation_, clipboard_, dir_.Path());
         },
         "velmora.clipboard", "cannot draw " + dir_.File("Clip.bmp") + ": the canvas is 0 x 400",
         dir_.File("Clip.bmp")},
        {"clipboard that cannot be used",
         [&] {
             // The drawing and the folder are in order here, so the failure comes from the
             // clipboard itself, and the reason still names the picture.
             clipboard_.usable = false;
             return CopyCreationToClipboard(creation_, clipboard_, dir_.Path());
         },
         "velmora.clipboard",
         "cannot place " + dir_.File("Clip.bmp") + " on the clipboard: it cannot be used",
         dir_.File("Clip.bmp")},
        {"print cancelled in its dialog",
         [&] {
             test::ImagePrinter printer(Sheet());
             printer.accepts = false;
             return Print(printer);
         },
         "velmora.print",
         "nothing printed: the print dialog was cancelled or the printer cannot be used", ""},
        {"print whose calibrated rectangle has no area",
         [&] {
             // A vertical percentage of 0 makes the print's height 0 whatever the sheet. It goes
             // to flat.ini so that the other print cases keep their neutral settings.
             platform::SettingsStore flat(dir_.File("flat.ini"));
             flat.WriteNumber(platform::setting::kVertPct, 0);
             test::ImagePrinter printer(Sheet());
             return Print(printer, "flat.ini");
         },
         "velmora.print", "nothing printed: the calibrated print rectangle has no area", ""},
        {"print of a format outside the table",
         [&] {
             // Print() draws the member creation_, so the code is changed there and not through
             // Unknown().
             creation_.printSize = 3;
             test::ImagePrinter printer(Sheet());
             return Print(printer);
         },
         "velmora.print", "nothing printed: unknown print format 3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what an earlier case did: the zero canvas width, the unknown format and the
        // unusable clipboard would otherwise make later cases fail for the wrong reason.
        creation_ = test::CreationIn(kPrintSize10x8);
        clipboard_.usable = true;
        // Made anew for each case and after the reset, so the count below holds just the messages
        // of this one output.
        const test::LogCapture log;

        const OutputResult result = c.run();

        EXPECT_FALSE(result);
        EXPECT_EQ(result.reason.toStdString(), c.reason.toStdString());
        EXPECT_EQ(result.path.toStdString(), c.path.toStdString());
        const std::vector<test::LoggedMessage> warnings = log.Warnings();
        // An assertion, because the lines below read warnings[0].
        ASSERT_EQ(warnings.size(), 1u) << "logged once";
        EXPECT_EQ(warnings[0].category.toStdString(), c.category);
        EXPECT_EQ(warnings[0].text.toStdString(), c.reason.toStdString());
    }
}

// These cases leave creation_ and the clipboard as the fixture made them, so the loop needs no
// reset.
TEST_F(OutputResults, ASuccessSaysWhatItMadeAndWhere) {
    const QString wallpaper = WallpaperFileOf("twin");
    struct Case {
        const char* name;
        std::function<OutputResult()> run;
        const char* made;
        QString path;
    };
    const Case cases[] = {
        {"JPEG", [&] { return SaveCreationJpeg(creation_, dir_.File("FRAME_0.jpg"), 90); },
         "the JPEG", dir_.File("FRAME_0.jpg")},
        {"wallpaper picture", [&] { return RenderCreationToBmp(creation_, dir_.File("w.bmp")); },
         "the wallpaper picture", dir_.File("w.bmp")},
        {"wallpaper", [&] { return SetCreationAsWallpaper(creation_, wallpaper_, wallpaper); },
         "the wallpaper", wallpaper},
        {"clipboard copy",
         [&] { return CopyCreationToClipboard(creation_, clipboard_, dir_.Path()); },
         "the clipboard copy", dir_.File("Clip.bmp")},
        {"print",
         [&] {
             test::ImagePrinter printer(Sheet());
             return Print(printer);
         },
         "the print", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::LogCapture log;

        const OutputResult result = c.run();

        ASSERT_TRUE(result) << result.reason.toStdString();
        EXPECT_EQ(result.made.toStdString(), c.made);
        EXPECT_EQ(result.path.toStdString(), c.path.toStdString());
        EXPECT_TRUE(result.reason.isEmpty());
        if (!c.path.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.path));
        }
        // Looks at messages of all levels, not just warnings as the failure test does.
        EXPECT_TRUE(log.Messages().empty());
    }
}

}  // namespace
}  // namespace velmora

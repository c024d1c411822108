// What the framing screen says after each output, made or failed.
#include "screens/output_words.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QStandardPaths>

#include <vector>

#include "platform/desktop_wallpaper.h"
#include "support/recording_command_runner.h"

namespace velmora {
namespace {

// Checks the sentences built from an OutputResult: a success is worded by what was made and where
// it went, a failure by the reason it carries. The first test passes hand-made results to the word
// functions, with this helper giving a print result the printer's name as its destination. The
// second takes its results from DesktopWallpaper over a recording command runner, and the third
// checks the folder wording alone.
OutputResult Printed(const QString& printer) {
    OutputResult printed = OutputResult::Made("the print");
    printed.destination = printer;
    return printed;
}

TEST(OutputWordsTest, EachOutputSaysWhatItMadeAndWhereOrWhyNot) {
    const QString home = QDir::homePath();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    struct Case {
        QString said;
        QString expected;
    };
    // The word functions run while this table is built, so the loop below only compares strings.
    // With the flag true a saved JPEG reads "Saved as ... in", with false "Saved ... in". A reason
    // that itself begins "nothing printed" is not prefixed a second time but only given its
    // capital.
    const std::vector<Case> cases = {
        {SavedJpegWords(OutputResult::Made("the JPEG", pictures + "/beach.jpg"), false),
         "Saved beach.jpg in Pictures"},
        {SavedJpegWords(OutputResult::Made("the JPEG", home + "/.local/share/velmora/FRAME_2.jpg"),
                        true),
         "Saved as FRAME_2.jpg in ~/.local/share/velmora"},
        {SavedJpegWords(OutputResult::Made("the JPEG", "/srv/shared/x.JPG"), false),
         "Saved x.JPG in /srv/shared"},
        {SavedJpegWords(
             OutputResult::Failed("cannot write /srv/x.jpg: Permission denied", "/srv/x.jpg"),
             false),
         "Not saved: cannot write /srv/x.jpg: Permission denied"},
        {WallpaperWords(OutputResult::Made("the wallpaper", "/w/wall.bmp")),
         "Set as the desktop picture"},
        {WallpaperWords(OutputResult::Failed(
             "cannot set the wallpaper /w/wall.bmp: gsettings set exited with code 1",
             "/w/wall.bmp")),
         "Wallpaper not set: cannot set the wallpaper /w/wall.bmp: gsettings set exited with "
         "code 1"},
        {PrintWords(Printed("Office_Laser")), "Sent to Office_Laser"},
        {PrintWords(OutputResult::Failed("nothing printed: printing cannot start on the printer")),
         "Nothing printed: printing cannot start on the printer"},
        {ClipboardFailureWords(OutputResult::Made("the clipboard copy")), ""},
        {ClipboardFailureWords(OutputResult::Failed("the clipboard refused the picture")),
         "Not copied: the clipboard refused the picture"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.said, c.expected);
}

TEST(OutputWordsTest, ADesktopThatCannotBeSetSaysWhereThePictureIs) {
    test::RecordingCommandRunner runner;
    platform::DesktopWallpaper wallpaper(runner, "SomeDesk");
    EXPECT_EQ(WallpaperWords(wallpaper.Set("/w/velmora_wall.bmp")),
              "This desktop cannot be set from Velmora; the picture is at /w/velmora_wall.bmp");
    // An unknown desktop name has to be turned down before any command is run.
    EXPECT_TRUE(runner.Commands().empty());
    // A desktop it knows but whose tool fails says why instead.
    platform::DesktopWallpaper gnome(runner, "GNOME");
    // The answer must be in place before Set runs the tool: it finishes, but with exit code 1.
    runner.Answer("gsettings", {.finished = true, .exitCode = 1});
    EXPECT_TRUE(WallpaperWords(gnome.Set("/w/velmora_wall.bmp")).startsWith("Wallpaper not set: "));
}

TEST(OutputWordsTest, FoldersAreNamedAsThePersonKnowsThem) {
    const QString home = QDir::homePath();
    EXPECT_EQ(FolderInWords(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)),
              "Pictures");
    EXPECT_EQ(FolderInWords(home), "~");
    // The home part becomes a tilde and the trailing slash goes.
    EXPECT_EQ(FolderInWords(home + "/art/frames/"), "~/art/frames");
    EXPECT_EQ(FolderInWords("/tmp/x"), "/tmp/x");
}

}  // namespace
}  // namespace velmora

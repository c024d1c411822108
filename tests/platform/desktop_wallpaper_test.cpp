// The desktop wallpaper: the desktop chosen from XDG_CURRENT_DESKTOP, the commands each
// desktop gets (through a recording runner), and GNOME, Cinnamon and MATE through the real
// gsettings on its keyfile backend with the desktops' schemas.
#include "platform/desktop_wallpaper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <optional>
#include <utility>
#include <vector>

#include "platform/process_command_runner.h"
#include "support/keyfile_gsettings.h"
#include "support/recording_command_runner.h"

namespace velmora::platform {
namespace {

using test::RecordedCommand;
using test::RecordingCommandRunner;

// The variable holds names separated by colons. An unknown name is passed over and a later one can
// still decide, so "Unknown:KDE" is Plasma, while "sway:wlroots" has no known name and gives None.
// Case does not matter, as "kde" shows.
TEST(DesktopWallpaper, DesktopFromXdgCurrentDesktop) {
    using D = WallpaperDesktop;
    const struct {
        const char* value;
        WallpaperDesktop desktop;
    } cases[] = {
        {"GNOME", D::Gnome},
        {"ubuntu:GNOME", D::Gnome},
        {"Budgie:GNOME", D::Gnome},
        {"Unity", D::Gnome},
        {"Pantheon", D::Gnome},
        {"GNOME-Flashback:GNOME", D::Gnome},
        {"X-Cinnamon", D::Cinnamon},
        {"MATE", D::Mate},
        {"KDE", D::Plasma},
        {"kde", D::Plasma},
        {"XFCE", D::Xfce},
        {"LXQt", D::None},
        {"", D::None},
        {"sway:wlroots", D::None},
        {"Unknown:KDE", D::Plasma},
    };
    for (const auto& c : cases) EXPECT_EQ(WallpaperDesktopOf(c.value), c.desktop) << c.value;
}

// XFCE is not in this table because its commands depend on a listing that has to be answered
// first; the next test covers it.
TEST(DesktopWallpaper, CommandsOfEachDesktop) {
    // The path holds a space, a single quote and double quotes, the characters that the URL, the
    // gsettings value and the Plasma script each treat differently.
    const QString path = "/home/a b/it's \"here\".bmp";
    const QString url = "file:///home/a%20b/it's%20%22here%22.bmp";
    // gsettings parses its value argument as GVariant text, so the URL is wrapped in single quotes
    // and the one inside it gets a backslash. The double quotes are already %22 by then. MATE's
    // key takes a plain path, where the double quotes stay as they are inside the single ones.
    const QString quotedUrl = "'file:///home/a%20b/it\\'s%20%22here%22.bmp'";
    const struct {
        const char* desktop;
        std::vector<RecordedCommand> commands;
    } cases[] = {
        {"GNOME",
         {{"gsettings", {"set", "org.gnome.desktop.background", "picture-uri", quotedUrl}},
          {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", quotedUrl}}}},
        {"X-Cinnamon",
         {{"gsettings", {"set", "org.cinnamon.desktop.background", "picture-uri", quotedUrl}}}},
        {"MATE",
         {{"gsettings",
           {"set", "org.mate.background", "picture-filename", "'/home/a b/it\\'s \"here\".bmp'"}}}},
        {"KDE",
         {{"dbus-send",
           {"--session", "--print-reply", "--dest=org.kde.plasmashell", "/PlasmaShell",
            "org.kde.PlasmaShell.evaluateScript", "string:" + PlasmaWallpaperScript(url)}}}},
    };
    for (const auto& c : cases) {
        // No answers are set, so the expected success relies on the recorder reporting success for
        // a command it has no answer for.
        RecordingCommandRunner runner;
        const OutputResult set = DesktopWallpaper(runner, c.desktop).Set(path);
        EXPECT_TRUE(set) << c.desktop;
        EXPECT_EQ(set.made.toStdString(), "the wallpaper");
        EXPECT_EQ(set.path.toStdString(), path.toStdString());
        EXPECT_EQ(runner.Commands(), c.commands) << c.desktop;
    }
    // The KDE row builds its expected argument with this same function and would match whatever
    // the script said, so the line that sets the picture is checked here by itself. A single quote
    // needs no escape inside the script's double-quoted string.
    EXPECT_TRUE(PlasmaWallpaperScript(url).contains(
        "d.writeConfig(\"Image\", \"file:///home/a%20b/it's%20%22here%22.bmp\");"));
}

// The property names hold the monitor and workspace, which differ between machines, so they are
// read from xfconf-query -l first. Of the five lines listed, the three ending in last-image are
// set, in listed order; image-style and the desktop-icons line are left alone.
TEST(DesktopWallpaper, XfceSetsEveryMonitorAndWorkspace) {
    RecordingCommandRunner runner;
    runner.Answer("xfconf-query", {.finished = true,
                                   .exitCode = 0,
                                   .out = "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
                                          "/backdrop/screen0/monitorHDMI-1/workspace0/image-style\n"
                                          "/backdrop/screen0/monitorHDMI-1/workspace1/last-image\n"
                                          "/backdrop/screen0/monitoreDP-1/workspace0/last-image\n"
                                          "/desktop-icons/style\n"});
    EXPECT_TRUE(DesktopWallpaper(runner, "XFCE").Set("/tmp/w.bmp"));
    // The path is passed as it is, without the quotes that gsettings needs.
    const auto set = [](const char* property) {
        return RecordedCommand{"xfconf-query",
                               {"-c", "xfce4-desktop", "-p", property, "-s", "/tmp/w.bmp"}};
    };
    const std::vector<RecordedCommand> expected = {
        {"xfconf-query", {"-c", "xfce4-desktop", "-l"}},
        set("/backdrop/screen0/monitorHDMI-1/workspace0/last-image"),
        set("/backdrop/screen0/monitorHDMI-1/workspace1/last-image"),
        set("/backdrop/screen0/monitoreDP-1/workspace0/last-image"),
    };
    EXPECT_EQ(runner.Commands(), expected);
}

// A refusal names the desktop or the command that failed; XFCE still sets every other
// property after one that fails.
TEST(DesktopWallpaper, FailuresNameWhatFailed) {
    // An empty CommandResult stands for a program that did not start or finish, which is worded
    // differently from one that ended with a nonzero code. The GNOME row expects two commands: the
    // dark key is still tried after the first key fails, and the reason names the first.
    const struct {
        const char* name;
        const char* desktop;
        std::vector<std::pair<QString, CommandResult>> answers;  // by program
        QString why;
        // 0 shows that an unsupported desktop is refused before anything is run; 1 for XFCE shows
        // that nothing is set when the listing fails or holds no backdrop.
        size_t commands;  // how many were run
    } cases[] = {
        {"a desktop without a way to set it",
         "LXDE",
         {},
         "no way to set it on this desktop (XDG_CURRENT_DESKTOP is \"LXDE\")",
         0},
        {"no desktop named",
         "",
         {},
         "no way to set it on this desktop (XDG_CURRENT_DESKTOP is \"\")",
         0},
        {"no gsettings on the machine",
         "GNOME",
         {{"gsettings", {}}},
         "gsettings set org.gnome.desktop.background picture-uri did not start or did not finish",
         2},
        {"no Plasma shell on the bus",
         "KDE",
         {{"dbus-send", {.finished = true, .exitCode = 1}}},
         "dbus-send to org.kde.plasmashell exited with code 1",
         1},
        {"xfconf cannot list",
         "XFCE",
         {{"xfconf-query", {.finished = true, .exitCode = 2}}},
         "xfconf-query -c xfce4-desktop -l exited with code 2",
         1},
        {"xfdesktop lists no backdrop",
         "XFCE",
         {{"xfconf-query", {.finished = true, .exitCode = 0, .out = "/other\n"}}},
         "xfconf-query lists no /backdrop/.../last-image property",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCommandRunner runner;
        for (const auto& [program, answer] : c.answers) runner.Answer(program, answer);
        const OutputResult set = DesktopWallpaper(runner, c.desktop).Set("/tmp/w.bmp");
        EXPECT_FALSE(set);
        EXPECT_EQ(set.reason.toStdString(),
                  ("cannot set the wallpaper /tmp/w.bmp: " + c.why).toStdString());
        EXPECT_EQ(set.path.toStdString(), "/tmp/w.bmp");
        EXPECT_EQ(runner.Commands().size(), c.commands);
    }
}

// An XFCE whose listing is answered and every property set after it refused.
class XfceRefusingSets final : public CommandRunner {
public:
    // RecordingCommandRunner is given its answers by program name, but here two calls of the same
    // program must end differently, so this runner decides by the arguments: -l succeeds and
    // anything else exits with 1.
    CommandResult Run(const QString&, const QStringList& arguments) override {
        runs.append(arguments.join(' '));
        if (arguments.contains("-l")) {
            return {.finished = true,
                    .exitCode = 0,
                    .out =
                        "/backdrop/screen0/monitor0/workspace0/last-image\n"
                        "/backdrop/screen0/monitor0/workspace1/last-image\n"};
        }
        return {.finished = true, .exitCode = 1};
    }
    // One entry per call, the arguments joined by spaces, with the listing call included.
    QStringList runs;
};

TEST(DesktopWallpaper, XfceSetsEveryPropertyAndNamesTheFirstThatFailed) {
    XfceRefusingSets runner;
    // Both set calls fail, yet the reason names workspace0 alone, because the first failure is
    // kept and later ones do not replace it.
    const OutputResult set = DesktopWallpaper(runner, "XFCE").Set("/tmp/w.bmp");
    EXPECT_FALSE(set);
    EXPECT_EQ(set.reason.toStdString(),
              "cannot set the wallpaper /tmp/w.bmp: xfconf-query -p "
              "/backdrop/screen0/monitor0/workspace0/last-image exited with code 1");
    // One listing and two set calls make three; stopping at the first failure would leave two.
    EXPECT_EQ(runner.runs.size(), 3) << "the second workspace is set all the same";
}

TEST(ProcessCommandRunner, RunsWithoutAShell) {
    ProcessCommandRunner runner;
    // printf repeats its format for each remaining argument, so every argument ends in a bar and
    // its borders show. A shell would have expanded $HOME, ended the command at the semicolon and
    // run the text in backquotes.
    const CommandResult echoed = runner.Run("printf", {"%s|", "a b", "$HOME", ";", "`x`"});
    EXPECT_TRUE(echoed.Succeeded());
    EXPECT_EQ(echoed.out, "a b|$HOME|;|`x`|");
    // A program that ends with a nonzero code has finished but not succeeded; one that cannot be
    // started has not finished at all. The failure messages above depend on that difference.
    EXPECT_EQ(runner.Run("false", {}).exitCode, 1);
    EXPECT_FALSE(runner.Run("false", {}).Succeeded());
    EXPECT_FALSE(runner.Run("no-such-program-here", {}).finished);
    // The limit of 200 is far shorter than the five-second sleep, so the run is given up and
    // reported as unfinished.
    const CommandResult slow = ProcessCommandRunner(200).Run("sleep", {"5"});
    EXPECT_FALSE(slow.finished);
}

// The real gsettings on its keyfile backend in a folder of the test's own.
class RealGSettings : public ::testing::Test {
protected:
    // GoogleTest builds the fixture's members before SetUp, so gsettings_ is constructed even on a
    // machine where the test is then skipped.
    void SetUp() override {
        if (!test::KeyfileGSettings::Available()) GTEST_SKIP() << "no gsettings";
    }
    static QString Get(const QString& schema, const QString& key) {
        return test::KeyfileGSettings::Get(schema, key);
    }

    // Each test gets a fixture object of its own, and with it a new KeyfileGSettings.
    test::KeyfileGSettings gsettings_;
    ProcessCommandRunner runner_;
};

TEST_F(RealGSettings, GnomeLightAndDarkCinnamonAndMateTakeThePicture) {
    const QString path = gsettings_.Folder() + "/Frame Wallpaper.bmp";
    // gsettings prints a string value with its quotes, so the expected text includes them. Only
    // spaces are percent-encoded here, which is enough as long as the test folder's path holds
    // nothing else that a URL must escape.
    const QString url = "'file://" + QString(path).replace(" ", "%20") + "'";
    ASSERT_TRUE(DesktopWallpaper(runner_, "ubuntu:GNOME").Set(path));
    EXPECT_EQ(Get("org.gnome.desktop.background", "picture-uri"), url);
    EXPECT_EQ(Get("org.gnome.desktop.background", "picture-uri-dark"), url);
    ASSERT_TRUE(DesktopWallpaper(runner_, "X-Cinnamon").Set(path));
    EXPECT_EQ(Get("org.cinnamon.desktop.background", "picture-uri"), url);
    ASSERT_TRUE(DesktopWallpaper(runner_, "MATE").Set(path));
    EXPECT_EQ(Get("org.mate.background", "picture-filename"), "'" + path + "'");
    // The keyfile's presence shows that the values were written to the test's own backend.
    EXPECT_TRUE(QFile::exists(gsettings_.KeyfilePath()));
}

TEST_F(RealGSettings, ANameGSettingsCouldReadAsAnotherValueStaysAName) {
    // In GVariant text, brackets make an array and @as announces an array of strings. Only quoting
    // the whole name, with its own single quote escaped, keeps it a plain string.
    const QString path = gsettings_.Folder() + "/it's [1, 2] @as.bmp";
    ASSERT_TRUE(DesktopWallpaper(runner_, "MATE").Set(path));
    EXPECT_EQ(Get("org.mate.background", "picture-filename"),
              "\"" + path + "\"");  // gsettings prints a string holding ' in double quotes
}

}  // namespace
}  // namespace velmora::platform

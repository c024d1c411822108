// Start-up as a whole: the settings file, install directory, project number, splash picture, the
// creation's print format and the services handed in.
#include "shell_test_world.h"

#include "screens/main_menu_screen.h"
#include "screens/options_screen.h"
#include "screens/output_notice.h"
#include "screens/text_editor_window.h"
#include "shell/back_window.h"
#include "shell/full_screen_view.h"
#include "support/log_capture.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace velmora {
namespace {

// Points HOME and XDG_CONFIG_HOME at a temporary folder for one test.
class TemporaryHome {
public:
    // The old values are read in the initialiser list, before the body overwrites the variables.
    // home_ is declared first, so the folder already exists when its path is written into HOME.
    TemporaryHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", home_.path().toUtf8());
        // filePath only joins the names, so the config folder does not exist yet and start-up has
        // to create it together with the settings file.
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
    }
    // This body runs before the members are destroyed, so the variables no longer point at the
    // temporary folder when home_ removes it.
    ~TemporaryHome() {
        qputenv("HOME", oldHome_);
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    QString Path() const { return home_.path(); }

private:
    QTemporaryDir home_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

TEST(StartUp, FirstStartCreatesTheSettingsFileAndUsesTheExecutableFolder) {
    // This must come before DefaultStartupPaths, which takes the settings file's place from the
    // environment; otherwise the test would work on the real user's file.
    TemporaryHome home;
    const StartupPaths paths = DefaultStartupPaths();
    EXPECT_TRUE(paths.settingsFile.startsWith(home.Path() + "/"))
        << paths.settingsFile.toStdString();
    // With a settings file already there this would not be a first start, and the checks below
    // would prove nothing.
    ASSERT_FALSE(QFile::exists(paths.settingsFile));

    // StartUp is called directly instead of through ShellTestWorld, because this test is about the
    // default paths. After the move, the App owns the services that the twins' references point
    // to.
    test::TwinServices twins;
    std::unique_ptr<App> app = StartUp(paths, std::move(twins.bundle));
    EXPECT_TRUE(QFile::exists(paths.settingsFile));
    EXPECT_EQ(app->installDirectory.path, QCoreApplication::applicationDirPath() + "/");
    // On a first start the executable folder is the regular choice and not a fallback. The same
    // folder counts as a fallback once a settings file exists but names no install path.
    EXPECT_FALSE(app->installDirectory.fellBackToExecutableFolder);
}

TEST(StartUp, ExistingSettingsFileWithInstallPathIsTaken) {
    test::ShellTestWorld world;
    QTemporaryDir install;
    // The path is written without a closing slash and start-up adds it: "/tmp/abc" in the file
    // becomes "/tmp/abc/" in the App.
    world.WriteSetting(platform::setting::kInstallPath, install.path().toStdString());
    App& app = world.Start();
    EXPECT_EQ(app.installDirectory.path, install.path() + "/");
    EXPECT_FALSE(app.installDirectory.fellBackToExecutableFolder);
}

TEST(StartUp, ExistingSettingsFileWithoutInstallPathFallsBackToTheExecutableFolder) {
    test::ShellTestWorld world;
    // Writing some other setting makes the file exist without an install path, which is what
    // separates this start from a first one.
    world.WriteSetting(platform::setting::kCompValue, 60);
    App& app = world.Start();
    EXPECT_EQ(app.installDirectory.path, world.ExecutableFolder() + "/");
    EXPECT_TRUE(app.installDirectory.fellBackToExecutableFolder);
}

// A settings file the program will not read is named with the reason in the log (stderr) and
// in a notice over the menu once the splash has passed; the file is left as it was.
TEST(StartUp, ASettingsFileNotReadIsNamedAtTheStartAndLeftAsItWas) {
    test::ShellTestWorld world;
    // The content is well formed and only its length is wrong: 25 bytes up to the filler, 70000 of
    // filler and a line end make 70026, over the 65536 allowed. The CompValue of 60 is there to
    // show below that it was not taken, as the setting stays at 30.
    const QByteArray big = "[General]\nCompValue=60\n; " + QByteArray(70000, 'x') + "\n";
    ASSERT_TRUE(test::WriteFileBytes(world.SettingsFile(), big));
    // The capture has to stand before Start, because the warning is logged during start-up.
    test::LogCapture log;
    App& app = world.Start();
    // The first letter is left off because the two places differ in it: the log line begins with
    // "t", while the notice begins with "T" and ends with a full stop.
    const QString words = "he settings file " + world.SettingsFile() +
                          " is not read (it is larger than 65536 bytes): every setting keeps "
                          "its default and nothing is stored in it during this run";
    ASSERT_FALSE(log.Warnings().empty());
    EXPECT_EQ(log.Warnings()[0].category, "velmora.settings");
    EXPECT_EQ(log.Warnings()[0].text, "t" + words);
    EXPECT_EQ(app.settings.compValue, 30);
    EXPECT_TRUE(app.installDirectory.fellBackToExecutableFolder);

    const OutputNotice& notice = app.windows.mainMenu->Notice();
    EXPECT_FALSE(notice.isVisible());  // not over the splash
    // The splash time is cut to nothing so the test need not sit through it. qWaitFor processes
    // events and returns as soon as the splash is over; the 5000 ms are just the limit for a
    // failure.
    app.windows.mainMenu->SetSplashMilliseconds(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app.windows.mainMenu->InSplash(); }, 5000));
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.Text(), "T" + words + ".");

    // The store must refuse the write and say so. The file is then compared byte for byte, so a
    // refused write that still touched it would show.
    EXPECT_FALSE(app.settingsStore.WriteNumber(platform::setting::kCompValue, 100));
    QFile file(world.SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), big);
}

TEST(StartUp, ReadsTheProjectNumberFillsTheFontsAndSetsThePrintSize) {
    test::ShellTestWorld world;
    world.WriteSetting(platform::setting::kCurrentFrame, 42);
    App& app = world.Start();
    EXPECT_EQ(app.projectNumber.value, 42);
    EXPECT_EQ(app.creation.printSize, kPrintSize6x4);
    EXPECT_EQ(FaceName(app.labelFont), "Arial");
    EXPECT_EQ(app.labelFont.height, 16);
    EXPECT_EQ(app.noticeFont.height, 20);
    // Changing just the height of a copy and comparing the whole font proves that the notice font
    // differs from the label font in nothing but its height, 20 instead of 16.
    LogFont labelAtTwenty = app.labelFont;
    labelAtTwenty.height = 20;
    EXPECT_EQ(app.noticeFont, labelAtTwenty);
}

TEST(StartUp, LoadsTheSplashPictureFromTheSkinFolder) {
    test::ShellTestWorld world;
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    // The picture must be on disk before Start, which loads the splash. No install path is set, so
    // the skin folder is looked for under the executable folder.
    ASSERT_TRUE(QDir(world.ExecutableFolder()).mkpath("GameArt"));
    ASSERT_TRUE(picture.save(world.ExecutableFolder() + "/GameArt/SplashScreen.jpg", "JPG"));
    App& app = world.Start();
    ASSERT_TRUE(app.splash.HasPicture());
    EXPECT_EQ(app.splash.Width(), 800);
    EXPECT_EQ(app.splash.Height(), 600);
}

TEST(StartUp, MissingSplashGivesAnImageWithoutPicture) {
    test::ShellTestWorld world;
    App& app = world.Start();
    // "None" and "without picture" are different states: a load that found no file still gives an
    // image, just one with nothing to draw.
    EXPECT_FALSE(app.splash.IsNone());
    EXPECT_FALSE(app.splash.HasPicture());
}

TEST(StartUp, TheScreensWorkThroughTheServicesHandedIn) {
    test::ShellTestWorld world;
    App& app = world.Start();
    test::TwinServices& twins = world.Twins();
    // The answer is scripted before the click, since an unscripted question fails the test. It
    // ends in a slash, which the stored photo path at the end no longer has.
    twins.dialogs.AnswerFolder("/home/ann/Pictures/");
    app.screens.SwitchTo(ScreenId::Options);
    // The options screen's web site button, then its photo folder button.
    for (QPoint at : {QPoint(200, 490), QPoint(630, 390)}) {
        QTest::mousePress(app.windows.options, Qt::LeftButton, {}, at);
        QTest::mouseRelease(app.windows.options, Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(twins.click.PlayCount(), 2);
    // The sizes are asserted, not just expected, because the next line reads element 0. Each of
    // the two clicks reaches one service: the first the web opener, the second the dialogs.
    ASSERT_EQ(twins.webOpener.Opened().size(), 1);
    EXPECT_EQ(QUrl(twins.webOpener.Opened()[0]),
              QUrl::fromLocalFile(world.ExecutableFolder() + "/help/index.html"));
    ASSERT_EQ(twins.dialogs.Questions().size(), 1u);
    EXPECT_EQ(twins.dialogs.Questions()[0].kind, test::DialogKind::Folder);
    EXPECT_EQ(app.settingsStore.ReadText(platform::setting::kPhotoPath), "/home/ann/Pictures");
}

TEST(StartUp, FullScreenSettingMakesTheFramelessScaledForm) {
    // Any nonzero value counts as full screen.
    for (int32_t value : {1, 2, -1}) {
        SCOPED_TRACE(value);
        // Each value gets a world of its own, so no settings file or running App is carried over
        // from the round before.
        test::ShellTestWorld world;
        world.WriteSetting(platform::setting::kFullScreen, value);
        App& app = world.Start();
        ASSERT_NE(app.windows.fullScreenView, nullptr);
        QWidget* top = app.windows.topLevel.get();
        // In full screen the view itself is the top-level window. The back window keeps its 800 x
        // 600 size and its title, and is shown through the view.
        EXPECT_EQ(top, static_cast<QWidget*>(app.windows.fullScreenView));
        EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(top->windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(top->windowTitle(), "Velmora 2.15");
        EXPECT_EQ(app.windows.back->windowTitle(), "Velmora 2.15");
        EXPECT_EQ(app.windows.back->objectName(), "FRAME_BACK");
        EXPECT_EQ(app.windows.back->size(), QSize(800, 600));
        EXPECT_TRUE(app.windows.mainMenu->isVisible());
    }
}

TEST(StartUp, FullScreenTextEditorShowsInsideTheScaledInterface) {
    test::ShellTestWorld world;
    world.WriteSetting(platform::setting::kFullScreen, 1);
    App& app = world.Start();
    TextEditorWindow* editor = app.windows.textEditor;
    // The editor is a child of the back window here, so it is scaled with the interface instead of
    // opening as a window of its own.
    EXPECT_FALSE(editor->isWindow());
    EXPECT_EQ(editor->parentWidget(), app.windows.back);
    EXPECT_TRUE(editor->isHidden());

    // Opened, it covers the main menu, centred in the interface: its white background is on
    // the display.
    editor->OpenTextEditor();
    // Delivers the events posted by opening the editor right away, without running the event loop.
    QCoreApplication::sendPostedEvents();
    // Centred in 800 x 600: (800 - 412) / 2 = 194 and (600 - 413) / 2 = 93.5, cut to 93.
    EXPECT_EQ(editor->geometry(), QRect(194, 93, 412, 413));
    FullScreenView* view = app.windows.fullScreenView;
    const QImage shot = view->grab().toImage();
    // The half steps aim at the middle of an interface pixel, and mapFromScene turns it into a
    // display position at any scale. The editor covers x 194 to 605, so 230 lies on it and 700
    // beside it.
    EXPECT_EQ(shot.pixelColor(view->mapFromScene(QPointF(230.5, 300.5))), Qt::white);
    EXPECT_EQ(shot.pixelColor(view->mapFromScene(QPointF(700.5, 300.5))), Qt::black);
}

}  // namespace
}  // namespace velmora

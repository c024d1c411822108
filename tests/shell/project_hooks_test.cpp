// The projects as start-up wires them: continue opens the project saved last, the framing
// screen's Back saves it through the renderer, View projects fills the project browser, whose
// click opens a project, and Frame photo starts a creation without a number of its own.
#include "shell_test_world.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QTest>

#include "projects/project_file_io.h"
#include "projects/project_paths.h"
#include "screens/canvas_window.h"
#include "screens/framing_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/project_browser_screen.h"
#include "support/settle.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::Settle;

constexpr QPoint kContinue(250, 330);
constexpr QPoint kViewProjects(600, 360);
constexpr QPoint kFramePhoto(600, 180);
constexpr QPoint kFramingBack(740, 560);
constexpr uint32_t kMatte = 0x00AABBCC;

class ProjectHooksTest : public ::testing::Test {
protected:
    // Project 7 saved last, with a photo, in that format, then the program started to its menu.
    App& StartWithProject7(int32_t printSize = kPrintSize6x4) {
        const QString install = world_.ExecutableFolder() + "/";
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::green);
        EXPECT_TRUE(photo.save(install + "photo.png"));
        QDir().mkpath(ProjectFolderPath(install));
        EXPECT_TRUE(photo.save(ProjectJpegPath(install, 7), "JPEG"));
        ProjectFile project;
        project.header.photoPath = (install + "photo.png").toStdString();
        project.header.matteColour = kMatte;
        project.header.printSize = printSize;
        EXPECT_TRUE(WriteProjectFile(ProjectFilePath(install, 7), project));
        world_.WriteSetting(platform::setting::kCurrentFrame, 7);

        App& app = world_.Start();
        app.windows.mainMenu->SetSplashMilliseconds(0);
        Settle();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !app.windows.mainMenu->InSplash(); }, 5000));
        Settle();
        return app;
    }
    void Click(QWidget* window, QPoint at) {
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        Settle();
    }

    test::ShellTestWorld world_;
};

TEST_F(ProjectHooksTest, ContinueOpensTheProjectSavedLast) {
    App& app = StartWithProject7();
    ASSERT_TRUE(app.projectPreview.Picture().HasPicture());

    Click(app.windows.mainMenu, kContinue);

    EXPECT_EQ(app.screens.Current(), ScreenId::Framing);
    EXPECT_EQ(app.creation.matteColour, kMatte);
    EXPECT_TRUE(app.creation.photo.HasPicture());
    EXPECT_EQ(app.projectNumber.value, 7);
    EXPECT_TRUE(app.projectNumber.own);
}

TEST_F(ProjectHooksTest, BackFromTheFramingScreenSavesTheProjectAsTheRendererDrawsIt) {
    App& app = StartWithProject7();
    Click(app.windows.mainMenu, kContinue);
    ASSERT_EQ(app.screens.Current(), ScreenId::Framing);

    Click(app.windows.framing, kFramingBack);

    EXPECT_EQ(app.screens.Current(), ScreenId::MainMenu);
    const QString install = world_.ExecutableFolder() + "/";
    const Image saved = DecodeImageFile(ProjectJpegPath(install, 7));
    ASSERT_TRUE(saved.HasPicture());
    // At the screen size, the size the browser and the menu read, whatever the picture size
    // setting (here the print size) gives Save as JPG.
    ASSERT_EQ(app.settings.outputResolution, platform::kPrintResolution);
    EXPECT_EQ(saved.Picture().size(), QSize(600, 400)) << "the 6X4 output, not the old picture";
    const QColor middle = saved.Picture().pixelColor(300, 200);
    EXPECT_LT(middle.red(), 40);
    EXPECT_GT(middle.green(), 200) << "the green photo drawn over the canvas";
    EXPECT_EQ(app.settingsStore.ReadNumber(platform::setting::kCurrentFrame), 7);
    EXPECT_EQ(app.projectPreview.Picture().Width(), 600);
    EXPECT_EQ(ReadProjectFile(ProjectFilePath(install, 7)).project->header.matteColour, kMatte);
}

TEST_F(ProjectHooksTest, ViewProjectsListsTheProjectsAndAClickOpensOne) {
    App& app = StartWithProject7();

    Click(app.windows.mainMenu, kViewProjects);

    ASSERT_EQ(app.screens.Current(), ScreenId::ProjectBrowser);
    ASSERT_EQ(app.windows.projectBrowser->ProjectCount(), 1);
    const HitRect& cell = ProjectBrowserCellAt(0).hit;
    Click(app.windows.projectBrowser, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
    EXPECT_EQ(app.screens.Current(), ScreenId::Framing);
    EXPECT_EQ(app.creation.matteColour, kMatte);
    EXPECT_TRUE(app.projectNumber.own);
}

// Each way onto the framing screen shows the canvas at the creation's layout: project 7
// continued and opened in 8X10, a photo framed as a new creation in 6X4 between them.
TEST_F(ProjectHooksTest, TheCanvasTakesTheLayoutOfEachWayOntoTheFramingScreen) {
    App& app = StartWithProject7(kPrintSize8x10);
    const QRect eightByTen(238, 82, 320, 400);

    Click(app.windows.mainMenu, kContinue);
    ASSERT_EQ(app.screens.Current(), ScreenId::Framing);
    EXPECT_EQ(app.windows.canvas->geometry(), eightByTen);

    app.screens.SwitchTo(ScreenId::MainMenu);
    world_.Twins().dialogs.Cancel(test::DialogKind::OpenFile);
    Click(app.windows.mainMenu, kFramePhoto);
    ASSERT_EQ(app.screens.Current(), ScreenId::Framing);
    EXPECT_EQ(app.windows.canvas->geometry(), QRect(164, 116, 500, 332));

    app.screens.SwitchTo(ScreenId::MainMenu);
    Click(app.windows.mainMenu, kViewProjects);
    const HitRect& cell = ProjectBrowserCellAt(0).hit;
    Click(app.windows.projectBrowser, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
    ASSERT_EQ(app.screens.Current(), ScreenId::Framing);
    EXPECT_EQ(app.windows.canvas->geometry(), eightByTen);
    EXPECT_TRUE(app.windows.canvas->isVisible());
}

TEST_F(ProjectHooksTest, FramePhotoStartsACreationWithoutANumberOfItsOwn) {
    App& app = StartWithProject7();
    Click(app.windows.mainMenu, kContinue);
    ASSERT_TRUE(app.projectNumber.own);
    app.screens.SwitchTo(ScreenId::MainMenu);
    world_.Twins().dialogs.Cancel(test::DialogKind::OpenFile);  // the photo is chosen later

    Click(app.windows.mainMenu, kFramePhoto);

    EXPECT_EQ(app.screens.Current(), ScreenId::Framing);
    EXPECT_EQ(app.projectNumber.value, 7) << "the menu still continues project 7";
    EXPECT_FALSE(app.projectNumber.own);
}

}  // namespace
}  // namespace velmora

// The main menu: the splash with its version line, the skin load after the wait, the menu's
// paint and preview, and the buttons' press looks and release-point actions.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "imaging/log_font.h"
#include "pack/pack_reader.h"
#include "platform/pump.h"
#include "platform/settings.h"
#include "projects/project_number.h"
#include "projects/project_preview.h"
#include "screens/main_menu_screen.h"
#include "screens/options_screen.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "skin/web_site.h"
#include "support/counting_click_sound.h"
#include "support/keyboard_words.h"
#include "support/recording_web_opener.h"
#include "support/settle.h"
#include "support/solid_skin.h"
#include "support/temp_install_dir.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::Settle;

// Drives a real main menu screen with mouse, keyboard and timer events and checks the pixels it
// paints, the screen it switches to and the notes its hooks leave. The fixture writes one-colour
// skin pictures into a temporary install directory, so a single sampled pixel tells background,
// normal button, pressed button and preview apart. Start attaches the hooks and shows the window;
// StartToMenu also waits for the splash to end and drops the notes made so far. The hooks append
// to calls_ as they run, which lets a test check their order as well as their occurrence.
constexpr QColor kSplashColour(250, 250, 250);
constexpr QColor kBackground = test::kSkinBackground;
constexpr QColor kNormal = test::kSkinNormal;
constexpr QColor kPressed = test::kSkinPressed;
constexpr QColor kPreview(255, 255, 0);

// The file suffix decides the picture format. The ASSERT leaves just this helper: a failed save
// marks the test as failed, but the fixture's constructor carries on.
void WriteSolid(const QString& path, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path));
}

// File names without suffix. The fixture writes two pictures per name, for example options.png in
// the normal colour and options_over.png in the pressed one.
const char* const kButtonPictures[] = {"exit",       "frame_photo",   "view_frames",
                                       "add_frames", "view_projects", "options"};

class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() : store_(dir_.File("settings.ini")), web_(store_, dir_.Path(), opener_) {
        const QString art = dir_.MakeDir("GameArt");
        WriteSolid(art + "/main_bg.png", {800, 600}, kBackground);
        WriteSolid(art + "/loading.png", {100, 100}, Qt::white);
        for (const char* name : kButtonPictures) {
            WriteSolid(art + "/" + name + ".png", {20, 20}, kNormal);
            WriteSolid(art + "/" + name + "_over.png", {20, 20}, kPressed);
        }
        QImage splash(800, 600, QImage::Format_RGB32);
        splash.fill(kSplashColour);
        splash_ = Image(splash);
        reader_.installDirectory = dir_.Path();

        back_.resize(800, 600);
        // The raw pointers need no delete: back_ is the Qt parent of the screens and destroys them
        // with itself.
        menu_ = new MainMenuScreen(&back_);
        options_ = new OptionsScreen(&back_);
        for (QWidget*& screen : others_) screen = new QWidget(&back_);
        screens_.SetScreen(ScreenId::MainMenu, menu_);
        screens_.SetScreen(ScreenId::Options, options_);
        screens_.SetScreen(ScreenId::Framing, others_[0]);
        screens_.SetScreen(ScreenId::FrameBrowser, others_[1]);
        screens_.SetScreen(ScreenId::ProjectBrowser, others_[2]);
        // Showing a parent also shows its children unless they were hidden explicitly. The menu is
        // left alone and appears with back_, while the other screens stay out of sight until the
        // switcher shows them.
        options_->hide();
        for (QWidget* screen : others_) screen->hide();
    }

    // Attaches the menu with hooks that note their calls, and shows it.
    void Start(uint32_t splashMs = 30) {
        // loadProject_ goes in as it stands at this moment, so a test sets it before this call or
        // calls Start again after changing it.
        menu_->Attach({
            .kit = {skin_, click_, screens_},
            .packReader = reader_,
            .webSite = web_,
            .settings = store_,
            .splash = splash_,
            .labelFont = font_,
            .creation = creation_,
            .options = *options_,
            .projectNumber = projectNumber_,
            .projectPreview = preview_,
            .listFramePacks = [this] { calls_.push_back("listFramePacks"); },
            .loadProject = loadProject_,
            .fillProjectList = [this] { calls_.push_back("fillProjectList"); },
            .resetFrameBrowser = [this] { calls_.push_back("resetFrameBrowser"); },
            .loadPhoto =
                [this] {
                    // Putting the current screen into the note makes the order of switching and
                    // loading testable: "elsewhere" would mean the photo was asked for before the
                    // framing screen was current.
                    calls_.push_back(screens_.Current() == ScreenId::Framing
                                         ? "loadPhoto on framing"
                                         : "loadPhoto elsewhere");
                },
            .loadPhotoFile =
                [this](const QString& path) {
                    calls_.push_back((screens_.Current() == ScreenId::Framing
                                          ? "loadPhotoFile on framing "
                                          : "loadPhotoFile elsewhere ") +
                                     path.toStdString());
                },
            .quit = [this] { calls_.push_back("quit"); },
        });
        // Set before the window is shown, because the wait follows the first paint.
        menu_->SetSplashMilliseconds(splashMs);
        back_.show();
    }
    // Shows the menu and lets the splash run out.
    void StartToMenu() {
        Start();
        Settle();
        // A timeout returns from this helper alone; the calling test still runs on with the splash
        // showing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu_->InSplash(); }, 5000));
        Settle();
        // Drops the listFramePacks note left by the end of the splash, so a test compares just the
        // calls its own clicks cause.
        calls_.clear();
    }

    // Reads the screen's own drawing surface, so the coordinates are the same ones the mouse
    // events use.
    QColor At(int x, int y) const { return menu_->Surface().pixelColor(x, y); }
    // Press and release points are separate because the press decides the look and the sound,
    // while the release point decides the action.
    void Click(QPoint press, QPoint release) {
        QTest::mousePress(menu_, Qt::LeftButton, {}, press);
        QTest::mouseRelease(menu_, Qt::LeftButton, {}, release);
        Settle();
    }
    void Click(QPoint at) { Click(at, at); }

    // Declaration order matters from here on: store_ and web_ are built from dir_, and web_ also
    // takes store_ and opener_, so those have to come first.
    test::TempInstallDir dir_;
    platform::SettingsStore store_;
    test::CountingClickSound click_;
    test::RecordingWebOpener opener_;
    WebSite web_;
    Skin skin_;
    PackReader reader_;
    ScreenSwitcher screens_;
    Image splash_;
    LogFont font_ = LabelFont();
    Creation creation_;
    // Number 7 gives the padded file names the tests expect: frame_00007.jpg for the preview and
    // frame_00007.alv for the project.
    ProjectNumber projectNumber_{.value = 7};
    ProjectPreview preview_;
    std::function<bool(const QString&)> loadProject_;
    std::vector<std::string> calls_;

    // Declared after the objects the screens and hooks refer to. Members are destroyed in reverse
    // order, so the screens go while the skin, the store and calls_ still exist.
    QWidget back_;
    MainMenuScreen* menu_ = nullptr;
    OptionsScreen* options_ = nullptr;
    std::array<QWidget*, 3> others_{};  // framing, frame browser, project browser
};

TEST_F(MainMenuTest, AfterTheWaitTheSkinAndPackListLoadAndTheMenuPaints) {
    Start(300);
    QElapsedTimer clock;
    clock.start();
    Settle();  // the first paint, then the wait, which runs from the event loop
    // The clock starts after Start has returned, so this holds only if the whole 300 ms wait runs
    // inside Settle.
    EXPECT_GE(clock.elapsed(), 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu_->InSplash(); }, 5000));
    Settle();
    EXPECT_EQ(At(5, 5), kBackground);
    EXPECT_EQ(calls_, (std::vector<std::string>{"listFramePacks"}));
}

TEST_F(MainMenuTest, VersionLineIsBlackCentredInItsRectangle) {
    // A splash wait that outlasts the checks: the paint is looked at while the wait runs.
    Start(400);
    std::optional<QImage> during;
    // Fires from the event loop at about 100 ms, well within the 400 ms wait. The copy keeps the
    // splash pixels, since the surface is repainted with the menu before the checks run.
    QTimer::singleShot(100, [&] { during = menu_->Surface().copy(); });
    Settle();
    ASSERT_TRUE(during.has_value());
    const QImage& shot = *during;
    EXPECT_EQ(shot.pixelColor(10, 10), kSplashColour);
    // The bounding box starts inside out. If no dark pixel is found, right stays -1 and left stays
    // 800, which the ASSERT below reports as missing text.
    int left = 800, right = -1, top = 600, bottom = -1;
    // The scanned area begins left of and above the expected rectangle at 680, 574, so text that
    // strays out of it is found too.
    for (int y = 560; y < 600; ++y) {
        for (int x = 600; x < 800; ++x) {
            // The splash has lightness 250 and is skipped; black text and the darker part of its
            // smoothed edges count.
            if (shot.pixelColor(x, y).lightness() > 100) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, left) << "no text drawn";
    EXPECT_GE(left, 680);
    EXPECT_GE(top, 574);
    // right is the last dark column, so its far edge is right + 1: text from 700 to 779 gives (700
    // + 779 + 1) / 2 = 740. The tolerance of 2 leaves room for the uneven side bearings of glyphs.
    EXPECT_NEAR((left + right + 1) / 2.0, 740.0, 2.0);
    EXPECT_LE(bottom, 574 + 24);
}

TEST_F(MainMenuTest, ClicksDuringTheSplashNeitherSoundNorAct) {
    Start(400);
    bool clickedInSplash = false;
    QTimer::singleShot(100, [&] {
        // Recorded at the moment of the clicks and checked later, so the test cannot pass with
        // clicks that came after the splash had ended.
        clickedInSplash = menu_->InSplash();
        QTest::mousePress(menu_, Qt::LeftButton, {}, {720, 560});  // Exit
        QTest::mouseRelease(menu_, Qt::LeftButton, {}, {720, 560});
        QTest::mousePress(menu_, Qt::LeftButton, {}, {600, 420});  // Options
        QTest::mouseRelease(menu_, Qt::LeftButton, {}, {600, 420});
    });
    Settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu_->InSplash(); }, 5000));
    Settle();
    EXPECT_TRUE(clickedInSplash);
    EXPECT_EQ(click_.PlayCount(), 0);
    EXPECT_EQ(calls_, (std::vector<std::string>{"listFramePacks"}));
    EXPECT_EQ(screens_.Current(), ScreenId::MainMenu);
}

TEST_F(MainMenuTest, AQuitDuringTheSplashSkipsTheSkinAndThePackList) {
    Start(60'000);
    // The quit comes 50 ms into a wait of a minute. Returning from Settle in under ten seconds
    // shows that the quit cut the wait short.
    QTimer::singleShot(50, [] { platform::QuitProgram(); });
    QElapsedTimer clock;
    clock.start();
    Settle();
    EXPECT_LT(clock.elapsed(), 10'000);
    EXPECT_TRUE(menu_->InSplash());
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(skin_.Background(SkinScreen::MainMenu).HasPicture());
    // The quit request keeps every later wait from running until a main loop has run once.
    Settle();
    // Queued before exec, which blocks until exit is called. The loop runs just long enough to end
    // the quit state, so that tests later in the same process can wait again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(PreviewRect, FitsThePreviewIntoItsBoxAndCentresIt) {
    struct Case {
        int width, height;
        // The results share the centre 253, 332. For 1000 x 800 the width becomes 270 and the
        // height 800 * 270 / 1000 = 216, so the corner is 253 - 135 = 118 and 332 - 108 = 224. For
        // 333 x 1000 the height becomes 200 and the width 66, which puts the left edge at 253 - 33
        // = 220. The 50 x 50 case shows that small pictures are enlarged.
        QRect drawn;
    } cases[] = {
        {1000, 800, {118, 224, 270, 216}},  // wider than high: 270 wide, may pass the box
        {800, 1000, {173, 232, 160, 200}},  // higher than wide: 200 high
        {1000, 400, {118, 278, 270, 108}},  {333, 1000, {220, 232, 66, 200}},  // 66.6 truncates
        {1000, 1000, {153, 232, 200, 200}},  // a square fills the box's height
        {50, 50, {153, 232, 200, 200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreviewRect(c.width, c.height), c.drawn) << c.width << " x " << c.height;
    }
}

TEST_F(MainMenuTest, MenuDrawsBackgroundButtonsAndTheProjectPreview) {
    // The preview file has to be in place before the menu starts, or the menu would come up with
    // an empty box.
    dir_.MakeDir("MyFrames");
    QImage preview(1000, 800, QImage::Format_RGB32);
    preview.fill(kPreview);
    ASSERT_TRUE(preview.save(dir_.File("MyFrames/frame_00007.jpg"), "JPEG", 95));
    StartToMenu();
    // Buttons at their positions, in their normal pictures.
    for (QPoint at : {QPoint(710, 540), QPoint(505, 156), QPoint(505, 213), QPoint(505, 276),
                      QPoint(505, 333), QPoint(505, 394)}) {
        EXPECT_EQ(At(at.x(), at.y()), kNormal) << at.x() << "," << at.y();
    }
    // The preview: 270 x 216 at 118, 224.
    const auto nearPreview = [&](int x, int y) {
        // JPEG is lossy, so the yellow comes back slightly changed and is compared with a
        // tolerance.
        const QColor c = At(x, y);
        return std::abs(c.red() - 255) < 12 && std::abs(c.green() - 255) < 12 && c.blue() < 40;
    };
    EXPECT_TRUE(nearPreview(118, 224));
    // The last pixel inside: 118 + 270 - 1 = 387 and 224 + 216 - 1 = 439. The four checks that
    // follow sit one pixel outside the left, top, right and bottom sides.
    EXPECT_TRUE(nearPreview(387, 439));
    EXPECT_EQ(At(117, 300), kBackground);
    EXPECT_EQ(At(200, 223), kBackground);
    EXPECT_EQ(At(388, 300), kBackground);
    EXPECT_EQ(At(200, 440), kBackground);
}

TEST_F(MainMenuTest, MissingPreviewLeavesTheBoxEmpty) {
    StartToMenu();
    EXPECT_EQ(At(250, 330), kBackground);
}

TEST_F(MainMenuTest, PressShowsThePressedPictureAfterTheClickAndReleaseRestoresIt) {
    StartToMenu();
    QTest::mousePress(menu_, Qt::LeftButton, {}, {600, 420});
    EXPECT_EQ(click_.PlayCount(), 1);
    // Checked without Settle, so the pressed picture must already be on the surface when the press
    // event returns.
    EXPECT_EQ(At(505, 394), kPressed);
    QTest::mouseRelease(menu_, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(At(505, 394), kNormal);
    EXPECT_EQ(screens_.Current(), ScreenId::MainMenu);
    EXPECT_TRUE(calls_.empty());
}

TEST_F(MainMenuTest, ReleasesOnARectanglesEdgeDoNothing) {
    StartToMenu();
    // The first four points lie on the left, right, top and bottom edge of Frame Photo, with the
    // other coordinate well inside. The rest are on an edge of Exit and two edges of the continue
    // area.
    for (QPoint edge : {QPoint(514, 180), QPoint(734, 180), QPoint(600, 164), QPoint(600, 204),
                        QPoint(660, 560), QPoint(75, 300), QPoint(200, 439)}) {
        Click(edge);
        EXPECT_EQ(screens_.Current(), ScreenId::MainMenu) << edge.x() << "," << edge.y();
    }
    EXPECT_TRUE(calls_.empty());
    // One pixel in from the left and top edges, 514 and 164, is already inside.
    Click({515, 165});
    EXPECT_EQ(screens_.Current(), ScreenId::Framing);
}

TEST_F(MainMenuTest, PressOnOptionsReleaseOnViewProjectsOpensTheProjectBrowser) {
    StartToMenu();
    Click({600, 420}, {600, 360});
    EXPECT_EQ(screens_.Current(), ScreenId::ProjectBrowser);
    EXPECT_TRUE(menu_->isHidden());
    EXPECT_EQ(calls_, (std::vector<std::string>{"fillProjectList"}));
}

TEST_F(MainMenuTest, ExitQuits) {
    StartToMenu();
    Click({720, 560});
    EXPECT_EQ(calls_, (std::vector<std::string>{"quit"}));
}

TEST_F(MainMenuTest, OptionsFillsTheFieldsFromTheSettingsWithNeutralValuesForMissingOnes) {
    // The horizontal percentage is left unwritten on purpose, so its field must show the neutral
    // 100.
    store_.WriteNumber(platform::setting::kHorzOff, 12);
    store_.WriteNumber(platform::setting::kVertOff, -3);
    store_.WriteNumber(platform::setting::kVertPct, 95);
    StartToMenu();
    Click({600, 420});
    EXPECT_EQ(screens_.Current(), ScreenId::Options);
    EXPECT_EQ(options_->Field(OptionField::HorzOff)->text(), "12");
    EXPECT_EQ(options_->Field(OptionField::VertOff)->text(), "-3");
    EXPECT_EQ(options_->Field(OptionField::HorzPct)->text(), "100");
    EXPECT_EQ(options_->Field(OptionField::VertPct)->text(), "95");
}

// Text layers in use and one of them selected and active.
void FillTexts(Creation& creation) {
    // These values differ from what a reset leaves (state 0, no selection, inactive, slot 0, empty
    // path), so a field the reset skips shows up in the checks.
    creation.textObjects[3].state = 2;
    creation.selectedText = 3;
    creation.textActive = true;
    creation.nextTextSlot = 5;
    creation.photoPath = "/photos/beach.jpg";
}

TEST_F(MainMenuTest, ViewFramesForgetsTheTextsAndThePhotoPath) {
    StartToMenu();
    FillTexts(creation_);
    Click({600, 240});
    EXPECT_EQ(screens_.Current(), ScreenId::FrameBrowser);
    EXPECT_EQ(creation_.selectedText, -1);
    EXPECT_FALSE(creation_.textActive);
    EXPECT_EQ(creation_.nextTextSlot, 0);
    EXPECT_EQ(creation_.textObjects[3].state, 0);
    EXPECT_TRUE(creation_.photoPath.empty());
}

TEST_F(MainMenuTest, FramePhotoStartsANewCreationOnTheFramingScreenThenLoadsAPhoto) {
    StartToMenu();
    FillTexts(creation_);
    creation_.printSize = kPrintSize8x10;
    // Print size and canvas are both moved away from 6x4, so the test notices if a new creation
    // resets one without the other.
    ApplyCanvasLayout(creation_, kPrintSize8x10);
    Click({600, 180});
    EXPECT_EQ(screens_.Current(), ScreenId::Framing);
    EXPECT_EQ(calls_, (std::vector<std::string>{"resetFrameBrowser", "loadPhoto on framing"}));
    EXPECT_EQ(creation_.printSize, kPrintSize6x4);
    EXPECT_EQ(creation_.selectedText, -1);
    EXPECT_FALSE(creation_.textActive);
    EXPECT_EQ(CanvasRect(creation_), FindPrintSize(kPrintSize6x4)->canvas);
}

TEST_F(MainMenuTest, APhotoFromOutsideFramesAsFramePhotoWouldOnceTheSplashHasPassed) {
    Start(200);
    // No event has run since Start, so the splash is still up and the photo has to be held back.
    ASSERT_TRUE(menu_->InSplash());
    menu_->FramePhotoFile("/photos/early.jpg");  // named on the command line
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(screens_.Current(), ScreenId::MainMenu);
    Settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu_->InSplash(); }, 5000));
    Settle();
    EXPECT_EQ(screens_.Current(), ScreenId::Framing);
    EXPECT_EQ(calls_, (std::vector<std::string>{"listFramePacks", "resetFrameBrowser",
                                                "loadPhotoFile on framing /photos/early.jpg"}));

    // From the menu later on: a new creation at once, without the dialog.
    screens_.SwitchTo(ScreenId::MainMenu);
    FillTexts(creation_);
    creation_.printSize = kPrintSize8x10;
    calls_.clear();
    // No Settle follows: with the splash over, the switch and the load must be done when the call
    // returns.
    menu_->FramePhotoFile("/photos/later.jpg");
    EXPECT_EQ(screens_.Current(), ScreenId::Framing);
    EXPECT_EQ(calls_, (std::vector<std::string>{"resetFrameBrowser",
                                                "loadPhotoFile on framing /photos/later.jpg"}));
    EXPECT_EQ(creation_.printSize, kPrintSize6x4);
    EXPECT_EQ(creation_.selectedText, -1);
}

TEST_F(MainMenuTest, ContinueOpensTheProjectOrFallsBackToTheFrameBrowser) {
    struct Case {
        const char* what;
        std::function<bool(const QString&)> loadProject;
        ScreenId screen;
        bool textsForgotten;
    };
    const Case cases[] = {
        {"no project loader", {}, ScreenId::FrameBrowser, true},
        {"project loads", [](const QString&) { return true; }, ScreenId::Framing, false},
        {"project fails", [](const QString&) { return false; }, ScreenId::FrameBrowser, true},
    };
    std::vector<QString> asked;
    bool first = true;
    for (const Case& c : cases) {
        // The wrapper notes the requested name before passing it on. An absent loader has to stay
        // nullptr, because a wrapper around it would count as present and throw when called.
        loadProject_ = c.loadProject ? std::function<bool(const QString&)>(
                                           [&, load = c.loadProject](const QString& name) {
                                               asked.push_back(name);
                                               return load(name);
                                           })
                                     : nullptr;
        if (first) {
            StartToMenu();
            first = false;
        } else {
            Start();  // attach the new hook
        }
        // The round before has left the framing screen or the frame browser showing, and the click
        // needs the menu.
        screens_.SwitchTo(ScreenId::MainMenu);
        Settle();
        FillTexts(creation_);
        Click({250, 330});
        EXPECT_EQ(screens_.Current(), c.screen) << c.what;
        // A loaded project leaves the selection at 3; both fallbacks to the frame browser reset it
        // to -1.
        EXPECT_EQ(creation_.selectedText == -1, c.textsForgotten) << c.what;
        EXPECT_EQ(creation_.textActive, !c.textsForgotten) << c.what;
    }
    // Two names for three rounds, since the first round has no loader to ask.
    EXPECT_EQ(asked, (std::vector<QString>{"frame_00007.alv", "frame_00007.alv"}));
    EXPECT_EQ(click_.PlayCount(), 0);  // the continue area makes no sound
}

// The keyboard reaches the preview box while it shows a project, and Enter continues it.
TEST_F(MainMenuTest, TabReachesThePreviewOnlyWhileItShowsAProject) {
    const auto words = [this] { return test::KeyboardWords(*menu_); };
    StartToMenu();
    EXPECT_FALSE(words().contains("Continue the last project"));

    dir_.MakeDir("MyFrames");
    QImage preview(1000, 800, QImage::Format_RGB32);
    preview.fill(kPreview);
    ASSERT_TRUE(preview.save(dir_.File("MyFrames/frame_00007.jpg"), "JPEG", 95));
    preview_.Load(dir_.Path(), projectNumber_.value);  // as coming back to the menu does
    loadProject_ = [](const QString&) { return true; };
    Start();  // attach the new hook
    screens_.SwitchTo(ScreenId::MainMenu);
    Settle();
    const int order = static_cast<int>(words().indexOf("Continue the last project"));
    // indexOf gives -1 for a missing entry, which must not reach TabTo as a position.
    ASSERT_GE(order, 0) << words().join(", ").toStdString();
    back_.activateWindow();
    menu_->setFocus(Qt::TabFocusReason);
    test::TabTo(*menu_, order);
    QTest::keyClick(menu_, Qt::Key_Return);
    Settle();
    EXPECT_EQ(screens_.Current(), ScreenId::Framing);
}

TEST_F(MainMenuTest, ContinueShowsTheLoadingPictureWhileTheProjectOpens) {
    std::optional<QColor> seen;
    loadProject_ = [&](const QString&) {
        // Sampled inside the hook, the one moment when the loading picture is sure to be up: after
        // the hook returns, the screen changes.
        seen = At(80, 230);
        return false;
    };
    StartToMenu();
    Click({250, 330});
    ASSERT_TRUE(seen.has_value());
    // White at 0.65 over the background.
    EXPECT_NEAR(seen->red(), 0.65 * 255 + 0.35 * kBackground.red(), 3);
    EXPECT_NEAR(seen->blue(), 0.65 * 255 + 0.35 * kBackground.blue(), 3);
}

TEST_F(MainMenuTest, AddFramesOpensTheFramePackPageAndStays) {
    StartToMenu();
    Click({600, 300});
    ASSERT_EQ(opener_.Opened().size(), 1);
    // With no web site in the settings, the page comes from the help folder of the install
    // directory.
    EXPECT_EQ(QUrl(opener_.Opened()[0]),
              QUrl::fromLocalFile(dir_.Path() + "help/alv_frame_packs.html"));
    EXPECT_EQ(screens_.Current(), ScreenId::MainMenu);
}

}  // namespace
}  // namespace velmora

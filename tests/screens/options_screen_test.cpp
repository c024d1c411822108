// The options screen: lit choices and rows left out, press looks and clicks, release-point
// actions stored at once, Done storing the calibration fields, the photo folder, the web pages.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include "platform/settings.h"
#include "screens/number_field.h"
#include "screens/options_screen.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "skin/web_site.h"
#include "support/counting_click_sound.h"
#include "support/recording_web_opener.h"
#include "support/scripted_dialogs.h"
#include "support/settle.h"
#include "support/solid_skin.h"
#include "support/temp_install_dir.h"

namespace velmora {
namespace {

using test::Settle;

constexpr QColor kBackground = test::kSkinBackground;
constexpr QColor kNormal = test::kSkinNormal;
constexpr QColor kLit = test::kSkinPressed;

// Where each button's picture is drawn, sampled a few pixels inside its corner.
struct Place {
    const char* name;
    QPoint at;
};
constexpr Place kFullScreen{"full screen", {284, 389}};
constexpr Place kWindowed{"windowed", {415, 389}};
constexpr Place kScreenSize{"screen size", {652, 246}};
constexpr Place kPrintSize{"print size", {724, 246}};
constexpr Place kQuality[] = {{"30", {333, 109}}, {"60", {450, 109}}, {"100", {575, 109}}};
// Shared by the grow and rotation rows, which differ in height alone. Step n is at index n - 1, so
// step 4 is sampled at x = 516.
constexpr int kStepX[] = {333, 399, 454, 516, 575};
constexpr int kGrowY = 199;
constexpr int kRotationY = 288;

class OptionsScreenTest : public ::testing::Test {
protected:
    OptionsScreenTest() : store_(dir_.File("settings.ini")), web_(store_, dir_.Path(), opener_) {
        test::FillSkinScreen(skin_, SkinScreen::Options);
        // An error reported through the dialogs fails the running test, including tests that
        // expect a choice to be dropped quietly.
        dialogs_.SetErrorHandler(
            [](const QString& error) { ADD_FAILURE() << error.toStdString(); });

        back_.resize(800, 600);
        menu_ = new QWidget(&back_);
        options_ = new OptionsScreen(&back_);
        screens_.SetScreen(ScreenId::MainMenu, menu_);
        screens_.SetScreen(ScreenId::Options, options_);
        options_->Attach({.kit = {skin_, click_, screens_},
                          .store = store_,
                          .settings = settings_,
                          .webSite = web_,
                          .dialogs = dialogs_});
        // Gives the quality row a value that has a button; with a value no button stands for, the
        // row would be left out of the painting.
        settings_.compValue = 30;
    }

    // Shows the screen afresh, as the main menu does.
    void Open() {
        back_.show();
        // Going through the menu first makes the second switch a real change even when the options
        // screen is already current, as in tests that call Open in a loop.
        screens_.SwitchTo(ScreenId::MainMenu);
        screens_.SwitchTo(ScreenId::Options);
        Settle();
    }
    QColor At(QPoint p) const { return options_->Surface().pixelColor(p); }
    void Click(QPoint press, QPoint release) {
        QTest::mousePress(options_, Qt::LeftButton, {}, press);
        QTest::mouseRelease(options_, Qt::LeftButton, {}, release);
        Settle();
    }
    void Click(QPoint at) { Click(at, at); }
    // An empty optional means the setting was not written, which is different from a stored 0.
    std::optional<int32_t> Stored(const char* name) const { return store_.ReadNumber(name); }

    test::TempInstallDir dir_;
    platform::SettingsStore store_;
    test::CountingClickSound click_;
    test::RecordingWebOpener opener_;
    WebSite web_;
    Skin skin_;
    ScreenSwitcher screens_;
    // The values in effect while the program runs. store_ is their copy on disk, and a click on a
    // choice has to change both.
    platform::StartupSettings settings_;
    test::ScriptedDialogs dialogs_;
    // Last of the objects, so it is destroyed first and takes the screen down while the skin,
    // store and dialogs it was attached to still exist.
    QWidget back_;
    QWidget* menu_ = nullptr;
    OptionsScreen* options_ = nullptr;
};

TEST_F(OptionsScreenTest, PaintLightsTheChoiceOfEachGroup) {
    // Members not named here go back to their defaults, and that includes the output resolution,
    // whose default lights the print size.
    settings_ = {.fullScreen = 2, .compValue = 100, .growStep = 2, .rotStep = 5};
    Open();
    EXPECT_EQ(At(kFullScreen.at), kLit);  // any nonzero value is full screen
    EXPECT_EQ(At(kWindowed.at), kNormal);
    EXPECT_EQ(At(kScreenSize.at), kNormal);  // the print size unless the screen size is set
    EXPECT_EQ(At(kPrintSize.at), kLit);
    EXPECT_EQ(At(kQuality[0].at), kNormal);
    EXPECT_EQ(At(kQuality[1].at), kNormal);
    EXPECT_EQ(At(kQuality[2].at), kLit);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(At({kStepX[n - 1], kGrowY}), n == 2 ? kLit : kNormal) << "grow " << n;
        EXPECT_EQ(At({kStepX[n - 1], kRotationY}), n == 5 ? kLit : kNormal) << "rotation " << n;
    }
    // Buttons that perform an action instead of holding a choice stay in their normal picture
    // whatever the settings are.
    for (QPoint plain : {QPoint(704, 546), QPoint(82, 479), QPoint(300, 479), QPoint(512, 479),
                         QPoint(616, 370)}) {
        EXPECT_EQ(At(plain), kNormal) << plain.x() << "," << plain.y();
    }
}

TEST_F(OptionsScreenTest, WithoutItsBackgroundTheScreenDrawsNothing) {
    // Replaces the filled background with a failed picture. The button pictures are still there,
    // so black at the button's place shows that the whole painting is skipped.
    skin_.Background(SkinScreen::Options) = Image::Failed();
    Open();
    EXPECT_EQ(At({10, 10}), QColor(Qt::black));
    EXPECT_EQ(At(kWindowed.at), QColor(Qt::black));
}

TEST_F(OptionsScreenTest, ARowWhoseValueNoButtonGivesIsLeftOutUntilItsButtonIsClicked) {
    struct Case {
        const char* row;
        // A pointer to member lets one loop set and check a different setting per row.
        int32_t platform::StartupSettings::*field;
        int32_t oddValue;
        const char* setting;
        QPoint sample;  // a button of the row
        QPoint choose;  // inside the button that gets clicked
        int32_t chosen;
    } cases[] = {
        {"quality",
         &platform::StartupSettings::compValue,
         45,
         platform::setting::kCompValue,
         kQuality[0].at,
         {595, 127},
         100},
        {"grow",
         &platform::StartupSettings::growStep,
         7,
         platform::setting::kGrowStep,
         {kStepX[0], kGrowY},
         {420, 218},
         2},
        {"rotation",
         &platform::StartupSettings::rotStep,
         7,
         platform::setting::kRotStep,
         {kStepX[0], kRotationY},
         {420, 307},
         2},
    };
    for (const Case& c : cases) {
        settings_.*c.field = c.oddValue;
        Open();
        // The background colour at the button's place shows that the row is not drawn. Its buttons
        // still take clicks, which is how the row gets a valid value again.
        EXPECT_EQ(At(c.sample), kBackground) << c.row;
        Click(c.choose);
        EXPECT_EQ(settings_.*c.field, c.chosen) << c.row;
        EXPECT_EQ(Stored(c.setting), c.chosen) << c.row;
        EXPECT_EQ(At(c.sample), kNormal) << c.row;
        // The click points lie about 20 pixels inside their buttons, so moving back by 15 lands
        // near the corner: 595, 127 becomes 580, 112, inside the picture sampled at 575, 109.
        EXPECT_EQ(At(c.choose - QPoint(15, 15)), kLit) << c.row;
    }
}

TEST_F(OptionsScreenTest, PressOnQuality30ReleaseOn60SelectsSixtyAfterThePressLookAndClick) {
    Open();
    QTest::mousePress(options_, Qt::LeftButton, {}, {350, 127});
    EXPECT_EQ(click_.PlayCount(), 1);
    EXPECT_EQ(At(kQuality[0].at), kLit);
    // The release point picks the value: the press was on 30, yet 60 is stored.
    QTest::mouseRelease(options_, Qt::LeftButton, {}, {470, 127});
    Settle();
    EXPECT_EQ(settings_.compValue, 60);  // in effect at once
    EXPECT_EQ(Stored(platform::setting::kCompValue), 60);
    EXPECT_EQ(At(kQuality[0].at), kNormal);
    EXPECT_EQ(At(kQuality[1].at), kLit);
}

TEST_F(OptionsScreenTest, APressedLookOnALeftOutRowGoesAwayOnRelease) {
    settings_.compValue = 45;
    Open();
    // The pressed picture is drawn even though the row itself is left out, so the release has to
    // paint the background over it again.
    QTest::mousePress(options_, Qt::LeftButton, {}, {350, 127});
    EXPECT_EQ(At(kQuality[0].at), kLit);
    QTest::mouseRelease(options_, Qt::LeftButton, {}, {10, 10});
    Settle();
    EXPECT_EQ(At(kQuality[0].at), kBackground);
    EXPECT_EQ(settings_.compValue, 45);
    EXPECT_FALSE(Stored(platform::setting::kCompValue).has_value());
}

TEST_F(OptionsScreenTest, RotationButtonsMakeNoSoundAndShowNoPressedLook) {
    // Starting from 3 keeps button 4 unlit before the press, so a pressed look on it would be
    // noticed.
    settings_.rotStep = 3;
    Open();
    QTest::mousePress(options_, Qt::LeftButton, {}, {535, 307});
    EXPECT_EQ(click_.PlayCount(), 0);
    EXPECT_EQ(At({kStepX[3], kRotationY}), kNormal);
    QTest::mouseRelease(options_, Qt::LeftButton, {}, {535, 307});
    // The value changes within the release event itself. The repaint comes later, hence the Settle
    // before the pixels are checked.
    EXPECT_EQ(settings_.rotStep, 4);
    EXPECT_EQ(Stored(platform::setting::kRotStep), 4);
    Settle();
    EXPECT_EQ(At({kStepX[3], kRotationY}), kLit);
    EXPECT_EQ(At({kStepX[2], kRotationY}), kNormal);
}

TEST_F(OptionsScreenTest, ScreenModeIsStoredForTheNextStart) {
    Open();
    Click({300, 410});
    EXPECT_EQ(settings_.fullScreen, 1);
    EXPECT_EQ(Stored(platform::setting::kFullScreen), 1);
    EXPECT_EQ(At(kFullScreen.at), kLit);
    EXPECT_EQ(At(kWindowed.at), kNormal);
    Click({430, 410});
    EXPECT_EQ(settings_.fullScreen, 0);
    EXPECT_EQ(Stored(platform::setting::kFullScreen), 0);
    EXPECT_EQ(At(kWindowed.at), kLit);
}

TEST_F(OptionsScreenTest, PictureSizeTakesEffectAtOnceAndIsStored) {
    Open();
    Click({680, 265});
    EXPECT_EQ(settings_.outputResolution, 100);
    EXPECT_EQ(Stored(platform::setting::kOutputResolution), 100);
    EXPECT_EQ(click_.PlayCount(), 1);
    EXPECT_EQ(At(kScreenSize.at), kLit);
    EXPECT_EQ(At(kPrintSize.at), kNormal);
    Click({750, 265});
    EXPECT_EQ(settings_.outputResolution, 300);
    EXPECT_EQ(Stored(platform::setting::kOutputResolution), 300);
    EXPECT_EQ(At(kScreenSize.at), kNormal);
    EXPECT_EQ(At(kPrintSize.at), kLit);
    // Neither button is hit, so the count stays at the two clicks made before.
    Click({717, 265});  // between the two
    EXPECT_EQ(click_.PlayCount(), 2);
}

TEST_F(OptionsScreenTest, WebButtonsOpenTheirPagesAndTouchingButtonsShareNoPixel) {
    Open();
    const QString help = dir_.Path() + "help/";
    struct Case {
        int x;
        QString page;
    } cases[] = {
        {81, help + "index.html"},        {297, help + "index.html"},
        {299, help + "alv_updates.html"}, {510, help + "alv_updates.html"},
        {511, help + "alv_support.html"}, {729, help + "alv_support.html"},
    };
    for (const Case& c : cases) {
        const qsizetype before = opener_.Opened().size();
        Click({c.x, 490});
        // Stops before back() is called on a list that may be empty.
        ASSERT_EQ(opener_.Opened().size(), before + 1) << c.x;
        EXPECT_EQ(QUrl(opener_.Opened().back()), QUrl::fromLocalFile(c.page)) << c.x;
    }
    Click({298, 490});  // on the edge of both
    // std::ssize gives a signed count, matching the signed size of the Qt list.
    EXPECT_EQ(opener_.Opened().size(), std::ssize(cases));
    EXPECT_EQ(screens_.Current(), ScreenId::Options);
}

TEST_F(OptionsScreenTest, WebButtonsFollowTheWebSiteSetting) {
    // Written after the fixture has built web_, so the setting has to be read when a page is
    // opened.
    store_.WriteText(platform::setting::kWebSite, "https://frames.example/");
    Open();
    Click({600, 490});
    Click({200, 490});
    ASSERT_EQ(opener_.Opened().size(), 2);
    EXPECT_EQ(QUrl(opener_.Opened()[0]), QUrl("https://frames.example/alv_support.html"));
    // On a web site the start page is the bare address, whereas the local help folder needs
    // index.html named.
    EXPECT_EQ(QUrl(opener_.Opened()[1]), QUrl("https://frames.example/"));
}

TEST_F(OptionsScreenTest, DoneStoresTheFourFieldsAndGoesBackToTheMenu) {
    Open();
    options_->SetFieldText(OptionField::HorzOff, "12");
    // SetFieldText puts text in directly, so it can hold a minus sign that typing would refuse.
    options_->SetFieldText(OptionField::VertOff, "-3");
    options_->SetFieldText(OptionField::HorzPct, "");
    options_->SetFieldText(OptionField::VertPct, "1234567");  // longer than typing allows
    Click({720, 560});
    EXPECT_EQ(Stored(platform::setting::kHorzOff), 12);
    EXPECT_EQ(Stored(platform::setting::kVertOff), -3);
    EXPECT_EQ(Stored(platform::setting::kHorzPct), 0);  // an empty field stores 0
    EXPECT_EQ(Stored(platform::setting::kVertPct), 1234567);
    EXPECT_EQ(screens_.Current(), ScreenId::MainMenu);
    EXPECT_TRUE(options_->isHidden());
}

TEST_F(OptionsScreenTest, TypedNumbersAreDigitsOnlyAndNeverScroll) {
    Open();
    QLineEdit* field = options_->Field(OptionField::HorzPct);
    // Emptied first, so the digits found afterwards are just the typed ones.
    options_->SetFieldText(OptionField::HorzPct, "");
    field->setFocus();
    // The letter, the minus and the point are dropped while the digits around them stay, so 7, 8
    // and 9 end up side by side. The run of nines offers more digits than the field should take.
    QTest::keyClicks(field, "7a-8.9999999999");
    const QString text = field->text();
    EXPECT_TRUE(text.startsWith("789")) << text.toStdString();
    EXPECT_EQ(text.size(), DigitsThatFit(*field));
    // Text no wider than the field leaves nothing to scroll, which is the reason for the limit on
    // digits.
    EXPECT_LE(field->fontMetrics().horizontalAdvance(text), field->contentsRect().width());
    EXPECT_EQ(field->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

TEST_F(OptionsScreenTest, FieldsAreStoredOnlyByDone) {
    Open();
    options_->SetFieldText(OptionField::HorzOff, "5");
    // A click on a quality button stores its own setting at once; the edited offset must not be
    // written along with it.
    Click({350, 127});
    EXPECT_FALSE(Stored(platform::setting::kHorzOff).has_value());
}

TEST_F(OptionsScreenTest, FolderButtonStoresTheChosenFolder) {
    store_.WriteText(platform::setting::kPhotoPath, "/home/ann");
    // The trailing separator must be gone from the stored path.
    dialogs_.AnswerFolder("/home/ann/Pictures/");
    Open();
    QTest::mousePress(options_, Qt::LeftButton, {}, {630, 390});
    EXPECT_EQ(click_.PlayCount(), 1);
    EXPECT_EQ(At({616, 370}), kLit);
    QTest::mouseRelease(options_, Qt::LeftButton, {}, {630, 390});
    // Checked right after the release, without Settle: the dialog is asked within the release
    // event. The ASSERT also protects the indexing below.
    ASSERT_EQ(dialogs_.Questions().size(), 1u);
    EXPECT_EQ(dialogs_.Questions()[0].kind, test::DialogKind::Folder);
    EXPECT_EQ(dialogs_.Questions()[0].title, "Select Default Photo Directory");
    EXPECT_EQ(dialogs_.Questions()[0].startFolder, "/home/ann");
    EXPECT_EQ(store_.ReadText(platform::setting::kPhotoPath), "/home/ann/Pictures");
}

TEST_F(OptionsScreenTest, FolderChoicesThatChangeNothing) {
    store_.WriteText(platform::setting::kPhotoPath, "/old");
    dialogs_.Cancel(test::DialogKind::Folder);
    // A path the setting cannot hold whole would come back as another folder.
    dialogs_.AnswerFolder("/" + QString(platform::kMaxSettingText, 'x'));
    Open();
    // The first call takes the queued cancel and the second the overlong path; both must leave the
    // old folder in place.
    options_->ChoosePhotoFolder();
    options_->ChoosePhotoFolder();
    EXPECT_EQ(store_.ReadText(platform::setting::kPhotoPath), "/old");
    // The root is its own separator and keeps it. It also shows that a valid choice is still
    // stored after the two refused ones.
    dialogs_.AnswerFolder("/");
    options_->ChoosePhotoFolder();
    EXPECT_EQ(store_.ReadText(platform::setting::kPhotoPath), "/");
}

}  // namespace
}  // namespace velmora

// SkinnedScreen: a screen's background and buttons come from the layout table, and its left
// button reaches them only once the skin is attached and while the screen takes clicks.
#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "skin/skinned_screen.h"
#include "support/counting_click_sound.h"
#include "support/settle.h"
#include "support/solid_image.h"

namespace velmora {
namespace {

constexpr QColor kBackground(20, 40, 60);
constexpr QColor kNormal(200, 200, 200);
constexpr QColor kPressed(250, 0, 0);

// A framing screen with two of its buttons, which release in a wider area than they press.
class FramingLikeScreen : public SkinnedScreen {
public:
    explicit FramingLikeScreen(const ScreenKit& kit)
        : SkinnedScreen(SkinScreen::Framing, "FRAME_WORK", "Aldervue Create", nullptr), kit_(kit) {}
    void Attach() {
        AttachSkin(kit_, PressFeedback::PictureOnly);
        AddButton("load_frame", [this] { actions.push_back("load_frame"); });
        AddButton("pick_matte", [this] { actions.push_back("pick_matte"); });
    }
    using SurfaceWindow::Invalidate;

    bool takesClicks = true;
    std::vector<std::string> actions;

protected:
    bool TakesClicks() const override { return takesClicks; }

private:
    ScreenKit kit_;
};

class SkinnedScreenTest : public ::testing::Test {
protected:
    SkinnedScreenTest() : screen_({skin_, click_, screens_}) {
        skin_.Background(SkinScreen::Framing) = test::SolidImage(800, 600, kBackground);
        for (const char* name : {"load_frame", "pick_matte"}) {
            SkinPicture& pictures = skin_.Button(SkinScreen::Framing, name);
            pictures.normal = test::SolidImage(70, 50, kNormal);
            pictures.pressed = test::SolidImage(70, 50, kPressed);
        }
        screen_.show();
    }
    void Paint() {
        screen_.Invalidate(true);
        test::Settle();
    }
    QColor At(int x, int y) const { return screen_.Surface().pixelColor(x, y); }
    void Click(QEvent::Type type, QPoint at) {
        QMouseEvent event(type, at, screen_.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&screen_, &event);
    }

    Skin skin_;
    test::CountingClickSound click_;
    ScreenSwitcher screens_;
    FramingLikeScreen screen_;
};

TEST_F(SkinnedScreenTest, PaintsNothingAndIgnoresClicksUntilTheSkinIsAttached) {
    Paint();
    EXPECT_EQ(At(5, 5), QColor(Qt::black));
    Click(QEvent::MouseButtonPress, {740, 280});
    Click(QEvent::MouseButtonRelease, {740, 280});
    EXPECT_TRUE(screen_.actions.empty());
}

TEST_F(SkinnedScreenTest, DrawsTheBackgroundAndTheButtonsWhereTheLayoutPutsThem) {
    screen_.Attach();
    Paint();
    EXPECT_EQ(At(5, 5), kBackground);
    const QPoint loadFrame = LayoutOf(SkinScreen::Framing).Button("load_frame").position;
    EXPECT_EQ(At(loadFrame.x(), loadFrame.y()), kNormal);
    EXPECT_EQ(At(loadFrame.x() - 1, loadFrame.y()), kBackground);
}

TEST_F(SkinnedScreenTest, PressLightsInThePressAreaReleaseActsInTheReleaseArea) {
    screen_.Attach();
    Paint();
    // x 711 lies in Load frame's release area (710-778) but not in its press area (712-778).
    Click(QEvent::MouseButtonPress, {711, 280});
    EXPECT_EQ(At(740, 280), kNormal);
    Click(QEvent::MouseButtonRelease, {711, 280});
    Click(QEvent::MouseButtonPress, {740, 280});
    EXPECT_EQ(At(740, 280), kPressed);
    // x 99 lies in Pick matte's release area (48-100) but not in its press area (48-98).
    Click(QEvent::MouseButtonRelease, {99, 140});
    EXPECT_EQ(At(740, 280), kNormal);
    EXPECT_EQ(screen_.actions, (std::vector<std::string>{"load_frame", "pick_matte"}));
    EXPECT_EQ(click_.PlayCount(), 0);  // this screen's buttons make no sound
}

TEST_F(SkinnedScreenTest, AScreenThatTakesNoClicksNowIgnoresThem) {
    screen_.Attach();
    Paint();
    screen_.takesClicks = false;
    Click(QEvent::MouseButtonPress, {740, 280});
    EXPECT_EQ(At(740, 280), kNormal);
    Click(QEvent::MouseButtonRelease, {740, 280});
    EXPECT_TRUE(screen_.actions.empty());
}

}  // namespace
}  // namespace velmora

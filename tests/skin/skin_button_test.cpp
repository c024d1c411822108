// SkinButtons: pressed look on button-down, redraw and release-point action on button-up.
#include <QPainter>

#include <gtest/gtest.h>

#include "platform_ui/surface_window.h"
#include "skin/skin.h"
#include "skin/skin_button.h"
#include "support/counting_click_sound.h"
#include "support/solid_image.h"

namespace velmora {
namespace {

class TestScreen : public platform::SurfaceWindow {
public:
    // The black background is the colour that later tests read where no button has been drawn.
    TestScreen() : SurfaceWindow(Background::Black) { resize(200, 100); }
    using SurfaceWindow::Invalidate;
};

// Two buttons on a small screen, with indexes 0 and 1 from the order in which they are added, so a
// button added by a test gets index 2. Each picture has its own colour, so one pixel tells which
// button is shown and in which state. buttons_ is given screen_ and click_, which are therefore
// declared before it, and it is handed pointers to the pictures, which have to stay in place while
// it draws.
class SkinButtonsTest : public ::testing::Test {
protected:
    SkinButtonsTest() : buttons_(screen_, click_) {
        first_.normal = test::SolidImage(30, 20, Qt::blue);
        first_.pressed = test::SolidImage(30, 20, Qt::red);
        second_.normal = test::SolidImage(30, 20, Qt::green);
        second_.pressed = test::SolidImage(30, 20, Qt::yellow);
        // Drawn at (10, 10) and (100, 10); the rectangles are the areas inside the pictures.
        buttons_.Add({.pictures = &first_,
                      .position = {10, 10},
                      .press = {10, 10, 40, 30},
                      .release = {10, 10, 40, 30},
                      .action = [this] { actions_.push_back(1); }});
        // Areas are given as left, top, right, bottom: a picture 30 x 20 at (100, 10) ends at 100
        // + 30 = 130 and 10 + 20 = 30.
        buttons_.Add({.pictures = &second_,
                      .position = {100, 10},
                      .press = {100, 10, 130, 30},
                      .release = {100, 10, 130, 30},
                      .action = [this] { actions_.push_back(2); }});
        // Adding a button does not draw it; this first drawing gives the tests a known starting
        // picture.
        screen_.DrawNow(QRect(), [&](QPainter& painter) { buttons_.Draw(painter); });
    }
    // Reads the screen's own surface, so the tests need neither a shown window nor a grab of the
    // display.
    QColor At(int x, int y) const { return screen_.Surface().pixelColor(x, y); }

    TestScreen screen_;
    test::CountingClickSound click_;
    SkinButtons buttons_;
    SkinPicture first_, second_;
    std::vector<int> actions_;
};

TEST_F(SkinButtonsTest, PressShowsThePressedPictureAtOnce) {
    EXPECT_EQ(buttons_.Press({20, 20}), 0);
    // Read straight after Press with no event processing in between, so the pressed picture has to
    // be drawn inside the call. The second button must keep its normal look.
    EXPECT_EQ(At(15, 15), QColor(Qt::red));
    EXPECT_EQ(At(105, 15), QColor(Qt::green));
    EXPECT_TRUE(actions_.empty());
}

TEST_F(SkinButtonsTest, ReleaseOutsideRedrawsAndDoesNothing) {
    buttons_.Press({20, 20});
    // -1 means that no button was hit. The release still has to put the first button back to its
    // normal picture.
    EXPECT_EQ(buttons_.Release({70, 70}), -1);
    EXPECT_EQ(At(15, 15), QColor(Qt::blue));
    EXPECT_TRUE(actions_.empty());
}

TEST_F(SkinButtonsTest, TheReleasePointDecidesTheAction) {
    // The first press hits nothing and the second hits button 0, yet both releases land in button
    // 1. Its action therefore runs twice and that of button 0 does not run, which shows that the
    // pressed button plays no part in the choice.
    EXPECT_EQ(buttons_.Press({70, 70}), -1);
    buttons_.Release({110, 20});
    buttons_.Press({20, 20});
    buttons_.Release({110, 20});
    EXPECT_EQ(actions_, (std::vector<int>{2, 2}));
    EXPECT_EQ(At(15, 15), QColor(Qt::blue));
}

TEST_F(SkinButtonsTest, BoundsAreExclusive) {
    struct Case {
        QPoint point;
        int button;
    } cases[] = {
        {{10, 20}, -1}, {{11, 20}, 0}, {{39, 20}, 0}, {{40, 20}, -1},
        {{20, 10}, -1}, {{20, 11}, 0}, {{20, 29}, 0}, {{20, 30}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(buttons_.PressedAt(c.point), c.button) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(buttons_.ReleasedAt(c.point), c.button) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(SkinButtonsTest, PressAndReleaseAnswerInTheirOwnAreas) {
    // Pressed pictures in the narrow area, the action in the wider one, as some framing-screen
    // buttons have it.
    SkinPicture split{test::SolidImage(20, 20, Qt::white), test::SolidImage(20, 20, Qt::magenta)};
    buttons_.Add({.pictures = &split,
                  .position = {50, 50},
                  .press = {55, 50, 70, 70},
                  .release = {50, 50, 70, 70},
                  .action = [this] { actions_.push_back(3); }});
    // The button was added after the fixture's first drawing, so it has to be drawn before its
    // pixels can be read.
    screen_.DrawNow(QRect(), [&](QPainter& painter) { buttons_.Draw(painter); });

    // x 53 lies between the release area's left edge at 50 and the press area's at 55.
    EXPECT_EQ(buttons_.Press({53, 60}), -1);  // outside the press area: no pressed picture
    EXPECT_EQ(At(60, 60), QColor(Qt::white));
    EXPECT_EQ(buttons_.Release({53, 60}), 2);  // inside the release area: the action runs
    EXPECT_EQ(buttons_.Press({60, 60}), 2);
    EXPECT_EQ(At(60, 60), QColor(Qt::magenta));
    // x 75 is beyond the right edge at 70 shared by both areas, so the picture returns to normal
    // and no further action is recorded.
    EXPECT_EQ(buttons_.Release({75, 60}), -1);
    EXPECT_EQ(At(60, 60), QColor(Qt::white));
    EXPECT_EQ(actions_, (std::vector<int>{3}));
}

TEST_F(SkinButtonsTest, LooksChooseLitOrHiddenAndReleaseRedrawsOnlyMarkedButtons) {
    SkinPicture lit{test::SolidImage(10, 10, Qt::white), test::SolidImage(10, 10, Qt::magenta)};
    SkinPicture hidden{test::SolidImage(10, 10, Qt::cyan), test::SolidImage(10, 10, Qt::cyan)};
    SkinButton litButton{.pictures = &lit,
                         .position = {50, 50},
                         .press = {50, 50, 60, 60},
                         .release = {50, 50, 60, 60}};
    // Lit uses the pressed picture as the resting look, which is why magenta is expected without
    // any press.
    litButton.look = [] { return ButtonLook::Lit; };
    SkinButton hiddenButton{.pictures = &hidden,
                            .position = {70, 50},
                            .press = {70, 50, 80, 60},
                            .release = {70, 50, 80, 60}};
    hiddenButton.look = [] { return ButtonLook::Hidden; };
    SkinButton notRedrawn{.pictures = &lit,
                          .position = {150, 50},
                          .press = {150, 50, 160, 60},
                          .release = {150, 50, 160, 60}};
    // The buttons added here are not drawn after Add, so the redraw on release is the one thing
    // that could paint them. With the mark off, this one leaves the black background.
    notRedrawn.redrawOnRelease = false;
    buttons_.Add(litButton);
    buttons_.Add(hiddenButton);
    buttons_.Add(notRedrawn);

    // The point lies outside the areas of all the buttons: the redraw does not depend on hitting
    // one. That also means the buttons without an action are not asked to run one.
    buttons_.Release({0, 0});
    EXPECT_EQ(At(55, 55), QColor(Qt::magenta));
    EXPECT_EQ(At(75, 55), QColor(Qt::black));
    EXPECT_EQ(At(155, 55), QColor(Qt::black));
}

TEST_F(SkinButtonsTest, AreaWithoutPicturesStillActs) {
    // With neither pictures nor a position there is nothing to draw, so pressing and releasing
    // have to cope with the missing picture pointer and still find the area.
    buttons_.Add({.press = {0, 60, 200, 100}, .release = {0, 60, 200, 100}, .action = [this] {
                      actions_.push_back(3);
                  }});
    EXPECT_EQ(buttons_.Press({5, 80}), 2);
    buttons_.Release({5, 80});
    EXPECT_EQ(actions_, (std::vector<int>{3}));
}

}  // namespace
}  // namespace velmora

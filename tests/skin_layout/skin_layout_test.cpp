// The layout table: the skin's load order, and the areas every screen answers in.
#include <gtest/gtest.h>

#include <algorithm>

#include "skin_layout/skin_layout.h"

namespace velmora {
namespace {

// The skin's pictures in the order the loader asks for them.
const char* const kLoadOrder[] = {
    "main_bg.png",
    "FramePhoto_bg.png",
    "view_frames_bg.png",
    "view_projects_bg.png",
    "options_bg.png",
    "loading.png",
    "delete.png",
    "frame_cell.png",
    "project_cell.png",
    // main menu
    "exit.png",
    "exit_over.png",
    "frame_photo.png",
    "frame_photo_over.png",
    "view_frames.png",
    "view_frames_over.png",
    "view_projects.png",
    "view_projects_over.png",
    "add_frames.png",
    "add_frames_over.png",
    "options.png",
    "options_over.png",
    // framing screen
    "Back.png",
    "Back_over.png",
    "8x10.png",
    "8x10_over.png",
    "10x8.png",
    "10x8_over.png",
    "4x6.png",
    "4x6_over.png",
    "6x4.png",
    "6x4_over.png",
    "save_as.png",
    "save_as_over.png",
    "wallpaper.png",
    "wallpaper_over.png",
    "email.png",
    "email_over.png",
    "print.png",
    "print_over.png",
    "Grow.png",
    "Grow_over.png",
    "Shrink.png",
    "Shrink_over.png",
    "load_frame.png",
    "load_frame_over.png",
    "load_photo.png",
    "load_photo_over.png",
    "next_frame.png",
    "next_frame_over.png",
    "past_frame.png",
    "past_frame_over.png",
    "pick_matte.png",
    "pick_matte_over.png",
    "edit_text.png",
    "edit_text_over.png",
    "flip_h.png",
    "flip_h_over.png",
    "flip_v.png",
    "flip_v_over.png",
    "rotate.png",
    "rotate_over.png",
    "fit.png",
    "fit_over.png",
    "undo.png",
    "undo_over.png",
    "redo.png",
    "redo_over.png",
    // frame browser
    "Back.png",
    "Back_over.png",
    "view_frames_prev.png",
    "view_frames_prev_over.png",
    "view_frames_next.png",
    "view_frames_next_over.png",
    // project browser
    "Back.png",
    "Back_over.png",
    "view_projects_next.png",
    "view_projects_next_over.png",
    "view_projects_prev.png",
    "view_projects_prev_over.png",
    "view_projects_delete.png",
    "view_projects_delete_over.png",
    // options screen
    "Back.png",
    "Back_over.png",
    "full_screen.png",
    "full_screen_over.png",
    "windowed.png",
    "windowed_over.png",
    "website.png",
    "website_over.png",
    "updates.png",
    "updates_over.png",
    "support.png",
    "support_over.png",
    "folder.png",
    "folder_over.png",
    "30.png",
    "30_over.png",
    "60.png",
    "60_over.png",
    "100.png",
    "100_over.png",
    "shrink_1.png",
    "shrink_1_over.png",
    "shrink_2.png",
    "shrink_2_over.png",
    "shrink_3.png",
    "shrink_3_over.png",
    "shrink_4.png",
    "shrink_4_over.png",
    "shrink_5.png",
    "shrink_5_over.png",
    "rotation_1.png",
    "rotate_1_over.png",
    "rotation_2.png",
    "rotate_2_over.png",
    "rotation_3.png",
    "rotate_3_over.png",
    "rotation_4.png",
    "rotate_4_over.png",
    "rotation_5.png",
    "rotate_5_over.png",
    "picture_screen.png",
    "picture_screen_over.png",
    "picture_print.png",
    "picture_print_over.png",
    // text-object editor
    "pop_font_bg.png",
    "cancel.png",
    "cancel_over.png",
    "ok.png",
    "ok_over.png",
    "bold.png",
    "bold_over.png",
    "italic.png",
    "italic_over.png",
    "color.png",
    "color_over.png",
};

// Files are compared by position because names repeat: Back.png is listed four times, once for
// each screen that has the button, so a lookup by name could not tell a misplaced entry from a
// right one.
TEST(SkinLayout, LoadOrderIsTheSkinsOrder) {
    const std::vector<SkinFile> files = SkinLoadOrder();
    // The sizes must agree before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(files.size(), std::size(kLoadOrder));
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].name, kLoadOrder[i]) << "position " << i;
    }
    // The common row ends where the project preview loads.
    EXPECT_EQ(files[kSkinCommonFiles - 1].name, kProjectCellPicture);
    // The first file after the common row is a button's normal picture, here exit.png, which
    // starts the normal and pressed pairs.
    EXPECT_EQ(files[kSkinCommonFiles].role, SkinFile::Role::Normal);
}

// Both axes must overlap for two areas to share a point. With a spanning 0 to 10 and b spanning 9
// to 20, a answers at 1 to 9 and b at 10 to 19; the test gives 9 + 1 < 10, which is false. Move
// b's left to 8 and 8 + 1 < 10 holds, as both answer at 9.
bool Overlap(const HitRect& a, const HitRect& b) {
    // Exclusive bounds: the open intervals share a point only when they overlap by two.
    return std::max(a.left, b.left) + 1 < std::min(a.right, b.right) &&
           std::max(a.top, b.top) + 1 < std::min(a.bottom, b.bottom);
}

// Each pair of a screen's buttons is checked once, by starting the inner loop after the outer
// index. Buttons that are not drawn are left out on both sides, so their areas may lie over
// others.
TEST(SkinLayout, NoTwoButtonsOfAScreenAnswerAtTheSamePoint) {
    for (const ScreenLayout& layout : ScreenLayouts()) {
        for (size_t i = 0; i < layout.buttons.size(); ++i) {
            const ButtonLayout& a = layout.buttons[i];
            if (!a.drawn) continue;
            // Equality is allowed because the right and bottom bounds are exclusive: on a screen
            // 800 wide, a right bound of 800 last answers at x 799.
            EXPECT_LE(a.release.right, layout.size.width()) << a.name;
            EXPECT_LE(a.release.bottom, layout.size.height()) << a.name;
            for (size_t j = i + 1; j < layout.buttons.size(); ++j) {
                const ButtonLayout& b = layout.buttons[j];
                if (!b.drawn) continue;
                // Press areas are compared with press areas and release areas with release areas,
                // since the two can differ for one button and each kind of event is matched
                // against its own.
                EXPECT_FALSE(Overlap(a.press, b.press)) << a.name << " and " << b.name;
                EXPECT_FALSE(Overlap(a.release, b.release)) << a.name << " and " << b.name;
            }
        }
    }
}

// Each point is chosen to fall in the narrow strip between the two areas. For load_frame, x 711 is
// past the release bound 710 but not past the press bound 712; for pick_matte, x 99 is below the
// release bound 100 but not below the press bound 98.
TEST(SkinLayout, FramingButtonsThatReleaseInAWiderAreaThanTheyPress) {
    const ScreenLayout& framing = LayoutOf(SkinScreen::Framing);
    struct Case {
        const char* name;
        QPoint pressOnlyMisses;  // in the release area, outside the press area
    } cases[] = {{"load_frame", {711, 280}}, {"pick_matte", {99, 140}}};
    for (const Case& c : cases) {
        const ButtonLayout& button = framing.Button(c.name);
        EXPECT_FALSE(button.press.Contains(c.pressOnlyMisses)) << c.name;
        EXPECT_TRUE(button.release.Contains(c.pressOnlyMisses)) << c.name;
    }
    int split = 0;
    // The comparison adds 1 for each button whose two areas differ, so a total of 2 means that the
    // buttons above are the only such ones on this screen.
    for (const ButtonLayout& button : framing.buttons) split += button.press != button.release;
    EXPECT_EQ(split, 2);
}

// A name that the screen lacks gives -1, while 0 is a valid find, the first button, so callers
// must not treat the index as a truth value.
TEST(SkinLayout, NamesAreFoundOnTheirOwnScreenOnly) {
    EXPECT_EQ(LayoutOf(SkinScreen::Options).IndexOf("Back"), 0);
    EXPECT_EQ(LayoutOf(SkinScreen::MainMenu).IndexOf("Back"), -1);
    // The pressed picture cannot always be formed from the button's name: rotation_4 is paired
    // with rotate_4_over.png, whereas ok simply gains "_over.png".
    EXPECT_EQ(PressedPicture(LayoutOf(SkinScreen::Options).Button("rotation_4")),
              "rotate_4_over.png");
    EXPECT_EQ(PressedPicture(LayoutOf(SkinScreen::TextEditor).Button("ok")), "ok_over.png");
}

}  // namespace
}  // namespace velmora

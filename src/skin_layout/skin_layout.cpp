/*
 * Holds the button tables of the six screens and answers lookups in them. The tables are built at
 * compile time from small helpers and gathered in kScreens, which LayoutOf, ScreenLayouts and
 * SkinLoadOrder walk. The order of entries matters: a button's place in its table is the index
 * IndexOf returns and SkinLoadOrder records, and it also fixes when its pictures load. Moving or
 * inserting a button therefore shifts the indexes after it.
 */
#include "skin_layout/skin_layout.h"

#include <array>

#include "skin_layout/interface_size.h"

namespace velmora {

namespace {

using S = SkinScreen;

// A button that answers a press and a release in the same area.
constexpr ButtonLayout Same(const char* name, int x, int y, HitRect area) {
    return {name, {x, y}, area, area};
}
// A button whose release runs its action in another area than the one its press lights.
constexpr ButtonLayout Split(const char* name, int x, int y, HitRect press, HitRect release) {
    return {name, {x, y}, press, release};
}
// Its "_over" picture also marks the choice in effect.
constexpr ButtonLayout Lit(ButtonLayout button) {
    button.over = OverLook::Lit;
    return button;
}
// For buttons whose two pictures do not share a stem: "rotation_1" has "rotation_1.png" as its
// normal picture but "rotate_1_over.png" as the other.
constexpr ButtonLayout LitPressedAs(ButtonLayout button, const char* pressedPicture) {
    button.over = OverLook::Lit;
    button.pressedPicture = pressedPicture;
    return button;
}
// The entry stays in its table, so SkinLoadOrder, which does not look at `drawn`, still lists both
// its pictures.
constexpr ButtonLayout Undrawn(ButtonLayout button) {
    button.drawn = false;
    return button;
}

// Areas are written left, top, right, bottom, all four outside the area.
constexpr ButtonLayout kMainMenu[] = {
    Same("exit", 708, 537, {660, 540, 780, 580}),
    Same("frame_photo", 503, 154, {514, 164, 734, 204}),
    Same("view_frames", 503, 211, {514, 224, 734, 262}),
    Same("view_projects", 503, 331, {514, 346, 734, 382}),
    Same("add_frames", 503, 274, {514, 284, 734, 322}),
    Same("options", 503, 392, {514, 406, 734, 442}),
};

// Neighbours may share an edge, and as bounds are exclusive that line belongs to neither: "8x10"
// ends at 573 where "10x8" starts, so x = 572 hits the first, 574 the second and 573 nothing. A
// picture's corner need not match its area: "10x8" is drawn from 572.
constexpr ButtonLayout kFraming[] = {
    Same("Back", 702, 544, {702, 544, 784, 584}),
    Lit(Same("8x10", 494, 18, {494, 18, 573, 52})),
    Lit(Same("10x8", 572, 18, {573, 18, 648, 52})),
    Lit(Same("4x6", 647, 18, {648, 18, 722, 52})),
    Lit(Same("6x4", 722, 18, {722, 18, 800, 52})),
    Same("save_as", 186, 508, {186, 510, 288, 542}),
    Same("wallpaper", 288, 508, {288, 510, 392, 542}),
    Same("email", 392, 508, {392, 510, 496, 542}),
    Same("print", 496, 508, {496, 510, 600, 542}),
    Same("Grow", 719, 94, {719, 94, 770, 144}),
    Same("Shrink", 719, 166, {719, 166, 770, 220}),
    Split("load_frame", 710, 267, {712, 267, 778, 306}, {710, 267, 778, 306}),
    Same("load_photo", 710, 330, {710, 330, 778, 373}),
    Same("next_frame", 752, 419, {752, 419, 788, 456}),
    Same("past_frame", 703, 419, {703, 419, 738, 456}),
    Split("pick_matte", 27, 116, {48, 119, 98, 163}, {48, 119, 100, 163}),
    Same("edit_text", 45, 189, {48, 190, 98, 242}),
    Same("flip_h", 32, 262, {48, 268, 98, 316}),
    Same("flip_v", 38, 338, {48, 342, 98, 390}),
    // Turns the photo while held; any button-up on the screen ends the hold.
    Same("rotate", 46, 415, {48, 418, 98, 466}),
    // Fits the photo to the frame's opening: last of the photo's tools, below Turn.
    Same("fit", 46, 488, {48, 490, 98, 538}),
    // Undo and redo, between the title and the print formats.
    Same("undo", 168, 18, {168, 18, 236, 52}),
    Same("redo", 236, 18, {236, 18, 304, 52}),
};

constexpr ButtonLayout kFrameBrowser[] = {
    Same("Back", 702, 544, {702, 544, 745, 582}),
    Same("view_frames_prev", 317, 456, {317, 456, 360, 490}),
    Same("view_frames_next", 421, 456, {421, 456, 460, 490}),
};

// Next stands before prev here, the reverse of the frame browser, so index 1 is a different button
// on the two screens. Look buttons up by name rather than by a fixed number.
constexpr ButtonLayout kProjectBrowser[] = {
    Same("Back", 702, 544, {702, 544, 745, 582}),
    Same("view_projects_next", 464, 534, {464, 534, 503, 570}),
    Same("view_projects_prev", 264, 534, {264, 534, 306, 570}),
    // Loaded with the skin for a delete button that no screen draws.
    Undrawn(Same("view_projects_delete", 364, 534, {364, 534, 403, 570})),
};

// "updates" ends at 511 and "support" starts at 510, which is no overlap: with exclusive bounds
// the last x of the one is 510 and the first of the other 511.
constexpr ButtonLayout kOptions[] = {
    Same("Back", 702, 544, {702, 544, 745, 582}),
    Lit(Same("full_screen", 282, 387, {282, 387, 321, 430})),
    Lit(Same("windowed", 413, 387, {413, 387, 454, 430})),
    Same("website", 80, 477, {80, 477, 298, 510}),
    Same("updates", 298, 477, {298, 477, 511, 510}),
    Same("support", 510, 477, {510, 477, 730, 510}),
    Same("folder", 614, 368, {614, 368, 662, 410}),
    Lit(Same("30", 331, 107, {331, 107, 376, 148})),
    Lit(Same("60", 448, 107, {448, 107, 496, 148})),
    Lit(Same("100", 573, 107, {573, 107, 620, 148})),
    Lit(Same("shrink_1", 331, 197, {331, 197, 378, 240})),
    Lit(Same("shrink_2", 397, 197, {395, 197, 448, 240})),
    Lit(Same("shrink_3", 452, 197, {452, 197, 497, 240})),
    Lit(Same("shrink_4", 514, 197, {514, 197, 560, 240})),
    Lit(Same("shrink_5", 573, 197, {573, 197, 620, 240})),
    LitPressedAs(Same("rotation_1", 331, 286, {331, 286, 378, 329}), "rotate_1_over.png"),
    LitPressedAs(Same("rotation_2", 397, 286, {395, 286, 448, 329}), "rotate_2_over.png"),
    LitPressedAs(Same("rotation_3", 452, 286, {452, 286, 497, 329}), "rotate_3_over.png"),
    LitPressedAs(Same("rotation_4", 514, 286, {514, 286, 560, 329}), "rotate_4_over.png"),
    LitPressedAs(Same("rotation_5", 573, 286, {573, 286, 620, 329}), "rotate_5_over.png"),
    // The picture size of Save as JPG, in the column right of the step rows.
    Lit(Same("picture_screen", 650, 244, {650, 244, 712, 286})),
    Lit(Same("picture_print", 722, 244, {722, 244, 784, 286})),
};

// Coordinates count from the corner of the editor's own 412 x 413 window, not from the screen
// beneath it. The areas must stay inside that size; the furthest reach x = 406 and y = 400.
constexpr ButtonLayout kTextEditor[] = {
    Same("cancel", 302, 353, {302, 353, 344, 400}),
    Same("ok", 293, 84, {293, 84, 399, 186}),
    Lit(Same("bold", 222, 252, {222, 252, 276, 305})),
    Lit(Same("italic", 286, 252, {286, 252, 340, 305})),
    Same("color", 344, 251, {344, 251, 406, 307}),
};

// The spans point into the static tables above, so a copied ScreenLayout stays usable for the
// whole run. The array's count must match its entries: one too many would leave an empty layout
// with a null background at the end.
const std::array<ScreenLayout, 6> kScreens = {{
    {S::MainMenu, "main_bg.png", kInterfaceSize, kMainMenu},
    {S::Framing, "FramePhoto_bg.png", kInterfaceSize, kFraming},
    {S::FrameBrowser, "view_frames_bg.png", kInterfaceSize, kFrameBrowser},
    {S::ProjectBrowser, "view_projects_bg.png", kInterfaceSize, kProjectBrowser},
    {S::Options, "options_bg.png", kInterfaceSize, kOptions},
    {S::TextEditor, "pop_font_bg.png", QSize(412, 413), kTextEditor},
}};

}  // namespace

// Compares the text exactly, case included, so "back" does not find "Back". With a duplicate name
// the first entry wins.
int ScreenLayout::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (name == buttons[i].name) return static_cast<int>(i);
    }
    return -1;
}

// The fallback to index 0 needs a table with at least one button, which holds for the six tables
// here.
const ButtonLayout& ScreenLayout::Button(std::string_view name) const {
    const int index = IndexOf(name);
    return buttons[index < 0 ? 0 : static_cast<size_t>(index)];
}

std::span<const ScreenLayout> ScreenLayouts() {
    return kScreens;
}

const ScreenLayout& LayoutOf(SkinScreen screen) {
    for (const ScreenLayout& layout : kScreens) {
        if (layout.screen == screen) return layout;
    }
    // Reached just for a value outside the enum's six screens; it gives the main menu so that the
    // reference is valid.
    return kScreens.front();
}

QString NormalPicture(const ButtonLayout& button) {
    return QString(button.name) + ".png";
}

QString PressedPicture(const ButtonLayout& button) {
    return button.pressedPicture ? QString(button.pressedPicture)
                                 : QString(button.name) + "_over.png";
}

// The count follows from the tables: 5 backgrounds and 4 single pictures make the 9 of
// kSkinCommonFiles, then 63 buttons with two pictures apiece make 126, and the text editor's
// background brings the sum to 136. A button added to a table adds two files.
std::vector<SkinFile> SkinLoadOrder() {
    using Role = SkinFile::Role;
    std::vector<SkinFile> files;
    for (const ScreenLayout& layout : kScreens) {
        // The text editor's background is held back for the second pass, which keeps the common
        // row at 9 files.
        if (layout.screen != S::TextEditor) {
            files.push_back({layout.background, Role::Background, layout.screen});
        }
    }
    // Single pictures keep SkinFile's defaults, the main menu and index -1, so check the role
    // before reading `screen` or `button`.
    files.push_back({kLoadingPicture, Role::Single});
    files.push_back({kDeletePicture, Role::Single});
    files.push_back({kFrameCellPicture, Role::Single});
    files.push_back({kProjectCellPicture, Role::Single});
    for (const ScreenLayout& layout : kScreens) {
        // Comes after the common row and the 58 button pairs of the other screens: position 9 +
        // 116 = 125, counted from 0.
        if (layout.screen == S::TextEditor) {
            files.push_back({layout.background, Role::Background, layout.screen});
        }
        for (size_t i = 0; i < layout.buttons.size(); ++i) {
            const ButtonLayout& button = layout.buttons[i];
            const int index = static_cast<int>(i);
            // Both files of a pair carry the same index, which starts from 0 again on the next
            // screen. The first pair is "exit.png" and "exit_over.png" at positions 9 and 10.
            files.push_back({NormalPicture(button), Role::Normal, layout.screen, index});
            files.push_back({PressedPicture(button), Role::Pressed, layout.screen, index});
        }
    }
    return files;
}

QString SkinFileAtScale(const QString& name, int scale) {
    if (scale <= 1) return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QString suffix = QString("@%1x").arg(scale);
    return dot < 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

}  // namespace velmora

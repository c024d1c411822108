/*
 * Gives the fixed list of picture files that make up the skin, each tied to the screen that owns
 * it. The order of the rows is itself data: it is the loading order, and the common row has to
 * stay in front because kSkinCommonEntries marks its end by count alone. The rows are constant and
 * are handed out as a view, so reading them needs no set-up and no lock.
 */
#include "skin/skin_table.h"

namespace velmora {

namespace {

using S = SkinScreen;

constexpr SkinTableEntry kTable[] = {
    {S::Common, "main_bg.png", nullptr},
    {S::Common, "FramePhoto_bg.png", nullptr},
    {S::Common, "view_frames_bg.png", nullptr},
    {S::Common, "view_projects_bg.png", nullptr},
    {S::Common, "options_bg.png", nullptr},
    {S::Common, "loading.png", nullptr},
    {S::Common, "delete.png", nullptr},

    {S::MainMenu, "exit.png", "exit_over.png"},
    {S::MainMenu, "frame_photo.png", "frame_photo_over.png"},
    {S::MainMenu, "view_frames.png", "view_frames_over.png"},
    {S::MainMenu, "view_projects.png", "view_projects_over.png"},
    {S::MainMenu, "add_frames.png", "add_frames_over.png"},
    {S::MainMenu, "options.png", "options_over.png"},

    {S::Framing, "Back.png", "Back_over.png"},
    {S::Framing, "8x10.png", "8x10_over.png"},
    {S::Framing, "10x8.png", "10x8_over.png"},
    {S::Framing, "4x6.png", "4x6_over.png"},
    {S::Framing, "6x4.png", "6x4_over.png"},
    {S::Framing, "save_as.png", "save_as_over.png"},
    {S::Framing, "wallpaper.png", "wallpaper_over.png"},
    {S::Framing, "email.png", "email_over.png"},
    {S::Framing, "print.png", "print_over.png"},
    {S::Framing, "Grow.png", "Grow_over.png"},
    {S::Framing, "Shrink.png", "Shrink_over.png"},
    {S::Framing, "load_frame.png", "load_frame_over.png"},
    {S::Framing, "load_photo.png", "load_photo_over.png"},
    {S::Framing, "next_frame.png", "next_frame_over.png"},
    {S::Framing, "past_frame.png", "past_frame_over.png"},
    {S::Framing, "pick_matte.png", "pick_matte_over.png"},
    {S::Framing, "edit_text.png", "edit_text_over.png"},
    {S::Framing, "flip_h.png", "flip_h_over.png"},
    {S::Framing, "flip_v.png", "flip_v_over.png"},
    {S::Framing, "rotate.png", "rotate_over.png"},

    {S::FrameBrowser, "Back.png", "Back_over.png"},
    {S::FrameBrowser, "view_frames_prev.png", "view_frames_prev_over.png"},
    {S::FrameBrowser, "view_frames_next.png", "view_frames_next_over.png"},

    {S::ProjectBrowser, "Back.png", "Back_over.png"},
    {S::ProjectBrowser, "view_projects_next.png", "view_projects_next_over.png"},
    {S::ProjectBrowser, "view_projects_prev.png", "view_projects_prev_over.png"},
    {S::ProjectBrowser, "view_projects_delete.png", "view_projects_delete_over.png"},

    {S::Options, "Back.png", "Back_over.png"},
    {S::Options, "full_screen.png", "full_screen_over.png"},
    {S::Options, "windowed.png", "windowed_over.png"},
    {S::Options, "website.png", "website_over.png"},
    {S::Options, "updates.png", "updates_over.png"},
    {S::Options, "support.png", "support_over.png"},
    {S::Options, "folder.png", "folder_over.png"},
    {S::Options, "30.png", "30_over.png"},
    {S::Options, "60.png", "60_over.png"},
    {S::Options, "100.png", "100_over.png"},
    {S::Options, "shrink_1.png", "shrink_1_over.png"},
    {S::Options, "shrink_2.png", "shrink_2_over.png"},
    {S::Options, "shrink_3.png", "shrink_3_over.png"},
    {S::Options, "shrink_4.png", "shrink_4_over.png"},
    {S::Options, "shrink_5.png", "shrink_5_over.png"},
    {S::Options, "rotation_1.png", "rotate_1_over.png"},
    {S::Options, "rotation_2.png", "rotate_2_over.png"},
    {S::Options, "rotation_3.png", "rotate_3_over.png"},
    {S::Options, "rotation_4.png", "rotate_4_over.png"},
    {S::Options, "rotation_5.png", "rotate_5_over.png"},

    {S::TextEditor, "pop_font_bg.png", nullptr},
    {S::TextEditor, "cancel.png", "cancel_over.png"},
    {S::TextEditor, "ok.png", "ok_over.png"},
    {S::TextEditor, "bold.png", "bold_over.png"},
    {S::TextEditor, "italic.png", "italic_over.png"},
    {S::TextEditor, "color.png", "color_over.png"},
};

}  // namespace

// The view points into a constant array that lives as long as the program, so callers may keep it.
// Its length comes from the array itself and follows the rows.
std::span<const SkinTableEntry> SkinTable() { return kTable; }

}  // namespace velmora

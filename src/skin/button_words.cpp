/*
 * Looks a button name up in a fixed table of spoken words and falls back to the name itself when
 * no row has it. The search runs from the top and stops at the first exact match.
 */
#include "skin/button_words.h"

namespace velmora {

namespace {

struct Words {
    const char* name;
    const char* words;  // UTF-8
};

// Names must be unique, as a second row of the same name would never be reached. Words may repeat:
// view_frames_next and view_projects_next both say Next page. Case counts, so Grow is found but
// grow is not.
constexpr Words kWords[] = {
    {"exit", "Exit"},
    {"frame_photo", "Frame photo"},
    {"view_frames", "View frames"},
    {"view_projects", "View projects"},
    {"add_frames", "Add frames"},
    {"options", "Options"},
    {"Back", "Back"},
    {"8x10", "Print format 8x10"},
    {"10x8", "Print format 10x8"},
    {"4x6", "Print format 4x6"},
    {"6x4", "Print format 6x4"},
    {"save_as", "Save JPG"},
    {"wallpaper", "Wallpaper"},
    {"email", "E-mail"},
    {"print", "Print"},
    {"Grow", "Grow"},
    {"Shrink", "Shrink"},
    {"load_frame", "Choose frame"},
    {"load_photo", "Choose photo"},
    {"next_frame", "Next frame"},
    {"past_frame", "Previous frame"},
    {"fit", "Fit photo to frame"},
    {"undo", "Undo"},
    {"redo", "Redo"},
    {"pick_matte", "Matte colour"},
    {"edit_text", "Text"},
    {"flip_h", "Flip left to right"},
    {"flip_v", "Flip top to bottom"},
    {"rotate", "Turn"},
    {"view_frames_prev", "Previous page"},
    {"view_frames_next", "Next page"},
    {"view_projects_next", "Next page"},
    {"view_projects_prev", "Previous page"},
    {"view_projects_delete", "Delete project"},
    {"full_screen", "Full screen"},
    {"windowed", "Windowed"},
    {"website", "Web site"},
    {"updates", "Updates"},
    {"support", "Support"},
    {"folder", "Default photo folder"},
    {"30", "JPEG quality 30"},
    {"60", "JPEG quality 60"},
    {"100", "JPEG quality 100"},
    {"shrink_1", "Grow step 1%"},
    {"shrink_2", "Grow step 2%"},
    {"shrink_3", "Grow step 3%"},
    {"shrink_4", "Grow step 4%"},
    {"shrink_5", "Grow step 5%"},
    {"rotation_1", "Rotation step 1\u00b0"},
    {"rotation_2", "Rotation step 2\u00b0"},
    {"rotation_3", "Rotation step 3\u00b0"},
    {"rotation_4", "Rotation step 4\u00b0"},
    {"rotation_5", "Rotation step 5\u00b0"},
    {"picture_screen", "Picture size: screen"},
    {"picture_print", "Picture size: print"},
    {"cancel", "Cancel"},
    {"ok", "OK"},
    {"bold", "Bold"},
    {"italic", "Italic"},
    {"color", "Colour"},
};

}  // namespace

QString ButtonWords(std::string_view name) {
    for (const Words& words : kWords) {
        // Compares the text, not the pointers: rotation_1 gives Rotation step 1 with a degree
        // sign, which fromUtf8 reads from two bytes.
        if (name == words.name) return QString::fromUtf8(words.words);
    }
    // The length is passed because a string_view need not end in a zero byte; an empty name gives
    // an empty string.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace velmora

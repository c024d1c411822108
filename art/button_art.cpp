/*
 * Joins a fixed table of labels, icons and plate limits to the buttons of the layout table, with
 * the button name as the key. The geometry is computed on request: the press and release areas
 * give the answer area, this and the drawing position give the picture's rectangle, and the plate
 * is fitted inside that. A name can occur on several screens that share one pair of pictures, so
 * the rectangles are worked out over every button of that name. Nothing is cached or changed, so
 * the functions can be called in any order.
 */
#include "button_art.h"

#include <algorithm>

#include "skin_layout/interface_size.h"

namespace velmora::art {

namespace {

// Upper limits for plates, shared by buttons of a group. PlateRect only shrinks to them: a press
// area narrower than 216 pixels keeps its own width under kMenu.
constexpr QSize kMenu(216, 35);
constexpr QSize kSide(47, 44);
constexpr QSize kGrow(48, 46);
constexpr QSize kLoad(64, 38);
constexpr QSize kStep(34, 34);
constexpr QSize kFormat(70, 32);
constexpr QSize kHistory(64, 32);
constexpr QSize kOutput(98, 31);
constexpr QSize kWeb(204, 30);
constexpr QSize kChoice(44, 40);
constexpr QSize kMode(38, 40);
constexpr QSize kPictureSize(58, 40);

// Names must match the layout table exactly, capitals included, as in "Back" and "Grow". A
// misspelt entry raises no error; its button just falls back to the plain plate. Trailing fields
// left out take the defaults of ButtonArt.
constexpr ButtonArt kArt[] = {
    // main menu
    {"exit", "Exit", Icon::Exit, QSize(70, 36), 16, true},
    {"frame_photo", "Frame photo", Icon::PhotoFrame, kMenu, 17, true},
    {"view_frames", "View frames", Icon::FrameGrid, kMenu, 17, true},
    {"view_projects", "View projects", Icon::Projects, kMenu, 17, true},
    {"add_frames", "Add frames", Icon::AddFrame, kMenu, 17, true},
    {"options", "Options", Icon::Gear, kMenu, 17, true},
    // One pair of pictures serves four screens; its plate is where all four answer.
    {"Back", "Back", Icon::Back, QSize(42, 37), 13},
    // framing screen
    {"8x10", "8x10", Icon::Portrait, kFormat, 15, true},
    {"10x8", "10x8", Icon::Landscape, kFormat, 15, true},
    {"4x6", "4x6", Icon::Portrait, kFormat, 15, true},
    {"6x4", "6x4", Icon::Landscape, kFormat, 15, true},
    {"save_as", "Save JPG", Icon::Save, kOutput, 13, true},
    {"wallpaper", "Wallpaper", Icon::Wallpaper, kOutput, 13, true},
    {"email", "E-mail", Icon::Email, kOutput, 13, true},
    {"print", "Print", Icon::Print, kOutput, 13, true},
    {"Grow", "Grow", Icon::Grow, kGrow, 13},
    {"Shrink", "Shrink", Icon::Shrink, kGrow, 13},
    {"load_frame", "Frame", Icon::PhotoFrame, kLoad, 13},
    {"load_photo", "Photo", Icon::Photo, kLoad, 13},
    {"next_frame", "", Icon::ArrowRight, kStep},
    {"past_frame", "", Icon::ArrowLeft, kStep},
    {"pick_matte", "Matte", Icon::Matte, kSide, 13},
    {"edit_text", "Text", Icon::Text, kSide, 13},
    {"flip_h", "Mirror", Icon::FlipH, kSide, 13},
    {"flip_v", "Flip", Icon::FlipV, kSide, 13},
    {"rotate", "Turn", Icon::Rotate, kSide, 13},
    {"fit", "Fit", Icon::Fit, kSide, 13},
    {"undo", "Undo", Icon::Undo, kHistory, 14, true},
    {"redo", "Redo", Icon::Redo, kHistory, 14, true},
    // frame browser: the bottom captions reach down to y 468; the pager plates sit below them.
    {"view_frames_prev", "", Icon::ArrowLeft, QSize(40, 20), 14, false, true},
    {"view_frames_next", "", Icon::ArrowRight, QSize(40, 20), 14, false, true},
    // project browser; the delete pair is sized like the pager buttons
    {"view_projects_next", "", Icon::ArrowRight, QSize(38, 34)},
    {"view_projects_prev", "", Icon::ArrowLeft, QSize(38, 34)},
    {"view_projects_delete", "", Icon::Trash, QSize(38, 34)},
    // options screen
    {"full_screen", "", Icon::FullScreen, kMode},
    {"windowed", "", Icon::Windowed, kMode},
    {"website", "Web site", Icon::Globe, kWeb, 14, true},
    {"updates", "Updates", Icon::Updates, kWeb, 14, true},
    {"support", "Support", Icon::Support, kWeb, 14, true},
    {"folder", "", Icon::Folder, kChoice},
    {"30", "30", Icon::None, kChoice, 17},
    {"60", "60", Icon::None, kChoice, 17},
    {"100", "100", Icon::None, kChoice, 17},
    {"shrink_1", "1%", Icon::None, kChoice, 16},
    {"shrink_2", "2%", Icon::None, kChoice, 16},
    {"shrink_3", "3%", Icon::None, kChoice, 16},
    {"shrink_4", "4%", Icon::None, kChoice, 16},
    {"shrink_5", "5%", Icon::None, kChoice, 16},
    {"rotation_1", "1\u00b0", Icon::None, kChoice, 16},
    {"rotation_2", "2\u00b0", Icon::None, kChoice, 16},
    {"rotation_3", "3\u00b0", Icon::None, kChoice, 16},
    {"rotation_4", "4\u00b0", Icon::None, kChoice, 16},
    {"rotation_5", "5\u00b0", Icon::None, kChoice, 16},
    {"picture_screen", "Screen", Icon::None, kPictureSize, 14},
    {"picture_print", "Print", Icon::None, kPictureSize, 14},
    // text-object editor
    {"cancel", "", Icon::Cross, QSize(41, 44)},
    {"ok", "OK", Icon::Check, QSize(96, 96), 22},
    {"bold", "Bold", Icon::BoldGlyph, QSize(50, 50), 13},
    {"italic", "Italic", Icon::ItalicGlyph, QSize(50, 50), 13},
    {"color", "Colour", Icon::Palette, QSize(58, 52), 13},
};

// A button the table does not know yet: a plain plate as large as its press area.
constexpr ButtonArt kPlain{"", "", Icon::None, kInterfaceSize};

// Leaves out the border pixels of the area. Both corners of a QRect built from two points belong
// to it, so left 10 and right 20 give columns 11 to 19, a width of 9.
QRect Inside(const HitRect& area) {
    return QRect(QPoint(area.left + 1, area.top + 1), QPoint(area.right - 1, area.bottom - 1));
}

template <typename Visit>
void ForEachButton(const QString& name, Visit visit) {
    for (const ScreenLayout& layout : ScreenLayouts()) {
        for (const ButtonLayout& button : layout.buttons) {
            if (name == button.name) visit(layout, button);
        }
    }
}

}  // namespace

// The result refers to constant data that outlives the call, so callers may keep it, even when the
// name was a temporary string.
const ButtonArt& ArtOf(std::string_view name) {
    for (const ButtonArt& art : kArt) {
        if (name == art.name) return art;
    }
    return kPlain;
}

// This is the bounding box of both areas: a press from x 10 to 50 and a release from x 5 to 45
// answer from 5 to 50.
HitRect AnswerArea(const ButtonLayout& button) {
    return {std::min(button.press.left, button.release.left),
            std::min(button.press.top, button.release.top),
            std::max(button.press.right, button.release.right),
            std::max(button.press.bottom, button.release.bottom)};
}

QRect ShownRect(const QString& name) {
    QRect shown;
    ForEachButton(name, [&](const ScreenLayout&, const ButtonLayout& button) {
        const HitRect answer = AnswerArea(button);
        // Uniting with the initial null rectangle gives the other one unchanged, so the first
        // button needs no special case. A name without buttons returns the null rectangle.
        shown = shown.united(QRect(button.position, QPoint(answer.right, answer.bottom)));
    });
    return shown;
}

QRect PlateRect(const QString& name) {
    QRect plate;
    bool first = true;
    ForEachButton(name, [&](const ScreenLayout&, const ButtonLayout& button) {
        const QRect press = Inside(button.press).intersected(ShownRect(name));
        // An intersection, unlike the union above, cannot start from an empty rectangle because it
        // would stay empty, hence the flag. The result lies inside the press area on every screen
        // that uses the name.
        plate = first ? press : plate.intersected(press);
        first = false;
    });
    const ButtonArt& art = ArtOf(name.toStdString());
    const int width = std::min(plate.width(), art.plateMax.width());
    const int height = std::min(plate.height(), art.plateMax.height());
    // Integer division puts an odd spare pixel on the right: a 60 pixel area with a 47 pixel plate
    // leaves 6 on the left and 7 on the right.
    const int left = plate.left() + (plate.width() - width) / 2;
    // The bottom of a QRect is its last row, hence the + 1. An area of rows 100 to 129 with a low
    // plate 20 high starts at 110 and still ends at 129.
    const int top =
        art.plateLow ? plate.bottom() + 1 - height : plate.top() + (plate.height() - height) / 2;
    return QRect(left, top, width, height);
}

// An unknown name yields the first button of the first screen and leaves *screen untouched, so
// callers should pass a name that exists. That fallback needs the first screen to have at least
// one button.
const ButtonLayout& FirstButton(const QString& name, SkinScreen* screen) {
    for (const ScreenLayout& layout : ScreenLayouts()) {
        for (const ButtonLayout& button : layout.buttons) {
            if (name == button.name) {
                if (screen) *screen = layout.screen;
                return button;
            }
        }
    }
    return ScreenLayouts().front().buttons.front();
}

QStringList ButtonNames() {
    QStringList names;
    for (const ScreenLayout& layout : ScreenLayouts()) {
        for (const ButtonLayout& button : layout.buttons) {
            // Only the first occurrence is added, which keeps the order of the layout table.
            if (!names.contains(button.name)) names << button.name;
        }
    }
    return names;
}

QStringList SkinFileNames() {
    QStringList names;
    for (const SkinFile& file : SkinLoadOrder()) names << file.name;
    return names;
}

}  // namespace velmora::art

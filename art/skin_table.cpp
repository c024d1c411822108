/*
 * Holds the skin's button table: for each screen its background, size and buttons with their
 * positions, press areas and looks. Entries are made by Button and refined by chained calls that
 * each return a changed copy, then kept in one list built on first use. The lookups walk that list
 * in order, so the order of screens and buttons decides the load order and which entry stands for
 * a name used on several screens. Picture names and rectangles are worked out from the entries on
 * demand.
 */
#include "skin_table.h"

#include <algorithm>

namespace velmora::art {

// Changes a copy, so calls can be chained on the temporary that Button returns. Each link sets a
// field of its own, so their order does not matter.
SkinButtonEntry SkinButtonEntry::Lit() const {
    SkinButtonEntry e = *this;
    e.over = OverLook::Lit;
    return e;
}
// Button makes the release area equal to the press area; this replaces it where the two differ,
// and AnswerArea then joins them.
SkinButtonEntry SkinButtonEntry::Releases(HitArea area) const {
    SkinButtonEntry e = *this;
    e.release = area;
    return e;
}
SkinButtonEntry SkinButtonEntry::Low() const {
    SkinButtonEntry e = *this;
    e.plateLow = true;
    return e;
}
SkinButtonEntry SkinButtonEntry::Beside() const {
    SkinButtonEntry e = *this;
    e.iconBeside = true;
    return e;
}
SkinButtonEntry SkinButtonEntry::Pixels(int size) const {
    SkinButtonEntry e = *this;
    e.labelPixels = size;
    return e;
}
SkinButtonEntry SkinButtonEntry::PressedPicture(const QString& picture) const {
    SkinButtonEntry e = *this;
    e.overName = picture;
    return e;
}
// The entry stays in the table: ButtonNames, SkinLoadOrder and the rectangle functions do not look
// at the flag, so its pictures are still named and listed.
SkinButtonEntry SkinButtonEntry::Undrawn() const {
    SkinButtonEntry e = *this;
    e.drawn = false;
    return e;
}

SkinButtonEntry Button(const char* name, int x, int y, HitArea hit, const char* label, Icon icon,
                       QSize plateMax) {
    SkinButtonEntry e;
    e.name = name;
    e.x = x;
    e.y = y;
    e.hit = hit;
    e.release = hit;
    e.label = label;
    e.icon = icon;
    e.plateMax = plateMax;
    return e;
}

namespace {

// Hit areas are written as in the screens' tables: left, top, right, bottom, all exclusive.
// Each screen lists its buttons in the skin's load order.

SkinScreenLayout MainMenu() {
    const QSize menu(216, 35);
    return {SkinScreen::MainMenu, "main_bg.png", QSize(800, 600), {
        Button("exit", 708, 537, {660, 540, 780, 580}, "Exit", Icon::Exit, QSize(70, 36)).Beside().Pixels(16),
        Button("frame_photo", 503, 154, {514, 164, 734, 204}, "Frame photo", Icon::PhotoFrame, menu).Beside().Pixels(17),
        Button("view_frames", 503, 211, {514, 224, 734, 262}, "View frames", Icon::FrameGrid, menu).Beside().Pixels(17),
        Button("view_projects", 503, 331, {514, 346, 734, 382}, "View projects", Icon::Projects, menu).Beside().Pixels(17),
        Button("add_frames", 503, 274, {514, 284, 734, 322}, "Add frames", Icon::AddFrame, menu).Beside().Pixels(17),
        Button("options", 503, 392, {514, 406, 734, 442}, "Options", Icon::Gear, menu).Beside().Pixels(17),
    }};
}

SkinButtonEntry BackButton(HitArea hit) {
    // One pair of pictures serves four screens; its plate is where all four answer.
    return Button("Back", 702, 544, hit, "Back", Icon::Back, QSize(42, 37)).Pixels(13);
}

SkinScreenLayout Framing() {
    const QSize side(47, 44);
    const QSize grow(48, 46);
    const QSize load(64, 38);
    const QSize step(34, 34);
    const QSize format(70, 32);
    const QSize output(98, 31);
    return {SkinScreen::Framing, "FramePhoto_bg.png", QSize(800, 600), {
        BackButton({702, 544, 784, 584}),
        Button("8x10", 494, 18, {494, 18, 573, 52}, "8x10", Icon::Portrait, format).Lit().Beside().Pixels(15),
        Button("10x8", 572, 18, {573, 18, 648, 52}, "10x8", Icon::Landscape, format).Lit().Beside().Pixels(15),
        Button("4x6", 647, 18, {648, 18, 722, 52}, "4x6", Icon::Portrait, format).Lit().Beside().Pixels(15),
        Button("6x4", 722, 18, {722, 18, 800, 52}, "6x4", Icon::Landscape, format).Lit().Beside().Pixels(15),
        Button("save_as", 186, 508, {186, 510, 288, 542}, "Save JPG", Icon::Save, output).Beside().Pixels(13),
        Button("wallpaper", 288, 508, {288, 510, 392, 542}, "Wallpaper", Icon::Wallpaper, output).Beside().Pixels(13),
        Button("email", 392, 508, {392, 510, 496, 542}, "E-mail", Icon::Email, output).Beside().Pixels(13),
        Button("print", 496, 508, {496, 510, 600, 542}, "Print", Icon::Print, output).Beside().Pixels(13),
        Button("Grow", 719, 94, {719, 94, 770, 144}, "Grow", Icon::Grow, grow).Pixels(13),
        Button("Shrink", 719, 166, {719, 166, 770, 220}, "Shrink", Icon::Shrink, grow).Pixels(13),
        Button("load_frame", 710, 267, {712, 267, 778, 306}, "Frame", Icon::PhotoFrame, load)
            .Releases({710, 267, 778, 306}).Pixels(13),
        Button("load_photo", 710, 330, {710, 330, 778, 373}, "Photo", Icon::Photo, load).Pixels(13),
        Button("next_frame", 752, 419, {752, 419, 788, 456}, "", Icon::ArrowRight, step),
        Button("past_frame", 703, 419, {703, 419, 738, 456}, "", Icon::ArrowLeft, step),
        Button("pick_matte", 27, 116, {48, 119, 98, 163}, "Matte", Icon::Matte, side)
            .Releases({48, 119, 100, 163}).Pixels(13),
        Button("edit_text", 45, 189, {48, 190, 98, 242}, "Text", Icon::Text, side).Pixels(13),
        Button("flip_h", 32, 262, {48, 268, 98, 316}, "Flip", Icon::FlipH, side).Pixels(13),
        Button("flip_v", 38, 338, {48, 342, 98, 390}, "Flip", Icon::FlipV, side).Pixels(13),
        Button("rotate", 46, 415, {48, 418, 98, 466}, "Turn", Icon::Rotate, side).Pixels(13),
    }};
}

SkinScreenLayout FrameBrowser() {
    const QSize pager(40, 20);
    return {SkinScreen::FrameBrowser, "view_frames_bg.png", QSize(800, 600), {
        BackButton({702, 544, 745, 582}),
        // The bottom captions reach down to y 468; the pager plates sit below them.
        Button("view_frames_prev", 317, 456, {317, 456, 360, 490}, "", Icon::ArrowLeft, pager).Low(),
        Button("view_frames_next", 421, 456, {421, 456, 460, 490}, "", Icon::ArrowRight, pager).Low(),
    }};
}

SkinScreenLayout ProjectBrowser() {
    const QSize pager(38, 34);
    return {SkinScreen::ProjectBrowser, "view_projects_bg.png", QSize(800, 600), {
        BackButton({702, 544, 745, 582}),
        Button("view_projects_next", 464, 534, {464, 534, 503, 570}, "", Icon::ArrowRight, pager),
        Button("view_projects_prev", 264, 534, {264, 534, 306, 570}, "", Icon::ArrowLeft, pager),
        // Held by the skin for a delete button; sized like the pager buttons.
        Button("view_projects_delete", 364, 534, {364, 534, 403, 570}, "", Icon::Trash, pager).Undrawn(),
    }};
}

SkinScreenLayout Options() {
    const QSize web(204, 30);
    const QSize choice(44, 40);
    const QSize mode(38, 40);
    std::vector<SkinButtonEntry> buttons = {
        BackButton({702, 544, 745, 582}),
        Button("full_screen", 282, 387, {282, 387, 321, 430}, "", Icon::FullScreen, mode).Lit(),
        Button("windowed", 413, 387, {413, 387, 454, 430}, "", Icon::Windowed, mode).Lit(),
        Button("website", 80, 477, {80, 477, 298, 510}, "Web site", Icon::Globe, web).Beside(),
        Button("updates", 298, 477, {298, 477, 511, 510}, "Updates", Icon::Updates, web).Beside(),
        Button("support", 510, 477, {510, 477, 730, 510}, "Support", Icon::Support, web).Beside(),
        Button("folder", 614, 368, {614, 368, 662, 410}, "", Icon::Folder, choice),
        Button("30", 331, 107, {331, 107, 376, 148}, "30", Icon::None, choice).Lit().Pixels(17),
        Button("60", 448, 107, {448, 107, 496, 148}, "60", Icon::None, choice).Lit().Pixels(17),
        Button("100", 573, 107, {573, 107, 620, 148}, "100", Icon::None, choice).Lit().Pixels(17),
    };
    // Left edges of the five pictures, shared by both rows below. They need not equal the press
    // areas' left edges: the second picture starts at 397 and its area at 395.
    const int xs[] = {331, 397, 452, 514, 573};
    // Just left and right are read from these; each row puts in its own top and bottom, 197 to 240
    // and 286 to 329.
    const HitArea ranges[] = {{331, 0, 378, 0}, {395, 0, 448, 0}, {452, 0, 497, 0},
                              {514, 0, 560, 0}, {573, 0, 620, 0}};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "shrink_" + QByteArray::number(i + 1);
        const QByteArray label = QByteArray::number(i + 1) + "%";
        buttons.push_back(Button(name.constData(), xs[i], 197,
                                 {ranges[i].left, 197, ranges[i].right, 240}, label.constData(),
                                 Icon::None, choice).Lit().Pixels(16));
    }
    for (int i = 0; i < 5; ++i) {
        // "rotation_1" has rotation_1.png as its normal picture but rotate_1_over.png as its
        // pressed one, so the name OverPicture would form by itself does not fit.
        const QByteArray name = "rotation_" + QByteArray::number(i + 1);
        const QByteArray label = QByteArray::number(i + 1) + "\u00b0";
        buttons.push_back(Button(name.constData(), xs[i], 286,
                                 {ranges[i].left, 286, ranges[i].right, 329}, label.constData(),
                                 Icon::None, choice)
                              .Lit().Pixels(16)
                              .PressedPicture(QString("rotate_%1_over.png").arg(i + 1)));
    }
    return {SkinScreen::Options, "options_bg.png", QSize(800, 600), buttons};
}

SkinScreenLayout TextEditor() {
    // The editor has its own 412 x 413 picture, and its button positions count from that picture's
    // corner, not from an 800 x 600 screen.
    return {SkinScreen::TextEditor, "pop_font_bg.png", QSize(412, 413), {
        Button("cancel", 302, 353, {302, 353, 344, 400}, "", Icon::Cross, QSize(41, 44)),
        Button("ok", 293, 84, {293, 84, 399, 186}, "OK", Icon::Check, QSize(96, 96)).Pixels(22),
        Button("bold", 222, 215, {222, 215, 276, 268}, "Bold", Icon::BoldGlyph, QSize(50, 50)).Lit().Pixels(13),
        Button("italic", 286, 215, {286, 215, 340, 268}, "Italic", Icon::ItalicGlyph, QSize(50, 50)).Lit().Pixels(13),
        Button("color", 344, 214, {344, 214, 406, 270}, "Colour", Icon::Palette, QSize(58, 52)).Pixels(13),
    }};
}

}  // namespace

const std::vector<SkinScreenLayout>& SkinScreens() {
    // Built once, on the first call, and constant afterwards, so references handed out by
    // ScreenLayout and FirstEntry stay valid while the program runs.
    static const std::vector<SkinScreenLayout> screens = {
        MainMenu(), Framing(), FrameBrowser(), ProjectBrowser(), Options(), TextEditor(),
    };
    return screens;
}

// A screen without a layout falls back to the first one, the main menu, so there is always
// something to refer to.
const SkinScreenLayout& ScreenLayout(SkinScreen screen) {
    for (const SkinScreenLayout& layout : SkinScreens())
        if (layout.screen == screen) return layout;
    return SkinScreens().front();
}

QString NormalPicture(const SkinButtonEntry& entry) { return entry.name + ".png"; }

QString OverPicture(const SkinButtonEntry& entry) {
    return entry.overName.isEmpty() ? entry.name + "_over.png" : entry.overName;
}

// The smallest area holding both rectangles. For "load_frame" the press area starts at x 712 and
// the release area at 710, so the result is 710, 267, 778, 306.
HitArea AnswerArea(const SkinButtonEntry& entry) {
    return {std::min(entry.hit.left, entry.release.left), std::min(entry.hit.top, entry.release.top),
            std::max(entry.hit.right, entry.release.right),
            std::max(entry.hit.bottom, entry.release.bottom)};
}

namespace {

// Turns exclusive edges into a QRect, whose corner points are inclusive: 702, 544, 745, 582
// becomes x 703 to 744 and y 545 to 581, which is 42 x 37.
QRect Inside(const HitArea& area) {
    return QRect(QPoint(area.left + 1, area.top + 1), QPoint(area.right - 1, area.bottom - 1));
}

// Calls visit for each entry of that name in table order, and not at all for an unknown name. A
// name can occur on several screens, as "Back" does on four.
template <typename Visit>
void ForEachEntry(const QString& name, Visit visit) {
    for (const SkinScreenLayout& layout : SkinScreens())
        for (const SkinButtonEntry& entry : layout.buttons)
            if (entry.name == name) visit(layout, entry);
}

}  // namespace

// Runs from the picture's corner to the far edges of the answer area, joined over the screens that
// use the name, since one picture serves them all. For "Back" that is x 702 to 784 and y 544 to
// 584. QRect::united ignores a null rectangle, so the first entry needs no special case.
QRect ShownRect(const QString& name) {
    QRect shown;
    ForEachEntry(name, [&](const SkinScreenLayout&, const SkinButtonEntry& entry) {
        const HitArea answer = AnswerArea(entry);
        shown = shown.united(QRect(QPoint(entry.x, entry.y), QPoint(answer.right, answer.bottom)));
    });
    return shown;
}

QRect PlateRect(const QString& name) {
    QRect plate;
    bool first = true;
    QSize most;
    bool low = false;
    ForEachEntry(name, [&](const SkinScreenLayout&, const SkinButtonEntry& entry) {
        // Cutting by ShownRect keeps the plate on the picture: the inside of "shrink_2" starts at
        // x 396, but its picture at 397.
        const QRect press = Inside(entry.hit).intersected(ShownRect(name));
        // The plate must lie in the press area of each screen, so these are intersected; starting
        // from the null rectangle would leave nothing, hence `first`. For "Back" the smaller area
        // wins and holds exactly its 42 x 37 plate.
        plate = first ? press : plate.intersected(press);
        // The last entry visited decides size and alignment, so entries that share a name need the
        // same plateMax and plateLow.
        most = entry.plateMax;
        low = entry.plateLow;
        first = false;
    });
    const int width = std::min(plate.width(), most.width());
    const int height = std::min(plate.height(), most.height());
    // Centred, with an odd spare pixel going to the right or below. bottom() is the last row
    // inside, so the low case adds 1 before taking off the height.
    const int left = plate.left() + (plate.width() - width) / 2;
    const int top = low ? plate.bottom() + 1 - height : plate.top() + (plate.height() - height) / 2;
    return QRect(left, top, width, height);
}

// Finds the entry that stands for a name; for "Back" that is the framing screen's. `screen` may be
// null and is set only on a match. An unknown name gives the table's first button and leaves
// *screen as it was.
const SkinButtonEntry& FirstEntry(const QString& name, SkinScreen* screen) {
    for (const SkinScreenLayout& layout : SkinScreens())
        for (const SkinButtonEntry& entry : layout.buttons)
            if (entry.name == name) {
                if (screen) *screen = layout.screen;
                return entry;
            }
    return SkinScreens().front().buttons.front();
}

QStringList ButtonNames() {
    QStringList names;
    for (const SkinScreenLayout& layout : SkinScreens())
        for (const SkinButtonEntry& entry : layout.buttons)
            if (!names.contains(entry.name)) names << entry.name;
    return names;
}

// Repeats are kept here, unlike in ButtonNames: the "Back" pair appears four times, once for each
// screen that holds it.
QStringList SkinLoadOrder() {
    QStringList names;
    // First the screen backgrounds (but the editor's) and the two overlays.
    for (const SkinScreenLayout& layout : SkinScreens())
        if (layout.screen != SkinScreen::TextEditor) names << layout.background;
    names << "loading.png" << "delete.png";
    for (const SkinScreenLayout& layout : SkinScreens()) {
        if (layout.screen == SkinScreen::TextEditor) names << layout.background;
        for (const SkinButtonEntry& entry : layout.buttons)
            names << NormalPicture(entry) << OverPicture(entry);
    }
    return names;
}

}  // namespace velmora::art

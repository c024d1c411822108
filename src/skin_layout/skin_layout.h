#pragma once
// The layout of every skinned screen, written once: its background and, for each button, its
// pictures, where they are drawn, where a press shows the pressed picture and where a release
// runs the action. The skin loads its pictures in this table's order, the screens place their
// buttons from it and the art generator draws the pictures to fit it. No widgets here.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>
#include <string_view>
#include <vector>

namespace velmora {

// The skinned screens: the five screen windows, switched one at a time (the skin's ScreenId has
// the same values), and the text editor that opens over the framing screen, last.
enum class SkinScreen { MainMenu, Framing, FrameBrowser, ProjectBrowser, Options, TextEditor };

// A button area with exclusive bounds: left < x < right and top < y < bottom.
struct HitRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool Contains(QPoint p) const {
        return left < p.x() && p.x() < right && top < p.y() && p.y() < bottom;
    }
    constexpr bool operator==(const HitRect&) const = default;
};

// What a button's "_over" picture means: the look while pressed, or the look of the choice in
// effect (print format, quality, steps, screen mode, bold, italic).
enum class OverLook { Pressed, Lit };

struct ButtonLayout {
    const char* name;  // "exit": the pictures "exit.png" and "exit_over.png"
    QPoint position;   // top-left corner of the pictures
    HitRect press;     // where a button-down shows the pressed picture
    HitRect release;   // where a button-up runs the action
    OverLook over = OverLook::Pressed;
    const char* pressedPicture = nullptr;  // set when it is not name + "_over.png"
    bool drawn = true;                     // false: loaded with the skin, drawn by no screen
};

struct ScreenLayout {
    SkinScreen screen;
    const char* background;                 // picture name
    QSize size;                             // the window's client size
    std::span<const ButtonLayout> buttons;  // in the skin's load order

    // The button of that name; a name not in the table is a programming error and gives the
    // first button.
    const ButtonLayout& Button(std::string_view name) const;
    // Its index in `buttons`, or -1.
    int IndexOf(std::string_view name) const;
};

// Every screen once, in the skin's load order.
std::span<const ScreenLayout> ScreenLayouts();
const ScreenLayout& LayoutOf(SkinScreen screen);

QString NormalPicture(const ButtonLayout& button);
QString PressedPicture(const ButtonLayout& button);

// The single pictures drawn at reduced opacity over a clicked box or cell.
inline constexpr const char* kLoadingPicture = "loading.png";
inline constexpr const char* kDeletePicture = "delete.png";
// The browsers' cell pictures, drawn only where a cell shows something so an empty cell leaves
// the background bare: a frame browser cell's well and nameplate, placed at its thumbnail's
// top-left plus the offset, and a project browser cell's well, at its picture box's.
inline constexpr const char* kFrameCellPicture = "frame_cell.png";
inline constexpr QPoint kFrameCellOffset{-24, -6};
inline constexpr const char* kProjectCellPicture = "project_cell.png";
inline constexpr QPoint kProjectCellOffset{-6, -6};

// The options screen's print calibration: a band of its own under the web row, with its four
// number fields (horizontal and vertical offset, horizontal and vertical scale) in a row, each
// captioned above. The screen places the fields here and the art draws the band to them.
inline constexpr QRect kCalibrationBand(40, 518, 650, 72);
inline constexpr QRect kCalibrationFields[] = {
    {231, 554, 40, 24}, {353, 554, 40, 24}, {475, 554, 40, 24}, {597, 554, 40, 24}};
// A field's caption: centred over it, in the band.
inline constexpr int kCalibrationCaptionWidth = 122;
inline constexpr int kCalibrationCaptionTop = 532;

// One picture file of the skin, and where the skin keeps it.
struct SkinFile {
    enum class Role { Background, Single, Normal, Pressed };
    QString name;
    Role role;
    SkinScreen screen = SkinScreen::MainMenu;  // Background, Normal and Pressed
    int button = -1;                           // Normal and Pressed: index in the screen's buttons
};

// All 136 picture files in load order: the common row (the screen backgrounds but the text
// editor's, then the loading, delete and two cell pictures), then screen by screen the buttons'
// pairs, the text editor's background before its buttons. The Back pair appears once per screen
// that has it.
std::vector<SkinFile> SkinLoadOrder();
// How many files of the load order are the common row, after which the project preview loads.
inline constexpr int kSkinCommonFiles = 9;

// The skin is drawn at two scales: 1, and 2 for screens of two or more device pixels per
// pixel, whose files hold twice the pixels on each side.
inline constexpr int kSkinHighScale = 2;
// A skin file's name at a scale: the name itself at 1, "@2x" before the extension at 2
// ("Game.Pak" gives "Game@2x.Pak"). Entries inside an archive keep their names.
QString SkinFileAtScale(const QString& name, int scale);

}  // namespace velmora

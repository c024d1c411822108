#pragma once
// The skin's layout: for each screen its background and, for each button, where the program
// draws its picture and where it answers to the mouse. The art is sized from these tables
// and the tests check every entry against the pictures made.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::art {

enum class SkinScreen { MainMenu, Framing, FrameBrowser, ProjectBrowser, Options, TextEditor };

// The icons the skin draws (skin_icons.h).
enum class Icon {
    None, Exit, Back, PhotoFrame, FrameGrid, AddFrame, Projects, Gear, ArrowLeft, ArrowRight,
    Matte, Text, FlipH, FlipV, Rotate, Grow, Shrink, Photo, Save, Wallpaper, Email, Print,
    Portrait, Landscape, FullScreen, Windowed, Folder, Globe, Updates, Support, Check, Cross,
    Palette, Trash, BoldGlyph, ItalicGlyph, Hourglass,
};

// What the "_over" picture means: the pressed look of a command, or the lit look of the
// choice in effect (print format, quality, steps, screen mode, bold, italic).
enum class OverLook { Pressed, Lit };

// Hit rectangle with exclusive bounds: left < x < right and top < y < bottom.
struct HitArea {
    int left, top, right, bottom;
};

struct SkinButtonEntry {
    QString name;           // pictures name + ".png" and overName (or name + "_over.png")
    QString overName;       // empty: name + "_over.png"
    int x = 0, y = 0;       // drawing position
    HitArea hit{};          // where a press shows the "_over" picture
    HitArea release{};      // where a release runs the action (often the same as hit)
    QString label;          // may be empty when the icon says it all
    Icon icon = Icon::None;
    OverLook over = OverLook::Pressed;
    QSize plateMax;         // the plate fills the press area, shrunk to at most this, centred
    bool plateLow = false;  // a shrunk plate sits at the bottom of the press area
    bool iconBeside = false;  // icon left of the label, not above it
    int labelPixels = 14;
    bool drawn = true;      // false: loaded by the skin but drawn by no screen

    // Builders for the tables.
    SkinButtonEntry Lit() const;
    SkinButtonEntry Releases(HitArea area) const;
    SkinButtonEntry Low() const;
    SkinButtonEntry Beside() const;
    SkinButtonEntry Pixels(int size) const;
    SkinButtonEntry PressedPicture(const QString& picture) const;
    SkinButtonEntry Undrawn() const;
};

// A button entry with the same press and release area and the pressed look.
SkinButtonEntry Button(const char* name, int x, int y, HitArea hit, const char* label, Icon icon,
                       QSize plateMax);

struct SkinScreenLayout {
    SkinScreen screen;
    const char* background;  // picture name with ".png"
    QSize size;              // the window's client size, as the picture shows it
    std::vector<SkinButtonEntry> buttons;
};

// The union of the press and release areas: the picture must cover it.
HitArea AnswerArea(const SkinButtonEntry& entry);

// The six screens, each once.
const std::vector<SkinScreenLayout>& SkinScreens();
const SkinScreenLayout& ScreenLayout(SkinScreen screen);

QString NormalPicture(const SkinButtonEntry& entry);
QString OverPicture(const SkinButtonEntry& entry);

// Where a button's picture shows on its screen (before the pak's extra column): from its
// drawing position to the last pixel of its answer area, edges included, over every screen
// that uses the pictures.
QRect ShownRect(const QString& name);
// The plate inside the picture, in screen pixels: the press area, over every screen that uses
// the pictures, clipped to the picture and shrunk to plateMax.
QRect PlateRect(const QString& name);
// The first entry of that name, and the screen it is on.
const SkinButtonEntry& FirstEntry(const QString& name, SkinScreen* screen = nullptr);
// The distinct button names, in load order.
QStringList ButtonNames();

// All 124 picture names in load order, repeats included (the two Back pictures appear once
// per screen that has a Back button).
QStringList SkinLoadOrder();

// Overlays drawn over a clicked box or cell, at their own size (shown size).
inline constexpr QSize kOverlaySize{224, 140};

}  // namespace velmora::art

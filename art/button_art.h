#pragma once
// How the art draws each button of the layout table (src/skin_layout/skin_layout.h): its label,
// icon and plate. Where the pictures go and where they answer comes from the layout table alone; a
// button without an entry here gets a plain plate filling its press area.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string_view>

#include "skin_layout/skin_layout.h"

namespace velmora::art {

// The icons the skin draws (skin_icons.h).
enum class Icon {
    None,
    Exit,
    Back,
    PhotoFrame,
    FrameGrid,
    AddFrame,
    Projects,
    Gear,
    ArrowLeft,
    ArrowRight,
    Matte,
    Text,
    FlipH,
    FlipV,
    Rotate,
    Grow,
    Shrink,
    Photo,
    Save,
    Wallpaper,
    Email,
    Print,
    Portrait,
    Landscape,
    FullScreen,
    Windowed,
    Folder,
    Globe,
    Updates,
    Support,
    Check,
    Cross,
    Palette,
    Trash,
    BoldGlyph,
    ItalicGlyph,
    Hourglass,
    Fit,
    Undo,
    Redo,
};

struct ButtonArt {
    const char* name;   // the layout table's button name
    const char* label;  // UTF-8; may be empty when the icon says it all
    Icon icon;
    QSize plateMax;  // the plate fills the press area, shrunk to at most this, centred
    int labelPixels = 14;
    bool iconBeside = false;  // icon left of the label, not above it
    bool plateLow = false;    // a shrunk plate sits at the bottom of the press area
};

// The art of the button of that name; a plain plate for a name without an entry.
const ButtonArt& ArtOf(std::string_view name);

// The union of the press and release areas: the picture must cover it.
HitRect AnswerArea(const ButtonLayout& button);

// Where a button's picture shows on its screen (before the pak's extra column): from its
// drawing position to the last pixel of its answer area, edges included, over every screen
// that uses the pictures.
QRect ShownRect(const QString& name);
// The plate inside the picture, in screen pixels: the press area, over every screen that uses
// the pictures, clipped to the picture and shrunk to plateMax.
QRect PlateRect(const QString& name);
// The first button of that name in the layout table, and the screen it is on.
const ButtonLayout& FirstButton(const QString& name, SkinScreen* screen = nullptr);
// The distinct button names, in load order.
QStringList ButtonNames();
// The file names of the skin's load order, repeats included.
QStringList SkinFileNames();

// Overlays drawn over a clicked box or cell, at their own size (shown size).
inline constexpr QSize kOverlaySize{224, 140};

}  // namespace velmora::art

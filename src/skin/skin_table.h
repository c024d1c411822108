#pragma once
// The skin: every screen picture, in load order. A single is one picture; a pair is a button's
// normal picture and its pressed (or lit) picture. The same file used by two screens is listed
// once per screen and loaded once per screen, so each screen owns its Images.
#include <span>

namespace velmora {

enum class SkinScreen { Common, MainMenu, Framing, FrameBrowser, ProjectBrowser, Options, TextEditor };

struct SkinTableEntry {
    SkinScreen screen;
    const char* normal;   // file name inside the skin archive or GameArt folder
    const char* pressed;  // nullptr for a single picture
};

// All entries in load order: 7 singles of the common row, then the buttons screen by screen,
// the text editor's background before its buttons. 124 pictures in all.
std::span<const SkinTableEntry> SkinTable();
// How many entries of the table are the common row, after which the project preview loads.
inline constexpr int kSkinCommonEntries = 7;

}  // namespace velmora

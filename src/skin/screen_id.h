#pragma once
// The five screen windows; exactly one of them is shown at a time. They are the layout table's
// screens (SkinScreen) but the text editor, which opens over the framing screen instead of
// taking a turn; each id has the value of its layout screen.
#include "skin_layout/skin_layout.h"

namespace velmora {

enum class ScreenId {
    MainMenu = static_cast<int>(SkinScreen::MainMenu),              // FRAME_MAIN
    Framing = static_cast<int>(SkinScreen::Framing),                // FRAME_WORK
    FrameBrowser = static_cast<int>(SkinScreen::FrameBrowser),      // FRAME_BROWSE
    ProjectBrowser = static_cast<int>(SkinScreen::ProjectBrowser),  // PROJECT_BROWSE
    Options = static_cast<int>(SkinScreen::Options),                // OPTIONS
};

inline constexpr int kScreenCount = 5;
// The text editor is the layout's last screen, so the ids run from 0 to kScreenCount - 1.
static_assert(static_cast<int>(SkinScreen::TextEditor) == kScreenCount);

}  // namespace velmora

#pragma once
// The five screen windows; exactly one of them is shown at a time.
namespace velmora {

enum class ScreenId {
    MainMenu,        // FRAME_MAIN
    Framing,         // FRAME_WORK
    FrameBrowser,    // FRAME_BROWSE
    ProjectBrowser,  // PROJECT_BROWSE
    Options,         // OPTIONS
};

inline constexpr int kScreenCount = 5;

}  // namespace velmora

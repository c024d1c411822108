#pragma once
// The program's windows, all created once at start-up and kept until the program ends. The
// back window owns the screens, the canvas, the option fields and the text-object editor.
#include <memory>

class QWidget;

namespace velmora {

class BackWindow;
class CanvasWindow;
class FrameBrowserScreen;
class FramingScreen;
class FullScreenView;
class MainMenuScreen;
class OptionsScreen;
class ProjectBrowserScreen;
class TextEditorWindow;

struct WindowSet {
    WindowSet();
    WindowSet(WindowSet&&) noexcept;
    WindowSet& operator=(WindowSet&&) noexcept;
    ~WindowSet();

    // The top-level window on the desktop: the back window itself, or in full screen the view
    // that shows it scaled. Owns everything below.
    std::unique_ptr<QWidget> topLevel;
    FullScreenView* fullScreenView = nullptr;  // only in full screen

    BackWindow* back = nullptr;
    MainMenuScreen* mainMenu = nullptr;
    FramingScreen* framing = nullptr;
    FrameBrowserScreen* frameBrowser = nullptr;
    ProjectBrowserScreen* projectBrowser = nullptr;
    OptionsScreen* options = nullptr;
    CanvasWindow* canvas = nullptr;
    TextEditorWindow* textEditor = nullptr;  // created last, after the splash is loaded
};

// The back window in its windowed or full-screen form, the five screens (only the main menu
// not hidden), the option fields and the hidden canvas, in that order. Nothing is shown yet.
WindowSet CreateWindows(bool fullScreen);

// Shows the back window (full screen: the view, filling the display) with the main menu.
void ShowBackWindow(WindowSet& windows);

// The hidden text-object editor, owned by the back window.
void CreateTextEditor(WindowSet& windows);

}  // namespace velmora

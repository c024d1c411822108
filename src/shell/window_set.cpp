#include "shell/window_set.h"

#include "screens/canvas_window.h"
#include "screens/frame_browser_screen.h"
#include "screens/framing_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/options_screen.h"
#include "screens/project_browser_screen.h"
#include "screens/text_editor_window.h"
#include "shell/back_window.h"
#include "shell/full_screen_view.h"

#include <QScreen>

namespace velmora {

// Defaulted here, where QWidget is a complete type, because the unique_ptr member must be able to
// delete it.
WindowSet::WindowSet() = default;
WindowSet::WindowSet(WindowSet&&) noexcept = default;
WindowSet& WindowSet::operator=(WindowSet&&) noexcept = default;
WindowSet::~WindowSet() = default;

WindowSet CreateWindows(bool fullScreen) {
    WindowSet windows;
    auto back = std::make_unique<BackWindow>(fullScreen);
    windows.back = back.get();

    windows.mainMenu = new MainMenuScreen(windows.back);
    windows.framing = new FramingScreen(windows.back);
    windows.frameBrowser = new FrameBrowserScreen(windows.back);
    windows.projectBrowser = new ProjectBrowserScreen(windows.back);
    windows.options = new OptionsScreen(windows.back);
    // Children that are not hidden explicitly would appear as soon as the back window is shown.
    windows.framing->hide();
    windows.frameBrowser->hide();
    windows.projectBrowser->hide();
    windows.options->hide();

    windows.canvas = new CanvasWindow(windows.framing);
    windows.canvas->hide();

    if (fullScreen) {
        // release passes the back window on to the view; windows.back still points to it.
        auto view = std::make_unique<FullScreenView>(back.release());
        windows.fullScreenView = view.get();
        windows.topLevel = std::move(view);
    } else {
        windows.topLevel = std::move(back);
    }
    return windows;
}

void ShowBackWindow(WindowSet& windows) {
    windows.back->show();
    if (FullScreenView* view = windows.fullScreenView) {
        // The geometry too, for X sessions without a window manager to honour the state.
        if (const QScreen* screen = view->screen()) view->setGeometry(screen->geometry());
        view->showFullScreen();
    }
    windows.mainMenu->show();
    // The keyboard starts on the menu (no ring until Tab), wherever the window manager puts it.
    windows.mainMenu->setFocus(Qt::OtherFocusReason);
}

void CreateTextEditor(WindowSet& windows) {
    windows.textEditor = new TextEditorWindow(windows.back);
    // Full screen: it becomes a child above the screens, scaled with the rest of the
    // interface.
    if (windows.fullScreenView) {
        // Makes the editor a plain child instead of a window of its own; raise then puts it above
        // its siblings.
        windows.textEditor->setWindowFlags(Qt::Widget);
        windows.textEditor->raise();
    }
    windows.textEditor->hide();
}

}  // namespace velmora

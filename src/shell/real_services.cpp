/*
 * Builds the bundle while `app` is still empty. The dialogs and the click get callbacks that look
 * into `app` on each call; the printer and the wallpaper work through services made a few lines
 * earlier.
 */
#include "shell/real_services.h"

#include "platform/desktop_wallpaper.h"
#include "platform/process_command_runner.h"
#include "platform/qt_clipboard.h"
#include "platform/shell_open.h"
#include "platform_ui/qt_dialogs.h"
#include "platform_ui/qt_printer.h"
#include "screens/text_editor_window.h"
#include "shell/app.h"
#include "skin/wave_click_sound.h"

namespace velmora {

Services RealServices(const std::unique_ptr<App>& app) {
    Services services;
    services.dialogs = std::make_unique<platform::QtDialogs>([&app]() -> QWidget* {
        if (!app) return nullptr;
        // The editor's colour dialog belongs to the editor, so it shows above the topmost editor
        // instead of under it.
        QWidget* editor = app->windows.textEditor;
        // All three must hold: a hidden or inactive editor leaves the top-level window as the
        // parent.
        if (editor && editor->isVisible() && editor->isActiveWindow()) return editor;
        return app->windows.topLevel.get();
    });
    services.click = std::make_unique<WaveClickSound>(
        [&app] { return app ? app->installDirectory.path : QString(); });
    services.webOpener = std::make_unique<platform::DesktopWebOpener>();
    services.commandRunner = std::make_unique<platform::ProcessCommandRunner>();
    services.clipboard = std::make_unique<platform::QtClipboard>();
    // Moving the bundle out keeps this reference good, since the dialogs stay at the same heap
    // address.
    services.printer = std::make_unique<platform::QtPrinter>(*services.dialogs);
    services.wallpaper = std::make_unique<platform::DesktopWallpaper>(*services.commandRunner);
    return services;
}

}  // namespace velmora

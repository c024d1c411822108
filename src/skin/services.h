#pragma once
// The platform services the program works through, in one bundle: main hands the real ones to
// start-up, a test hands in its twins, and the App owns them. Screens are given references to
// the services they use.
#include <memory>

#include "platform/clipboard.h"
#include "platform/command_runner.h"
#include "platform/printer.h"
#include "platform/wallpaper.h"
#include "platform/web_opener.h"
#include "platform_ui/dialogs.h"
#include "skin/click_sound.h"

namespace velmora {

struct Services {
    std::unique_ptr<platform::Dialogs> dialogs;
    std::unique_ptr<ClickSound> click;
    std::unique_ptr<platform::WebOpener> webOpener;
    // For the outputs. The program's printer works through its dialogs and its wallpaper
    // through its command runner, so both are declared after them (and so released first).
    std::unique_ptr<platform::CommandRunner> commandRunner;
    std::unique_ptr<platform::Clipboard> clipboard;
    std::unique_ptr<platform::Printer> printer;
    std::unique_ptr<platform::Wallpaper> wallpaper;
};

}  // namespace velmora

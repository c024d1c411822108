#pragma once
// A started program for one test: its own settings file and executable folder in temporary
// directories, so every test begins from a first start unless it writes settings beforehand.
// It runs on the test twins of its services.
#include "shell/app.h"
#include "support/counting_click_sound.h"
#include "support/image_printer.h"
#include "support/recording_clipboard.h"
#include "support/recording_command_runner.h"
#include "support/recording_wallpaper.h"
#include "support/recording_web_opener.h"
#include "support/scripted_dialogs.h"

#include <QTemporaryDir>

#include <memory>

namespace velmora::test {

// A services bundle of test twins, and the twins themselves, which a test scripts and reads
// after the bundle has been handed to start-up (the App keeps them alive from then on). A
// question the dialogs were not scripted for fails the test.
struct TwinServices {
    TwinServices();

    Services bundle;
    ScriptedDialogs& dialogs;
    CountingClickSound& click;
    RecordingWebOpener& webOpener;
    RecordingCommandRunner& commandRunner;
    RecordingClipboard& clipboard;
    ImagePrinter& printer;
    RecordingWallpaper& wallpaper;
};

class ShellTestWorld {
public:
    ShellTestWorld();

    QString SettingsFile() const { return settings_.filePath("velmora/settings.ini"); }
    QString ExecutableFolder() const { return executable_.path(); }
    // Writes a number into the settings file before StartUp, which makes it an existing file.
    void WriteSetting(const char* name, int32_t value) const;
    void WriteSetting(const char* name, const std::string& value) const;

    App& Start();
    App& app() { return *app_; }
    TwinServices& Twins() { return twins_; }

private:
    QTemporaryDir settings_;
    QTemporaryDir executable_;
    TwinServices twins_;
    std::unique_ptr<App> app_;
};

}  // namespace velmora::test

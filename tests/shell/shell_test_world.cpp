#include "shell_test_world.h"

#include <gtest/gtest.h>

namespace velmora::test {

namespace {

// Keeps a pointer to the twin before the bundle takes it over.
template <typename Twin, typename Service, typename... Args>
Twin& Give(std::unique_ptr<Service>& slot, Args&&... args) {
    auto twin = std::make_unique<Twin>(std::forward<Args>(args)...);
    // The reference is taken before the move; moving the unique_ptr leaves the twin at its heap
    // address.
    Twin& kept = *twin;
    slot = std::move(twin);
    return kept;
}

}  // namespace

TwinServices::TwinServices()
    : dialogs(Give<ScriptedDialogs>(bundle.dialogs)),
      click(Give<CountingClickSound>(bundle.click)),
      webOpener(Give<RecordingWebOpener>(bundle.webOpener)),
      commandRunner(Give<RecordingCommandRunner>(bundle.commandRunner)),
      clipboard(Give<RecordingClipboard>(bundle.clipboard)),
      // US Letter at 100 dpi, printable from a tenth of an inch.
      printer(Give<ImagePrinter>(
          bundle.printer,
          platform::PrinterPage{QSize(100, 100), QSize(850, 1100), QPoint(10, 10)})),
      wallpaper(Give<RecordingWallpaper>(bundle.wallpaper)) {
    dialogs.SetErrorHandler([](const QString& error) { ADD_FAILURE() << error.toStdString(); });
}

ShellTestWorld::ShellTestWorld() = default;

void ShellTestWorld::WriteSetting(const char* name, int32_t value) const {
    platform::SettingsStore store(SettingsFile());
    store.EnsureExists();
    store.WriteNumber(name, value);
}

void ShellTestWorld::WriteSetting(const char* name, const std::string& value) const {
    platform::SettingsStore store(SettingsFile());
    store.EnsureExists();
    store.WriteText(name, value);
}

App& ShellTestWorld::Start() {
    // The bundle is moved out here, so a world can be started once.
    app_ = StartUp({SettingsFile(), ExecutableFolder()}, std::move(twins_.bundle));
    return *app_;
}

}  // namespace velmora::test

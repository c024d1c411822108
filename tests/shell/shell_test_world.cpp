#include "shell_test_world.h"

namespace velmora::test {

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
    app_ = StartUp({SettingsFile(), ExecutableFolder()});
    return *app_;
}

}  // namespace velmora::test

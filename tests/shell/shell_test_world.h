#pragma once
// A started program for one test: its own settings file and executable folder in temporary
// directories, so every test begins from a first start unless it writes settings beforehand.
#include "shell/app.h"

#include <QTemporaryDir>

#include <memory>

namespace velmora::test {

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

private:
    QTemporaryDir settings_;
    QTemporaryDir executable_;
    std::unique_ptr<App> app_;
};

}  // namespace velmora::test

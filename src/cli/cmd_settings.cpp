// velmora-cli settings: every setting as the program would use it, defaults and clamps
// applied, one Name=value a line, then the install directory (where the user's data goes) and
// the shared directory (where the read-only data is). Reads only: a missing settings
// file stays missing. A settings file the program would not read fails with the reason.
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "platform/settings.h"

namespace velmora::cli {

namespace {

namespace setting = platform::setting;

// Print calibration that leaves the print unchanged; used for a value that was never stored.
constexpr int32_t kNeutralOffset = 0;
constexpr int32_t kNeutralPercent = 100;

QString Line(const char* name, const QString& value) {
    return QString("%1=%2\n").arg(QString::fromLatin1(name), value);
}

QString NumberLine(const char* name, int32_t value) {
    return Line(name, QString::number(value));
}

QString TextLine(const platform::SettingsStore& store, const char* name) {
    const std::optional<std::string> text = store.ReadText(name);
    return Line(name, text ? QString::fromStdString(*text) : QString());
}

}  // namespace

int RunSettings(const QStringList& args) {
    if (!args.isEmpty()) return UsageOf("settings");
    const platform::SettingsStore store(platform::SettingsStore::DefaultPath());
    if (!store.Refusal().isEmpty()) {
        return Fail("cannot read the settings file " + store.FilePath() + ": " + store.Refusal());
    }
    const platform::StartupSettings startup = platform::ReadStartupSettings(store);
    auto number = [&store](const char* name, int32_t fallback) {
        return store.ReadNumber(name).value_or(fallback);
    };

    QString out;
    out += NumberLine(setting::kFullScreen, startup.fullScreen);
    out += NumberLine(setting::kCompValue, startup.compValue);
    out += NumberLine(setting::kGrowStep, startup.growStep);
    out += NumberLine(setting::kRotStep, startup.rotStep);
    out += TextLine(store, setting::kInstallPath);
    out += NumberLine(setting::kCurrentFrame, startup.currentFrame);
    // Without a stored counter, choosing a frame counts on from the current project number.
    out += NumberLine(setting::kFrameCount, number(setting::kFrameCount, startup.currentFrame));
    out += TextLine(store, setting::kPhotoPath);
    out += NumberLine(setting::kHorzOff, number(setting::kHorzOff, kNeutralOffset));
    out += NumberLine(setting::kVertOff, number(setting::kVertOff, kNeutralOffset));
    out += NumberLine(setting::kHorzPct, number(setting::kHorzPct, kNeutralPercent));
    out += NumberLine(setting::kVertPct, number(setting::kVertPct, kNeutralPercent));
    out += TextLine(store, setting::kWebSite);
    out += TextLine(store, setting::kWallpaperPath);
    out += NumberLine(setting::kOutputResolution, startup.outputResolution);
    const platform::InstallDirectory directory = ResolveInstallDirectory();
    out += Line("InstallDirectory", directory.path);
    out += Line("SharedDirectory", directory.sharedPath);
    Print(out);
    return kExitOk;
}

}  // namespace velmora::cli

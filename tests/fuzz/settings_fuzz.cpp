// Reads arbitrary bytes as the settings file. Besides crashes and sanitizer findings, it checks
// the store's promises: texts of at most 259 bytes and the start-up clamps.
#include "platform/settings.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// The program and velmora-cli read their settings with a QGuiApplication running, and a value
// stored as a serialized variant may be a picture type that needs one; so the target has one.
void StartGuiApplicationOnce() {
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication app(argc, argv);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace setting = velmora::platform::setting;
    StartGuiApplicationOnce();
    static QTemporaryDir dir;
    static int count = 0;
    // A new file each time: the settings cache goes by file size and time.
    const QString path = dir.filePath(QString("settings%1.ini").arg(count++));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const velmora::platform::SettingsStore store(path);
    const velmora::platform::StartupSettings startup = ReadStartupSettings(store);
    if (startup.compValue < 30 || startup.growStep < 1 || startup.rotStep < 1) std::abort();
    for (const char* name : {setting::kInstallPath, setting::kPhotoPath, setting::kWebSite,
                             setting::kWallpaperPath, setting::kFrameCount, setting::kHorzPct}) {
        const auto text = store.ReadText(name);
        if (text && text->size() > velmora::platform::kMaxSettingText) std::abort();
        store.ReadNumber(name);
    }
    QFile::remove(path);
    return 0;
}

// Reads arbitrary bytes as the settings file. Besides crashes and sanitizer findings, it checks
// the store's promises: texts of at most 259 bytes and the start-up clamps; and the editor's:
// a value set in the bytes reads back, and every other value reads as before.
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/ini_file.h"
#include "platform/settings.h"

namespace {

namespace setting = velmora::platform::setting;

constexpr const char* kNames[] = {setting::kInstallPath,   setting::kPhotoPath,  setting::kWebSite,
                                  setting::kWallpaperPath, setting::kFrameCount, setting::kHorzPct,
                                  setting::kCompValue};

void CheckStore(const QByteArray& bytes) {
    static QTemporaryDir dir;
    static int count = 0;
    // A new file each time: the settings cache goes by the file and its size and time.
    const QString path = dir.filePath(QString("settings%1.ini").arg(count++));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(bytes);
    }
    const velmora::platform::SettingsStore store(path);
    const velmora::platform::StartupSettings startup = ReadStartupSettings(store);
    if (startup.compValue < 30 || startup.growStep < 1 || startup.rotStep < 1) std::abort();
    for (const char* name : kNames) {
        const auto text = store.ReadText(name);
        if (text && text->size() > velmora::platform::kMaxSettingText) std::abort();
        store.ReadNumber(name);
    }
    QFile::remove(path);
}

void CheckEdit(const QByteArray& bytes) {
    const velmora::platform::IniTexts before(bytes);
    const QString text = QStringLiteral(" 60, \"x\";\\");
    const std::optional<QByteArray> edited =
        velmora::platform::WithIniText(bytes, setting::kCompValue, text);
    if (!edited) return;
    const velmora::platform::IniTexts after(*edited);
    if (after.Text(setting::kCompValue) != text) std::abort();
    for (const char* name : kNames) {
        if (std::strcmp(name, setting::kCompValue) != 0 && after.Text(name) != before.Text(name))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckStore(bytes);
    CheckEdit(bytes);
    return 0;
}

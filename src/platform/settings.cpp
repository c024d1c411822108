#include "platform/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <utility>

#include "platform/regular_file.h"

namespace velmora::platform {
namespace {

// Cuts a text to at most kMaxSettingText bytes (and at its first NUL), never inside a UTF-8
// sequence, so a cut path stays valid text.
std::string CutText(std::string text) {
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    if (text.size() <= kMaxSettingText) return text;
    size_t end = kMaxSettingText;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// QSettings opens its files with an ordinary blocking open, so a named pipe or a device at such
// a path would stop the program; it is refused before QSettings touches it.
bool IsRegularFile(const QString& filePath) {
    return OpenRegularFile(filePath) != nullptr;
}
bool IsMissingOrRegularFile(const QString& filePath) {
    return !QFileInfo::exists(filePath) || IsRegularFile(filePath);
}

// The stored value as a plain string, or none when it is missing, the file is not a regular
// file, or the value is of another kind (a list from unquoted commas, a serialized variant).
std::optional<QString> ReadRaw(const QString& filePath, const char* name) {
    if (!IsRegularFile(filePath)) return std::nullopt;
    QSettings settings(filePath, QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromLatin1(name));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

// QSettings writes through QSaveFile (a file beside the target, flushed to disk, then renamed
// over it) and merges with what other writers put in the file meanwhile, so a crash leaves
// the old file or the new one. Merging reads the file first, and a writer takes a lock file
// beside it, reading one it finds there: anything but a regular file at either path is refused.
bool WriteRaw(const QString& filePath, const char* name, const QVariant& value) {
    if (!IsMissingOrRegularFile(filePath) || !IsMissingOrRegularFile(filePath + ".lock")) {
        return false;
    }
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) return false;
    QSettings settings(filePath, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    settings.setValue(QString::fromLatin1(name), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

SettingsStore::SettingsStore(QString filePath)
    : filePath_(std::move(filePath)), existedAtStart_(QFileInfo::exists(filePath_)) {}

QString SettingsStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/velmora/settings.ini";
}

std::optional<int32_t> SettingsStore::ReadNumber(const char* name) const {
    const std::optional<QString> raw = ReadRaw(filePath_, name);
    if (!raw) return std::nullopt;
    bool ok = false;
    const int value = raw->trimmed().toInt(&ok, 10);  // rejects text and out-of-range numbers
    if (!ok) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> SettingsStore::ReadText(const char* name) const {
    const std::optional<QString> raw = ReadRaw(filePath_, name);
    if (!raw) return std::nullopt;
    return CutText(raw->toStdString());
}

bool SettingsStore::EnsureExists() {
    if (QFileInfo::exists(filePath_)) return true;
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return false;
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write("[General]\n");
    return file.commit();
}

bool SettingsStore::WriteNumber(const char* name, int32_t value) {
    return WriteRaw(filePath_, name, QString::number(value));
}

bool SettingsStore::WriteText(const char* name, const std::string& value) {
    return WriteRaw(filePath_, name, QString::fromStdString(CutText(value)));
}

StartupSettings ReadStartupSettings(const SettingsStore& store) {
    StartupSettings result;
    result.fullScreen = store.ReadNumber(setting::kFullScreen).value_or(0);
    result.compValue = std::max(store.ReadNumber(setting::kCompValue).value_or(0), 30);
    const int32_t growStep = store.ReadNumber(setting::kGrowStep).value_or(3);
    result.growStep = growStep < 1 ? 3 : growStep;
    const int32_t rotStep = store.ReadNumber(setting::kRotStep).value_or(3);
    result.rotStep = rotStep < 1 ? 3 : rotStep;
    result.currentFrame = store.ReadNumber(setting::kCurrentFrame).value_or(0);
    const int32_t resolution = store.ReadNumber(setting::kOutputResolution).value_or(0);
    result.outputResolution =
        resolution == kScreenResolution ? kScreenResolution : kPrintResolution;
    return result;
}

}  // namespace velmora::platform

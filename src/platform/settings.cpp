#include "platform/settings.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/log_categories.h"
#include "platform/output_result.h"
#include "platform/regular_file.h"
#include "platform/safe_save.h"

namespace velmora::platform {
namespace {

// How long a write waits for another writer of the file to finish.
constexpr int kLockWaitMilliseconds = 5000;

// Cuts a text to at most kMaxSettingText bytes (and at its first NUL), never inside a UTF-8
// sequence, so a cut path stays valid text.
std::string CutText(std::string text) {
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    if (text.size() <= kMaxSettingText) return text;
    // text[end] is the first byte to go. With a three-byte character at bytes 257 to 259, end
    // steps from 259 to 257 and the whole character is dropped.
    size_t end = kMaxSettingText;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// Why the settings file is not read at all, or empty when it is read or nothing is there.
QString WhyNotRead(const QString& filePath) {
    const QByteArray name = QFile::encodeName(filePath);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return "it cannot be looked at: " + QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) return "it is a directory";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    if (status.st_size > kMaxSettingsFileBytes) {
        return QString("it is larger than %1 bytes").arg(kMaxSettingsFileBytes);
    }
    if (!OpenRegularFile(filePath)) {
        const int error = ::access(name.constData(), R_OK) != 0 ? errno : EIO;
        return "it cannot be read: " + QString::fromLocal8Bit(std::strerror(error));
    }
    return {};
}

// A regular file that exists but cannot be opened for reading gives false too, so WriteRaw refuses
// it.
bool IsMissingOrRegularFile(const QString& filePath) {
    return !QFileInfo::exists(filePath) || OpenRegularFile(filePath) != nullptr;
}

// The size only picks the message: a file that outgrew the limit after its size was taken is
// reported as unreadable.
QString TooLargeOrUnreadable(const QString& filePath, int64_t size) {
    return size > kMaxSettingsFileBytes
               ? QString("the settings file %1 is larger than %2 bytes")
                     .arg(filePath)
                     .arg(kMaxSettingsFileBytes)
               : QString("the settings file %1 cannot be read").arg(filePath);
}

}  // namespace

SettingsStore::SettingsStore(QString filePath)
    : filePath_(std::move(filePath)),
      existedAtStart_(QFileInfo::exists(filePath_)),
      refusal_(WhyNotRead(filePath_)) {}

QString SettingsStore::RefusalNotice() const {
    if (refusal_.isEmpty()) return {};
    return QString(
               "the settings file %1 is not read (%2): every setting keeps its default and "
               "nothing is stored in it during this run")
        .arg(filePath_, refusal_);
}

QString SettingsStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/velmora/settings.ini";
}

std::optional<int32_t> SettingsStore::ReadNumber(const char* name) const {
    const std::optional<QString> raw = ReadRaw(name);
    if (!raw) return std::nullopt;
    bool ok = false;
    const int value = raw->trimmed().toInt(&ok, 10);  // rejects text and out-of-range numbers
    if (!ok) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> SettingsStore::ReadText(const char* name) const {
    const std::optional<QString> raw = ReadRaw(name);
    if (!raw) return std::nullopt;
    return CutText(raw->toStdString());
}

std::optional<std::string> SettingsStore::ReadPath(const char* name) const {
    const std::optional<QString> raw = ReadRaw(name);
    if (!raw) return std::nullopt;
    std::string path = raw->toStdString();
    // The length is tested after this cut, so 300 bytes with a NUL at index 100 still give a path
    // of 100 bytes.
    const size_t nul = path.find('\0');
    if (nul != std::string::npos) path.resize(nul);
    if (path.size() > kMaxSettingText) return std::nullopt;
    return path;
}

bool SettingsStore::EnsureExists() {
    if (!refusal_.isEmpty()) return false;
    if (QFileInfo::exists(filePath_)) return true;
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return false;
    return SaveBytesSafely(filePath_, "[General]\n").ok;
}

bool SettingsStore::WriteNumber(const char* name, int32_t value) {
    return WriteRaw(name, QString::number(value));
}

bool SettingsStore::WriteText(const char* name, const std::string& value) {
    return WriteRaw(name, QString::fromStdString(CutText(value)));
}

const IniTexts* SettingsStore::Texts() const {
    if (!refusal_.isEmpty()) return nullptr;
    const std::unique_ptr<QFile> file = OpenRegularFile(filePath_);
    struct stat status {};
    if (!file || ::fstat(file->handle(), &status) != 0) {
        snapshot_.reset();
        return nullptr;
    }
    const FileStamp stamp{static_cast<int64_t>(status.st_dev), static_cast<int64_t>(status.st_ino),
                          status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    if (snapshot_ && snapshot_->stamp == stamp) return &snapshot_->texts;
    const std::optional<QByteArray> bytes = ReadOpenedFile(*file, kMaxSettingsFileBytes);
    if (!bytes) {
        qCWarning(lcSettings).noquote()
            << TooLargeOrUnreadable(filePath_, stamp.size) + ": every setting keeps its default";
    }
    snapshot_ = Snapshot{stamp, bytes ? IniTexts(*bytes) : IniTexts()};
    return &snapshot_->texts;
}

std::optional<QString> SettingsStore::ReadRaw(const char* name) const {
    const IniTexts* texts = Texts();
    if (!texts) return std::nullopt;
    return texts->Text(QString::fromLatin1(name));
}

// The file is read and written again under a lock file beside it, so values another writer
// stored meanwhile stay. Anything but a regular file at either path is refused, as is a file
// that cannot be read whole: writing it anew would lose its other values. So is the file
// refused when the store was made, whatever it holds now.
bool SettingsStore::WriteRaw(const char* name, const QString& text) {
    if (!refusal_.isEmpty()) {
        qCWarning(lcSettings).noquote()
            << QString("%1 is not stored: the settings file %2 is not read (%3)")
                   .arg(name, filePath_, refusal_);
        return false;
    }
    const QString lockPath = filePath_ + ".lock";
    if (!IsMissingOrRegularFile(filePath_) || !IsMissingOrRegularFile(lockPath)) return false;
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) return false;
    QLockFile lock(lockPath);
    if (!lock.tryLock(kLockWaitMilliseconds)) return false;
    snapshot_.reset();
    std::optional<QByteArray> current = QByteArray();
    if (QFileInfo::exists(filePath_)) {
        current = ReadRegularFile(filePath_, kMaxSettingsFileBytes);
        if (!current) {
            qCWarning(lcSettings).noquote()
                << TooLargeOrUnreadable(filePath_, QFileInfo(filePath_).size()) + ": " + name +
                       " is not stored";
            return false;
        }
    }
    const std::optional<QByteArray> updated =
        WithIniText(*current, QString::fromLatin1(name), text);
    if (!updated || updated->size() > kMaxSettingsFileBytes) {
        qCWarning(lcSettings).noquote()
            << QString("%1 cannot be stored in the settings file %2").arg(name, filePath_);
        return false;
    }
    // A link the user made to a file of their own is kept and its file written.
    return Logged(lcSettings(), SaveBytesSafely(FollowLinkToOwnFile(filePath_), *updated)).ok;
}

StartupSettings ReadStartupSettings(const SettingsStore& store) {
    StartupSettings result;
    result.fullScreen = store.ReadNumber(setting::kFullScreen).value_or(0);
    // An absent value becomes 0 and is then raised like any other low one: 29 gives 30, 500 stays
    // 500.
    result.compValue = std::max(store.ReadNumber(setting::kCompValue).value_or(0), 30);
    const int32_t growStep = store.ReadNumber(setting::kGrowStep).value_or(3);
    result.growStep = growStep < 1 ? 3 : growStep;
    const int32_t rotStep = store.ReadNumber(setting::kRotStep).value_or(3);
    result.rotStep = rotStep < 1 ? 3 : rotStep;
    result.currentFrame = store.ReadNumber(setting::kCurrentFrame).value_or(0);
    // An absent value becomes 0, which is not 100 and so selects 300, as 99 or 101 would.
    const int32_t resolution = store.ReadNumber(setting::kOutputResolution).value_or(0);
    result.outputResolution =
        resolution == kScreenResolution ? kScreenResolution : kPrintResolution;
    return result;
}

}  // namespace velmora::platform

#pragma once
// The settings store: one INI file, $XDG_CONFIG_HOME/velmora/settings.ini, value names as
// top-level keys ([General], as Qt's settings class writes them; ini_file.h). Numbers are
// 32-bit signed integers, texts at most 259 bytes. A value that is missing, unreadable or of
// the wrong type reads as absent, and the caller keeps its default. A file the store will not
// read when it is made (something other than a regular file, such as a folder or a named
// pipe, a file larger than 64 KiB, or one it may not read) is refused for the store's life:
// every value reads as absent and nothing is written over it, so the user's file stays as it
// is; Refusal() says why, for start-up to tell the user. A file that grows past the bound
// later reads as absent too (logged) and is not written.
// Every write keeps the file's other keys, sections and comments, and reaches disk atomically
// (write aside, then rename) before the call returns. A symbolic link at the path that the
// user made to a regular file of their own (a dotfiles folder) is followed: the file it leads
// to is replaced, in its own folder, and the link stays. Any other link is replaced itself,
// its target never written (safe_save.h).
// Each read looks at the file again; a change made by another program is seen once the file's
// size or modification time differs, or it was replaced. What was read is kept in the store,
// so one store is used by one thread at a time.
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ini_file.h"

namespace velmora::platform {

// Value names.
namespace setting {
inline constexpr const char* kFullScreen = "FullScreen";
inline constexpr const char* kCompValue = "CompValue";
inline constexpr const char* kGrowStep = "GrowStep";
inline constexpr const char* kRotStep = "RotStep";
inline constexpr const char* kInstallPath = "InstallPath";
inline constexpr const char* kCurrentFrame = "CurrentFrame";
inline constexpr const char* kFrameCount = "FrameCount";
inline constexpr const char* kPhotoPath = "PhotoPath";
inline constexpr const char* kHorzOff = "HORZ_OFF";
inline constexpr const char* kVertOff = "VERT_OFF";
inline constexpr const char* kHorzPct = "HORZ_PCT";
inline constexpr const char* kVertPct = "VERT_PCT";
inline constexpr const char* kWebSite = "WebSite";
inline constexpr const char* kWallpaperPath = "WallpaperPath";
inline constexpr const char* kOutputResolution = "OutputResolution";
}  // namespace setting

// The two picture sizes of Save as JPG, in pixels per inch of the print format: the screen
// size and the print size.
inline constexpr int32_t kScreenResolution = 100;
inline constexpr int32_t kPrintResolution = 300;

inline constexpr size_t kMaxSettingText = 259;
// A settings file holds a few short values; a bigger one is not read.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

class SettingsStore {
public:
    // The store at the given INI file path. Notes whether the file existed at this moment:
    // "the key existed before this start".
    explicit SettingsStore(QString filePath);
    // $XDG_CONFIG_HOME/velmora/settings.ini (through QStandardPaths).
    static QString DefaultPath();

    const QString& FilePath() const { return filePath_; }
    bool ExistedAtStart() const { return existedAtStart_; }
    // Why the file was refused when the store was made ("it is larger than 65536 bytes"), or
    // empty when it is read (a missing file is read: it is a first start).
    const QString& Refusal() const { return refusal_; }
    // The refusal in one line for the user, in lower case like the program's other messages:
    // the file, the reason and what follows. Empty when the file is read.
    QString RefusalNotice() const;

    std::optional<int32_t> ReadNumber(const char* name) const;
    // Texts end at a NUL and are cut to at most 259 bytes, never inside a UTF-8 character.
    std::optional<std::string> ReadText(const char* name) const;
    // A path as stored, whole (ending at a NUL): none when missing or longer than 259 bytes,
    // since a path cut short would name another file.
    std::optional<std::string> ReadPath(const char* name) const;

    // Create the file (and its folder) when missing; the first start does this.
    bool EnsureExists();
    bool WriteNumber(const char* name, int32_t value);
    bool WriteText(const char* name, const std::string& value);

private:
    // What tells one state of the file from another.
    struct FileStamp {
        int64_t device = 0;
        int64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedSeconds = 0;
        int64_t modifiedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // The file's texts as last read, kept while its stamp stays.
    struct Snapshot {
        FileStamp stamp;
        IniTexts texts;
    };

    // The file's texts, or null when it is missing or no regular file one can open.
    const IniTexts* Texts() const;
    std::optional<QString> ReadRaw(const char* name) const;
    bool WriteRaw(const char* name, const QString& text);

    QString filePath_;
    bool existedAtStart_ = false;
    QString refusal_;
    mutable std::optional<Snapshot> snapshot_;
};

// The values read once at start-up, with their clamps applied.
struct StartupSettings {
    int32_t fullScreen = 0;  // nonzero: full screen
    int32_t compValue = 30;  // below 30 reads 30; no upper clamp
    int32_t growStep = 3;    // below 1 reads 3
    int32_t rotStep = 3;     // below 1 reads 3
    int32_t currentFrame = 0;
    int32_t outputResolution = kPrintResolution;  // 100 or 300; any other value reads 300
};
StartupSettings ReadStartupSettings(const SettingsStore& store);

}  // namespace velmora::platform

#pragma once
// GSettings as desktops keep it, in a keyfile below a configuration folder of the test's own
// (GSETTINGS_BACKEND=keyfile, XDG_CONFIG_HOME), so the person's desktop is never touched. The
// environment is restored when it goes.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::test {

class KeyfileGSettings {
public:
    KeyfileGSettings();
    ~KeyfileGSettings();
    KeyfileGSettings(const KeyfileGSettings&) = delete;
    KeyfileGSettings& operator=(const KeyfileGSettings&) = delete;

    // False when gsettings is not installed.
    static bool Available();
    // `gsettings get SCHEMA KEY` as it prints the value ("'file:///a.bmp'").
    static QString Get(const QString& schema, const QString& key);

    QString KeyfilePath() const { return config_.filePath("glib-2.0/settings/keyfile"); }
    QString Folder() const { return config_.path(); }

private:
    void Replace(const char* name, const QByteArray& value);

    QTemporaryDir config_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace velmora::test

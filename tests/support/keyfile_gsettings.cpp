/*
 * Redirects GSettings by changing environment variables, which the gsettings processes started
 * here inherit, and puts the old values back on destruction.
 */
#include "support/keyfile_gsettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace velmora::test {

KeyfileGSettings::KeyfileGSettings() {
    Replace("XDG_CONFIG_HOME", config_.path().toUtf8());
    Replace("GSETTINGS_BACKEND", "keyfile");
}

KeyfileGSettings::~KeyfileGSettings() {
    for (const auto& [name, value] : saved_) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
}

bool KeyfileGSettings::Available() {
    return !QStandardPaths::findExecutable("gsettings").isEmpty();
}

QString KeyfileGSettings::Get(const QString& schema, const QString& key) {
    QProcess gsettings;
    gsettings.start("gsettings", {"get", schema, key});
    gsettings.waitForFinished();
    return QString::fromUtf8(gsettings.readAllStandardOutput()).trimmed();
}

// The old value is saved before it is overwritten. A variable that was not set is kept as nullopt,
// so the destructor removes it instead of leaving it empty.
void KeyfileGSettings::Replace(const char* name, const QByteArray& value) {
    saved_.push_back(
        {name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    qputenv(name, value);
}

}  // namespace velmora::test

#include "cli/cli.h"

#include <QCoreApplication>

#include <optional>
#include <string>

#include "platform/settings.h"

namespace velmora::cli {

int Fail(const QString& reason) {
    std::fprintf(stderr, "velmora-cli: %s\n", qPrintable(reason));
    return kExitFailure;
}

int Usage(const QString& usage) {
    std::fprintf(stderr, "usage: velmora-cli %s\n", qPrintable(usage));
    return kExitUsage;
}

void Print(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
}

QString ResolveInstallDirectory() {
    const platform::SettingsStore store(platform::SettingsStore::DefaultPath());
    if (store.ExistedAtStart()) {
        const std::optional<std::string> installPath =
            store.ReadText(platform::setting::kInstallPath);
        if (installPath && !installPath->empty()) {
            QString path = QString::fromStdString(*installPath);
            if (!path.endsWith('/')) path += '/';
            return path;
        }
    }
    return QCoreApplication::applicationDirPath() + "/";
}

}  // namespace velmora::cli

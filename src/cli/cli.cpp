/*
 * Gives the commands their common messages, exit codes and install directory. Remarks, failures
 * and usage go to stderr and results to stdout, so a pipe receives only data. Fail and Usage also
 * return the exit status, which lets a command report and leave in one statement.
 */
#include "cli/cli.h"

#include <QCoreApplication>

#include <utility>

#include "platform/file_names.h"
#include "platform/install_directory.h"
#include "platform/settings.h"
#include "platform/shared_links.h"

namespace velmora::cli {

void Note(const QString& text) {
    std::fprintf(stderr, "velmora-cli: %s\n", qPrintable(platform::EscapeControlCharacters(text)));
}

int Fail(const QString& reason) {
    Note(reason);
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

platform::InstallDirectory ResolveInstallDirectory() {
    const platform::SettingsStore store(platform::SettingsStore::DefaultPath());
    // Said once a run: the install directory then falls back to the program's folder.
    static bool refusalSaid = false;
    // std::exchange sets the flag and yields its old value, so only the first refusal is
    // announced. With no refusal, && leaves the flag alone.
    if (!store.Refusal().isEmpty() && !std::exchange(refusalSaid, true)) {
        Note(store.RefusalNotice());
    }
    return platform::ReadInstallDirectory(store, QCoreApplication::applicationDirPath());
}

QString PrepareInstallDirectory() {
    const platform::InstallDirectory directory = ResolveInstallDirectory();
    QString error;
    // A failed link is reported but not fatal: the path is returned all the same.
    if (!platform::LinkSharedData(directory.sharedPath, directory.path, &error))
        std::fprintf(stderr, "velmora-cli: %s\n", qPrintable(error));
    return directory.path;
}

}  // namespace velmora::cli

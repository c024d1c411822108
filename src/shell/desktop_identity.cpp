/*
 * Gives the running application its name, launcher entry and icon. The icon is gathered from the
 * built-in theme folder, one picture per size folder.
 */
#include "shell/desktop_identity.h"

#include <QApplication>
#include <QDir>

namespace velmora {

namespace {

// Where the build put the icon theme's files (src/shell/CMakeLists.txt): hicolor/NxN/apps/.
constexpr const char* kIconThemeFolder = ":/icons/hicolor";

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    const QDir theme(kIconThemeFolder);
    // A folder named 48x48, for example, adds 48x48/apps/ plus the desktop file name and .png, so
    // a new size needs no change here.
    for (const QString& size : theme.entryList(QDir::Dirs)) {
        icon.addFile(theme.filePath(size + "/apps/" + kDesktopFileName + ".png"));
    }
    return icon;
}

void SetDesktopIdentity() {
    QApplication::setApplicationName(kProgramName);
    QApplication::setDesktopFileName(kDesktopFileName);
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace velmora

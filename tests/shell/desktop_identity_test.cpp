// The program's desktop identity: the names the launcher entry expects of it, and a window icon
// that is the icon theme's own picture in every size the build drew.
#include "shell/desktop_identity.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <map>

namespace velmora {
namespace {

// The value of KEY= in the launcher entry.
QString LauncherValue(const QString& key) {
    QFile file(VELMORA_DESKTOP_FILE);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith(key + "=")) return line.mid(key.size() + 1);
    }
    return {};
}

// The icon theme's files the build drew, by size.
std::map<int, QString> IconThemeFiles() {
    std::map<int, QString> files;
    const QDir theme(QString(VELMORA_ICON_DIR) + "/hicolor");
    for (const QString& folder : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = theme.filePath(folder + "/apps/" + kDesktopFileName + ".png");
        if (QFileInfo::exists(file)) files[folder.section('x', 0, 0).toInt()] = file;
    }
    return files;
}

TEST(DesktopIdentity, NamesAreTheOnesTheLauncherEntryGives) {
    EXPECT_EQ(QFileInfo(VELMORA_DESKTOP_FILE).fileName(), QString(kDesktopFileName) + ".desktop");
    // On X11 the window class is the application name.
    EXPECT_EQ(LauncherValue("StartupWMClass"), kProgramName);
    EXPECT_EQ(LauncherValue("Icon"), kDesktopFileName);
}

TEST(DesktopIdentity, TheIconIsTheIconThemesPictureInEverySize) {
    const std::map<int, QString> files = IconThemeFiles();
    ASSERT_GE(files.size(), 2u) << "no icon theme in " << VELMORA_ICON_DIR;
    const QIcon icon = ProgramIcon();
    QList<QSize> expected;
    for (const auto& [size, file] : files) expected << QSize(size, size);
    QList<QSize> available = icon.availableSizes();
    std::sort(available.begin(), available.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    EXPECT_EQ(available, expected);
    for (const auto& [size, file] : files) {
        SCOPED_TRACE(size);
        const QImage shown =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, QImage(file).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(DesktopIdentity, SetsTheNamesAndTheIconOfEveryWindow) {
    const QString name = QApplication::applicationName();
    const QString desktopFile = QApplication::desktopFileName();
    const QIcon windowIcon = QApplication::windowIcon();

    SetDesktopIdentity();
    EXPECT_EQ(QApplication::applicationName(), kProgramName);
    EXPECT_EQ(QApplication::desktopFileName(), kDesktopFileName);
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), IconThemeFiles().size());

    QApplication::setApplicationName(name);
    QApplication::setDesktopFileName(desktopFile);
    QApplication::setWindowIcon(windowIcon);
}

}  // namespace
}  // namespace velmora

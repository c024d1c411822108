#include "platform/desktop_wallpaper.h"

#include <QFileInfo>
#include <QUrl>

namespace velmora::platform {

namespace {

// A string in GSettings' value syntax: quoted, so that no picture name is ever read as another
// kind of value.
QString GVariantString(const QString& text) {
    QString quoted = text;
    quoted.replace('\\', "\\\\").replace('\'', "\\'");
    return "'" + quoted + "'";
}

// A string literal for the Plasma script.
QString ScriptString(const QString& text) {
    QString quoted = text;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "\"" + quoted + "\"";
}

}  // namespace

WallpaperDesktop WallpaperDesktopOf(const QString& currentDesktop) {
    for (const QString& entry : currentDesktop.split(':', Qt::SkipEmptyParts)) {
        const QString name = entry.trimmed().toLower();
        if (name == "gnome" || name == "gnome-classic" || name == "gnome-flashback" ||
            name == "ubuntu" || name == "unity" || name == "budgie" || name == "pantheon") {
            return WallpaperDesktop::Gnome;
        }
        if (name == "x-cinnamon" || name == "cinnamon") return WallpaperDesktop::Cinnamon;
        if (name == "mate") return WallpaperDesktop::Mate;
        if (name == "kde") return WallpaperDesktop::Plasma;
        if (name == "xfce") return WallpaperDesktop::Xfce;
    }
    return WallpaperDesktop::None;
}

QString PlasmaWallpaperScript(const QString& fileUrl) {
    return QString(
               "var all = desktops();\n"
               "for (var i = 0; i < all.length; i++) {\n"
               "    var d = all[i];\n"
               "    d.wallpaperPlugin = \"org.kde.image\";\n"
               "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
               "    d.writeConfig(\"Image\", %1);\n"
               "}\n")
        .arg(ScriptString(fileUrl));
}

DesktopWallpaper::DesktopWallpaper(CommandRunner& runner)
    : DesktopWallpaper(runner, qEnvironmentVariable("XDG_CURRENT_DESKTOP")) {}

bool DesktopWallpaper::Set(const QString& picturePath) {
    const QString path = QFileInfo(picturePath).absoluteFilePath();
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    switch (desktop_) {
        case WallpaperDesktop::Gnome:
            return SetWithGSettings("org.gnome.desktop.background",
                                    {"picture-uri", "picture-uri-dark"}, url);
        case WallpaperDesktop::Cinnamon:
            return SetWithGSettings("org.cinnamon.desktop.background", {"picture-uri"}, url);
        case WallpaperDesktop::Mate:
            return SetWithGSettings("org.mate.background", {"picture-filename"}, path);
        case WallpaperDesktop::Plasma:
            return SetOnPlasma(url);
        case WallpaperDesktop::Xfce:
            return SetOnXfce(path);
        case WallpaperDesktop::None:
            return false;
    }
    return false;
}

// Sets each key in turn; true when the first one (the picture every version has) was taken.
// Later keys may be missing from older schemas (picture-uri-dark came with GNOME 42).
bool DesktopWallpaper::SetWithGSettings(const QString& schema, const QStringList& keys,
                                        const QString& value) {
    bool first = true;
    bool taken = false;
    for (const QString& key : keys) {
        const bool set =
            runner_.Run("gsettings", {"set", schema, key, GVariantString(value)}).Succeeded();
        if (first) taken = set;
        first = false;
    }
    return taken;
}

bool DesktopWallpaper::SetOnPlasma(const QString& fileUrl) {
    return runner_
        .Run("dbus-send",
             {"--session", "--print-reply", "--dest=org.kde.plasmashell", "/PlasmaShell",
              "org.kde.PlasmaShell.evaluateScript", "string:" + PlasmaWallpaperScript(fileUrl)})
        .Succeeded();
}

// Every monitor and workspace has its own last-image property under /backdrop; each one the
// desktop lists is set.
bool DesktopWallpaper::SetOnXfce(const QString& picturePath) {
    const CommandResult listed = runner_.Run("xfconf-query", {"-c", "xfce4-desktop", "-l"});
    if (!listed.Succeeded()) return false;
    bool any = false;
    bool all = true;
    for (const QByteArray& line : listed.out.split('\n')) {
        const QString property = QString::fromUtf8(line.trimmed());
        if (!property.startsWith("/backdrop/") || !property.endsWith("/last-image")) continue;
        any = true;
        all =
            runner_.Run("xfconf-query", {"-c", "xfce4-desktop", "-p", property, "-s", picturePath})
                .Succeeded() &&
            all;
    }
    return any && all;
}

}  // namespace velmora::platform

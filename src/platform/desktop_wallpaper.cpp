/*
 * Shows a picture as wallpaper by running the command-line tool that fits the session's desktop.
 * Set makes an absolute path and a file URL, and hands the helper for desktop_ the one its setting
 * takes. Each helper returns an empty string when the picture was taken and the reason otherwise,
 * and Set builds its result from that text. Values are quoted for the GSettings or script parser
 * that reads them at the far end.
 */
#include "platform/desktop_wallpaper.h"

#include <QFileInfo>
#include <QUrl>

namespace velmora::platform {

namespace {

// A string in GSettings' value syntax: quoted, so that no picture name is ever read as another
// kind of value.
QString GVariantString(const QString& text) {
    QString quoted = text;
    // Backslashes are doubled first; the other way round, those added before the quotes would be
    // doubled too. The text it's becomes 'it\'s'.
    quoted.replace('\\', "\\\\").replace('\'', "\\'");
    return "'" + quoted + "'";
}

// A string literal for the Plasma script.
QString ScriptString(const QString& text) {
    QString quoted = text;
    // The same order as in GVariantString, for the same reason: a"b becomes "a\"b".
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return "\"" + quoted + "\"";
}

// Why a command did not succeed, naming it: "gsettings set S K exited with code 1".
QString CommandFailure(const QString& command, const CommandResult& result) {
    // The exit code says something only when the command ran to its end.
    return result.finished ? QString("%1 exited with code %2").arg(command).arg(result.exitCode)
                           : command + " did not start or did not finish";
}

}  // namespace

WallpaperDesktop WallpaperDesktopOf(const QString& currentDesktop) {
    // Entries without a mechanism are passed over, so "other:KDE" gives Plasma. An empty list
    // gives None.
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
    // The config group is chosen before writeConfig, which writes into the current group. The
    // placeholder stands without quotes because ScriptString adds them.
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

OutputResult DesktopWallpaper::Set(const QString& picturePath) {
    // A relative path is resolved here, against this program's working directory, because the
    // desktop reads the picture from its own process.
    const QString path = QFileInfo(picturePath).absoluteFilePath();
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    QString refusal;
    switch (desktop_) {
        case WallpaperDesktop::Gnome:
            refusal = SetWithGSettings("org.gnome.desktop.background",
                                       {"picture-uri", "picture-uri-dark"}, url);
            break;
        case WallpaperDesktop::Cinnamon:
            refusal = SetWithGSettings("org.cinnamon.desktop.background", {"picture-uri"}, url);
            break;
        case WallpaperDesktop::Mate:
            // This key holds a plain file name, not a URL, so it gets the path.
            refusal = SetWithGSettings("org.mate.background", {"picture-filename"}, path);
            break;
        case WallpaperDesktop::Plasma:
            refusal = SetOnPlasma(url);
            break;
        case WallpaperDesktop::Xfce:
            refusal = SetOnXfce(path);
            break;
        case WallpaperDesktop::None:
            refusal = QString("no way to set it on this desktop (XDG_CURRENT_DESKTOP is \"%1\")")
                          .arg(currentDesktop_);
            break;
    }
    if (refusal.isEmpty()) return OutputResult::Made("the wallpaper", picturePath);
    OutputResult failed = OutputResult::Failed(
        "cannot set the wallpaper " + picturePath + ": " + refusal, picturePath);
    // Lets a caller tell a desktop without a mechanism from a command that failed.
    failed.unsupported = desktop_ == WallpaperDesktop::None;
    return failed;
}

// Sets each key in turn; taken when the first one (the picture every version has) was. Later
// keys may be missing from older schemas (picture-uri-dark came with GNOME 42).
QString DesktopWallpaper::SetWithGSettings(const QString& schema, const QStringList& keys,
                                           const QString& value) {
    QString refusal;
    bool first = true;
    for (const QString& key : keys) {
        const CommandResult set =
            runner_.Run("gsettings", {"set", schema, key, GVariantString(value)});
        // The later keys are still tried after the first has failed, but their outcome changes
        // nothing.
        if (first && !set.Succeeded()) {
            refusal = CommandFailure("gsettings set " + schema + " " + key, set);
        }
        first = false;
    }
    return refusal;
}

QString DesktopWallpaper::SetOnPlasma(const QString& fileUrl) {
    // With --print-reply the tool waits for the shell's answer, so an error reply shows in its
    // exit code; without it, success would mean only that the message was sent. The "string:"
    // prefix gives the argument's D-Bus type.
    const CommandResult sent =
        runner_.Run("dbus-send", {"--session", "--print-reply", "--dest=org.kde.plasmashell",
                                  "/PlasmaShell", "org.kde.PlasmaShell.evaluateScript",
                                  "string:" + PlasmaWallpaperScript(fileUrl)});
    return sent.Succeeded() ? QString() : CommandFailure("dbus-send to org.kde.plasmashell", sent);
}

// Every monitor and workspace has its own last-image property under /backdrop; each one the
// desktop lists is set, and taken when every one was.
QString DesktopWallpaper::SetOnXfce(const QString& picturePath) {
    const CommandResult listed = runner_.Run("xfconf-query", {"-c", "xfce4-desktop", "-l"});
    if (!listed.Succeeded()) return CommandFailure("xfconf-query -c xfce4-desktop -l", listed);
    bool any = false;
    QString refusal;
    for (const QByteArray& line : listed.out.split('\n')) {
        const QString property = QString::fromUtf8(line.trimmed());
        // Drops blank lines and other settings; /backdrop/screen0/monitor0/workspace0/last-image
        // is one that stays.
        if (!property.startsWith("/backdrop/") || !property.endsWith("/last-image")) continue;
        any = true;
        const CommandResult set =
            runner_.Run("xfconf-query", {"-c", "xfce4-desktop", "-p", property, "-s", picturePath});
        // Only the first failure is reported, but the loop goes on, so one property that fails
        // does not keep the picture from the others.
        if (!set.Succeeded() && refusal.isEmpty()) {
            refusal = CommandFailure("xfconf-query -p " + property, set);
        }
    }
    // Without this, a listing that has no such property would count as success with nothing set.
    if (!any) return "xfconf-query lists no /backdrop/.../last-image property";
    return refusal;
}

}  // namespace velmora::platform

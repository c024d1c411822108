#pragma once
// The desktop's wallpaper set through the running desktop's own mechanism, chosen from
// XDG_CURRENT_DESKTOP: GSettings for the GNOME family (light and dark pictures), Cinnamon and
// MATE; the shell's D-Bus scripting interface for KDE Plasma; xfconf for every monitor and
// workspace of XFCE. Each goes through a command runner, without a shell. Any other desktop
// gets nothing. The placement style (zoom, centre, tile) is left as the person has it.
#include <QString>

#include <utility>

#include "platform/command_runner.h"
#include "platform/wallpaper.h"

namespace velmora::platform {

enum class WallpaperDesktop { None, Gnome, Cinnamon, Mate, Plasma, Xfce };

// The first desktop of the colon-separated XDG_CURRENT_DESKTOP list that has a mechanism here
// ("ubuntu:GNOME", "X-Cinnamon", "KDE", ...), case aside; None when no entry has one.
WallpaperDesktop WallpaperDesktopOf(const QString& currentDesktop);

// The script that KDE Plasma's shell runs to show the picture at `fileUrl` on every desktop.
QString PlasmaWallpaperScript(const QString& fileUrl);

class DesktopWallpaper final : public Wallpaper {
public:
    // `currentDesktop` as XDG_CURRENT_DESKTOP gives it.
    DesktopWallpaper(CommandRunner& runner, QString currentDesktop)
        : runner_(runner),
          currentDesktop_(std::move(currentDesktop)),
          desktop_(WallpaperDesktopOf(currentDesktop_)) {}
    // The running session's desktop.
    explicit DesktopWallpaper(CommandRunner& runner);

    // Made when the desktop's tool took the picture (for XFCE: every workspace's); otherwise
    // the reason names the desktop or the command that failed.
    OutputResult Set(const QString& picturePath) override;

private:
    // Each gives the reason the desktop did not take the picture, or nothing when it did.
    QString SetWithGSettings(const QString& schema, const QStringList& keys, const QString& value);
    QString SetOnPlasma(const QString& fileUrl);
    QString SetOnXfce(const QString& picturePath);

    CommandRunner& runner_;
    QString currentDesktop_;
    WallpaperDesktop desktop_;
};

}  // namespace velmora::platform

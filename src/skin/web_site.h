#pragma once
// The maker's web site: its address is the WebSite setting; without one it is the help pages
// shipped in the program folder (install directory + "help"), so every web button works
// offline. Pages are opened in the desktop's browser; only http, https and file addresses are
// opened, never through a shell.
#include <QString>

namespace velmora {

namespace platform {
class SettingsStore;
}

inline constexpr const char* kHelpFolder = "help";

enum class WebPage {
    Root,        // the site's first page
    FramePacks,  // "/alv_frame_packs.html": how to get and add frame packs
    Updates,     // "/alv_updates.html": the version and what is new
    Support,     // "/alv_support.html": where things live and how to report a problem
};

// The page's path on the site: "/alv_updates.html" and so on; empty for the root.
QString WebPagePath(WebPage page);

class WebSite {
public:
    WebSite() = default;
    // Reads the setting from `settings` each time an address is asked for, as the settings
    // may change while the program runs. `settings` must outlive this object.
    WebSite(const platform::SettingsStore& settings, QString installDirectory);

    // The setting, trimmed; the shipped help pages as a file address when it is missing or
    // empty.
    QString Address() const;
    // The site's address followed by the page's path. A file site's root is its index.html,
    // since a folder address would open a file manager rather than the page.
    QString PageAddress(WebPage page) const;
    // Opens the page in the desktop's browser. False when the address is of a refused kind or
    // the desktop could not open it; the caller carries on either way.
    bool Open(WebPage page) const;

private:
    const platform::SettingsStore* settings_ = nullptr;
    QString installDirectory_;
};

// The shipped help pages' address for an install directory ending with "/".
QString DefaultWebSiteAddress(const QString& installDirectory);

}  // namespace velmora

#pragma once
// The maker's web site: its address is the WebSite setting; without one it is the help pages
// shipped in the program folder (install directory + "help"), so every web button works
// offline. Pages are opened through the web opener the program was handed (in the program: the
// desktop's browser, only for http, https and file addresses, never through a shell).
#include <QString>

namespace velmora {

namespace platform {
class SettingsStore;
class WebOpener;
}  // namespace platform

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
    // may change while the program runs, and opens pages through `opener`. Both must outlive
    // this object.
    WebSite(const platform::SettingsStore& settings, QString installDirectory,
            platform::WebOpener& opener);

    // The setting, trimmed; the shipped help pages as a file address when it is missing or
    // empty.
    QString Address() const;
    // The site's address followed by the page's path. A file site's root is its index.html,
    // since a folder address would open a file manager rather than the page.
    QString PageAddress(WebPage page) const;
    // Opens the page through the opener. False when the opener did not open it (the program's
    // refuses other kinds of address, or the desktop could not open it) or there is no opener;
    // the caller carries on either way.
    bool Open(WebPage page) const;

private:
    const platform::SettingsStore* settings_ = nullptr;
    QString installDirectory_;
    platform::WebOpener* opener_ = nullptr;
};

// The shipped help pages' address for an install directory ending with "/".
QString DefaultWebSiteAddress(const QString& installDirectory);

}  // namespace velmora

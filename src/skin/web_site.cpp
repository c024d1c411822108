/*
 * Works out the address of a page of the site and hands it to the opener. Open asks PageAddress,
 * which takes the base from Address and joins the page's path to it. Nothing is cached, so a
 * changed setting counts from the next call.
 */
#include "skin/web_site.h"

#include <QUrl>

#include "platform/data_path.h"
#include "platform/settings.h"
#include "platform/web_opener.h"

namespace velmora {

namespace {
constexpr const char* kRootIndexPage = "/index.html";
}  // namespace

QString WebPagePath(WebPage page) {
    switch (page) {
        case WebPage::Root:
            return {};
        case WebPage::FramePacks:
            return "/alv_frame_packs.html";
        case WebPage::Updates:
            return "/alv_updates.html";
        case WebPage::Support:
            return "/alv_support.html";
    }
    return {};
}

QString DefaultWebSiteAddress(const QString& installDirectory) {
    return QUrl::fromLocalFile(platform::DataPath(installDirectory, {kHelpFolder}))
        .toString(QUrl::FullyEncoded);
}

WebSite::WebSite(const platform::SettingsStore& settings, QString installDirectory,
                 platform::WebOpener& opener)
    : settings_(&settings), installDirectory_(std::move(installDirectory)), opener_(&opener) {}

QString WebSite::Address() const {
    // A default-constructed site has no settings and falls through to the help folder, as does a
    // stored value of nothing but spaces.
    if (settings_) {
        const auto stored = settings_->ReadText(platform::setting::kWebSite);
        if (stored) {
            const QString address = QString::fromStdString(*stored).trimmed();
            if (!address.isEmpty()) return address;
        }
    }
    return DefaultWebSiteAddress(installDirectory_);
}

QString WebSite::PageAddress(WebPage page) const {
    QString site = Address();
    while (site.endsWith('/')) site.chop(1);
    if (page == WebPage::Root) {
        // A plain absolute path counts as a file site too, and "FILE:" is as good as "file:".
        const bool fileSite = site.startsWith("file:", Qt::CaseInsensitive) || site.startsWith('/');
        return fileSite ? site + kRootIndexPage : site + "/";
    }
    return site + WebPagePath(page);
}

bool WebSite::Open(WebPage page) const {
    return opener_ != nullptr && opener_->Open(PageAddress(page));
}

}  // namespace velmora

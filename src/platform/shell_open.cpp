/*
 * Decides whether an address may be opened and as which URL; OpenWebAddress and DesktopWebOpener
 * both pass through that decision before the desktop is asked.
 */
#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace velmora::platform {

QUrl WebAddressUrl(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return {};
    // Tested before URL parsing, since "/a/b.html" has no scheme and would be refused below; a
    // path containing "://" goes on to the scheme checks.
    if (QDir::isAbsolutePath(trimmed) && !trimmed.contains("://"))
        return QUrl::fromLocalFile(trimmed);
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https") return url.host().isEmpty() ? QUrl() : url;
    if (scheme == "file") {
        // Only files of this machine.
        const QString host = url.host();
        return host.isEmpty() || host == "localhost" ? url : QUrl();
    }
    return {};
}

bool OpenWebAddress(const QString& address) {
    const QUrl url = WebAddressUrl(address);
    if (url.isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopWebOpener::Open(const QString& address) {
    return OpenWebAddress(address);
}

}  // namespace velmora::platform

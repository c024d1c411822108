#pragma once
// Opening a web page (or a local help page) in the user's browser.
#include <QString>
#include <QUrl>

#include "platform/web_opener.h"

namespace velmora::platform {

// Opens an http, https or file address, or an absolute local path, with the desktop's
// handler. Any other kind of address (mailto:, javascript:, a program to run) is refused and
// nothing is started; no shell is involved. True when the desktop accepted it.
bool OpenWebAddress(const QString& address);

// The address OpenWebAddress would open, or an empty URL when it would refuse it.
QUrl WebAddressUrl(const QString& address);

// The program's web opener: OpenWebAddress, with its checks.
class DesktopWebOpener final : public WebOpener {
public:
    bool Open(const QString& address) override;
};

}  // namespace velmora::platform

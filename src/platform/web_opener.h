#pragma once
// Opening a web page (or a local help page) in the desktop's browser, as a service the program
// is handed at start-up: DesktopWebOpener (shell_open.h) in the program, a recording twin in
// tests.
#include <QString>

namespace velmora::platform {

class WebOpener {
public:
    virtual ~WebOpener() = default;

    // Opens `address`; true when it was opened. The caller carries on either way.
    virtual bool Open(const QString& address) = 0;
};

}  // namespace velmora::platform

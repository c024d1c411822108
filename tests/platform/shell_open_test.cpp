#include "platform/shell_open.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(ShellOpenTest, OnlyWebAndLocalFileAddressesAreOpened) {
    const struct {
        const char* address;
        const char* url;  // empty: refused
    } cases[] = {
        {"https://example.org/frames", "https://example.org/frames"},
        {"HTTP://example.org", "http://example.org"},
        {"  http://example.org/a?b=1  ", "http://example.org/a?b=1"},
        {"file:///opt/velmora/help/index.html", "file:///opt/velmora/help/index.html"},
        {"/opt/velmora/help/index.html", "file:///opt/velmora/help/index.html"},
        {"file://localhost/tmp/x.html", "file://localhost/tmp/x.html"},
        {"file://server/share/x.html", ""},
        {"mailto:someone@example.org", ""},
        {"javascript:alert(1)", ""},
        {"ftp://example.org", ""},
        {"smb://host/share", ""},
        {"xdg-open; rm -rf ~", ""},
        {"www.example.org", ""},
        {"https://", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WebAddressUrl(c.address), QUrl(c.url));
        if (QString(c.url).isEmpty()) {
            EXPECT_FALSE(OpenWebAddress(c.address));
        }
    }
}

}  // namespace
}  // namespace velmora::platform

/*
 * Runs one table of addresses through WebAddressUrl and OpenWebAddress, then through
 * DesktopWebOpener. A row pairs an address with the URL it must turn into, and an empty URL marks
 * an address that must be refused. The second test compares what the recorder received with the
 * accepted rows, in table order.
 */
#include "platform/shell_open.h"

#include <gtest/gtest.h>
#include <QUrl>

#include <vector>

#include "support/url_recorder.h"

namespace velmora::platform {
namespace {

struct AddressCase {
    const char* address;
    const char* url;  // empty: refused
};
constexpr AddressCase kAddresses[] = {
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

TEST(ShellOpenTest, OnlyWebAndLocalFileAddressesAreOpened) {
    for (const auto& c : kAddresses) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WebAddressUrl(c.address), QUrl(c.url));
        // Only refused rows go to OpenWebAddress, as this test sets up no UrlRecorder to catch a
        // URL that is let through.
        if (QString(c.url).isEmpty()) {
            EXPECT_FALSE(OpenWebAddress(c.address));
        }
    }
}

TEST(ShellOpenTest, TheDesktopOpenerHandsTheDesktopOnlyTheAddressesItAccepts) {
    const test::UrlRecorder desktop;
    DesktopWebOpener opener;
    std::vector<QUrl> accepted;
    for (const auto& c : kAddresses) {
        SCOPED_TRACE(c.address);
        const bool accepts = !QString(c.url).isEmpty();
        EXPECT_EQ(opener.Open(c.address), accepts);
        if (accepts) accepted.emplace_back(c.url);
    }
    // Comparing the whole list also catches a refused address that got through, a repeat or a
    // changed order.
    EXPECT_EQ(desktop.Opened(), accepted);
}

}  // namespace
}  // namespace velmora::platform

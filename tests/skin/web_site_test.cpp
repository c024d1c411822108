// The maker's web site: the setting or the shipped help pages, page addresses, and what is
// opened.
#include <gtest/gtest.h>
#include <QUrl>

#include "platform/settings.h"
#include "platform/shell_open.h"
#include "skin/web_site.h"
#include "support/recording_web_opener.h"
#include "support/temp_install_dir.h"
#include "support/url_recorder.h"

namespace velmora {
namespace {

// Each test starts with a fresh settings file, so a site without the setting is the starting
// point, and tests change it by writing to the store that the site already holds.
class WebSiteTest : public ::testing::Test {
protected:
    WebSiteTest() : store_(dir_.File("settings.ini")), site_(store_, InstallDirectory(), opener_) {}
    // The space in the folder name is deliberate, as addresses built from it must be encoded. The
    // trailing slash lets callers append "help/" directly.
    QString InstallDirectory() const { return dir_.Path() + "my program/"; }

    // Members are built in this order, and it matters: the store's path and InstallDirectory()
    // both read dir_, and site_ is given the store and the opener.
    test::TempInstallDir dir_;
    platform::SettingsStore store_;
    test::RecordingWebOpener opener_;
    WebSite site_;
};

TEST_F(WebSiteTest, WithoutTheSettingThePagesAreTheShippedHelp) {
    const struct {
        WebPage page;
        const char* file;
    } pages[] = {{WebPage::Root, "index.html"},
                 {WebPage::FramePacks, "alv_frame_packs.html"},
                 {WebPage::Updates, "alv_updates.html"},
                 {WebPage::Support, "alv_support.html"}};
    const QString help = InstallDirectory() + "help/";
    for (const auto& p : pages) {
        // Both sides are compared as QUrl, so the check is on the address meant and not on how its
        // text is spelled.
        EXPECT_EQ(QUrl(site_.PageAddress(p.page)), QUrl::fromLocalFile(help + p.file)) << p.file;
    }
    // The space in the folder name is encoded, and the address is one the opener accepts.
    EXPECT_TRUE(site_.Address().contains("my%20program"));
    EXPECT_FALSE(platform::WebAddressUrl(site_.PageAddress(WebPage::Support)).isEmpty());
}

// The rows cover a missing slash being added, an existing one not being doubled, and outer spaces
// being dropped. The root of a web site stays the bare address, while a file site's root names
// index.html because a folder has no server to choose a page.
TEST_F(WebSiteTest, TheSettingNamesTheSite) {
    struct Case {
        const char* setting;
        WebPage page;
        const char* address;
    } cases[] = {
        {"https://frames.example", WebPage::Updates, "https://frames.example/alv_updates.html"},
        {"https://frames.example/", WebPage::Support, "https://frames.example/alv_support.html"},
        {"  http://frames.example/site  ", WebPage::FramePacks,
         "http://frames.example/site/alv_frame_packs.html"},
        {"https://frames.example/", WebPage::Root, "https://frames.example/"},
        {"file:///srv/help", WebPage::Root, "file:///srv/help/index.html"},
    };
    // The site was built before any of these values was written, so each pass also shows that the
    // setting is read anew at the time of the call.
    for (const Case& c : cases) {
        store_.WriteText(platform::setting::kWebSite, c.setting);
        EXPECT_EQ(site_.PageAddress(c.page), c.address) << c.setting;
    }
}

TEST_F(WebSiteTest, AnEmptySettingFallsBackToTheHelpPages) {
    // Three spaces count as no setting, since the value is trimmed before it is judged.
    store_.WriteText(platform::setting::kWebSite, "   ");
    EXPECT_EQ(site_.Address(), DefaultWebSiteAddress(InstallDirectory()));
}

TEST_F(WebSiteTest, OpensItsPagesThroughTheOpenerAndGivesItsAnswer) {
    EXPECT_TRUE(site_.Open(WebPage::Updates));
    store_.WriteText(platform::setting::kWebSite, "https://frames.example");
    EXPECT_TRUE(site_.Open(WebPage::Support));
    // The opener now answers false, yet the address is still recorded, which is why three entries
    // are expected below.
    opener_.opens = false;
    EXPECT_FALSE(site_.Open(WebPage::Root));
    ASSERT_EQ(opener_.Opened().size(), 3);
    EXPECT_EQ(QUrl(opener_.Opened()[0]),
              QUrl::fromLocalFile(InstallDirectory() + "help/alv_updates.html"));
    EXPECT_EQ(opener_.Opened()[1], "https://frames.example/alv_support.html");
    EXPECT_EQ(opener_.Opened()[2], "https://frames.example/");
}

// With the program's own opener, a site of a kind it refuses gets no page opened.
TEST_F(WebSiteTest, WithTheProgramsOpenerOnlyWebAndFileSitesOpen) {
    const test::UrlRecorder urls;
    platform::DesktopWebOpener opener;
    const WebSite site(store_, InstallDirectory(), opener);
    // No setting is written yet, so this opens a shipped help page and accounts for the "file"
    // scheme of the first recorded address.
    EXPECT_TRUE(site.Open(WebPage::Updates));
    store_.WriteText(platform::setting::kWebSite, "https://frames.example");
    EXPECT_TRUE(site.Open(WebPage::Support));
    for (const char* refused :
         {"javascript:alert(1)", "mailto:a@b.example", "ftp://x.example", "xterm -e rm"}) {
        store_.WriteText(platform::setting::kWebSite, refused);
        EXPECT_FALSE(site.Open(WebPage::Updates)) << refused;
    }
    // Still two after four refused settings, so none of them reached the recorder. The assertion
    // also guards the indexing that follows.
    ASSERT_EQ(urls.Opened().size(), 2u);
    EXPECT_EQ(urls.Opened()[0].scheme(), "file");
    EXPECT_EQ(urls.Opened()[1], QUrl("https://frames.example/alv_support.html"));
}

}  // namespace
}  // namespace velmora

// The install-directory rule: the executable's folder on a first start, else InstallPath.
#include "platform/install_directory.h"

#include "platform/settings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace velmora::platform {
namespace {

// ExistedAtStart holds what was found when the store was made, so the file that
// DetermineInstallDirectory creates does not turn this into a later start.
TEST(InstallDirectory, FirstStartCreatesTheSettingsAndTakesTheExecutableFolder) {
    QTemporaryDir config;
    const QString file = config.filePath("velmora/settings.ini");
    SettingsStore store(file);
    ASSERT_FALSE(store.ExistedAtStart());

    // The folder goes in without a closing slash and comes back with one. Taking it on a first
    // start is the normal result, so the fallback flag stays false.
    const InstallDirectory dir = DetermineInstallDirectory(store, "/opt/velmora/bin");
    EXPECT_EQ(dir.path, "/opt/velmora/bin/");
    EXPECT_FALSE(dir.fellBackToExecutableFolder);
    EXPECT_TRUE(QFile::exists(file));
}

TEST(InstallDirectory, ExistingSettingsTakeInstallPath) {
    struct Case {
        std::optional<std::string> installPath;
        QString expected;
        bool fellBack;
    };
    const Case cases[] = {
        {"/srv/frames", "/srv/frames/", false},
        {"/srv/frames/", "/srv/frames/", false},
        {"/", "/", false},
        {"", "/opt/velmora/bin/", true},            // empty: the executable's folder
        {std::nullopt, "/opt/velmora/bin/", true},  // missing: the executable's folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installPath.value_or("(missing)"));
        QTemporaryDir config;
        const QString file = config.filePath("velmora/settings.ini");
        {
            // The writer makes the file, and the inner scope ends before the tested store is
            // built, so that store finds it at its start. EnsureExists also runs where no value is
            // given: the file is then there with the key missing.
            SettingsStore writer(file);
            writer.EnsureExists();
            if (c.installPath) writer.WriteText(setting::kInstallPath, *c.installPath);
        }
        SettingsStore store(file);
        ASSERT_TRUE(store.ExistedAtStart());
        const InstallDirectory dir = DetermineInstallDirectory(store, "/opt/velmora/bin");
        EXPECT_EQ(dir.path, c.expected);
        EXPECT_EQ(dir.fellBackToExecutableFolder, c.fellBack);
        // The program never writes InstallPath itself.
        EXPECT_EQ(store.ReadText(setting::kInstallPath), c.installPath);
    }
}

// Three closing slashes shrink to one, and the root stays "/" instead of becoming "//".
TEST(InstallDirectory, TrailingSeparatorIsExactlyOne) {
    EXPECT_EQ(WithTrailingSeparator("/a/b"), "/a/b/");
    EXPECT_EQ(WithTrailingSeparator("/a/b///"), "/a/b/");
    EXPECT_EQ(WithTrailingSeparator("/"), "/");
}

}  // namespace
}  // namespace velmora::platform

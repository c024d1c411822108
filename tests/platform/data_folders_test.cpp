// Which layout the program runs from, and how an installed program's user folder reaches the
// shared data: real folders down to the pack folders, links below them.
#include "platform/data_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/install_directory.h"
#include "platform/settings.h"
#include "platform/shared_links.h"

namespace velmora::platform {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A prefix with bin/ and share/velmora holding the skin, one pack in one format and help.
struct Prefix {
    QTemporaryDir dir;
    QString Bin() const { return dir.filePath("bin"); }
    QString Shared() const { return dir.filePath("share/velmora/"); }
    Prefix() {
        QDir().mkpath(Bin());
        WriteFile(Shared() + "GameArt/Game.Pak");
        WriteFile(Shared() + "6X4/Classic/frame.pak");
        WriteFile(Shared() + "6X4/Classic/tag.bmp");
        WriteFile(Shared() + "help/index.html");
        WriteFile(Shared() + "help/images/a.png");
    }
};

class DataFoldersTest : public ::testing::Test {
protected:
    QString User() const { return home_.path() + "/velmora/"; }

    QTemporaryDir home_;
};

TEST_F(DataFoldersTest, LayoutIsToldByShape) {
    Prefix prefix;
    const DataFolders installed = DataFoldersForExecutable(prefix.Bin());
    EXPECT_TRUE(installed.Installed());
    EXPECT_EQ(installed.shared, prefix.Shared());
    EXPECT_EQ(installed.user, UserDataFolder());
    EXPECT_TRUE(installed.user.endsWith("/velmora/"));

    // A program folder: not named bin, or bin without the shared data beside it.
    QTemporaryDir other;
    QDir().mkpath(other.filePath("app/GameArt"));
    QDir().mkpath(other.filePath("bin"));
    for (const QString& folder : {other.filePath("app"), other.filePath("bin")}) {
        SCOPED_TRACE(folder.toStdString());
        const DataFolders own = DataFoldersForExecutable(folder);
        EXPECT_FALSE(own.Installed());
        EXPECT_EQ(own.user, folder + "/");
        EXPECT_EQ(own.shared, folder + "/");
    }
}

TEST_F(DataFoldersTest, InstallDirectoryOfAnInstalledProgramIsTheUserFolderUnlessInstallPath) {
    Prefix prefix;
    QTemporaryDir config;
    const QString file = config.filePath("settings.ini");
    {
        SettingsStore first(file);
        const InstallDirectory dir = DetermineInstallDirectory(first, prefix.Bin());
        EXPECT_EQ(dir.path, UserDataFolder());
        EXPECT_EQ(dir.sharedPath, prefix.Shared());
        SettingsStore writer(file);
        writer.WriteText(setting::kInstallPath, "/srv/frames");
    }
    const SettingsStore store(file);
    const InstallDirectory dir = ReadInstallDirectory(store, prefix.Bin());
    EXPECT_EQ(dir.path, "/srv/frames/");
    EXPECT_EQ(dir.sharedPath, "/srv/frames/");
}

TEST_F(DataFoldersTest, UserFolderLinksTheSharedDataAndKeepsItsCachesOwn) {
    Prefix prefix;
    QString error;
    ASSERT_TRUE(LinkSharedData(prefix.Shared(), User(), &error)) << error.toStdString();

    // Folders down to the pack folders are real; everything below them is a link.
    const struct {
        const char* path;
        bool link;
    } entries[] = {{"6X4", false},
                   {"6X4/Classic", false},
                   {"6X4/Classic/frame.pak", true},
                   {"6X4/Classic/tag.bmp", true},
                   {"GameArt", false},
                   {"GameArt/Game.Pak", true},
                   {"help/index.html", true},
                   {"help/images", false},
                   {"help/images/a.png", true}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.path);
        const QFileInfo info(User() + entry.path);
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(info.isSymLink(), entry.link);
        if (entry.link) {
            EXPECT_EQ(info.symLinkTarget(), QFileInfo(prefix.Shared() + entry.path).filePath());
        }
    }

    // A cache in the pack folder is the user's; the shared pack folder stays as it was.
    WriteFile(User() + "6X4/Classic/TAGS/0.bmp");
    EXPECT_FALSE(QFileInfo::exists(prefix.Shared() + "6X4/Classic/TAGS"));

    // A pack added to the shared folder appears on the next run; what is there stays.
    WriteFile(prefix.Shared() + "6X4/Seasons/frame.pak");
    ASSERT_TRUE(LinkSharedData(prefix.Shared(), User(), &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(User() + "6X4/Seasons/frame.pak").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(User() + "6X4/Classic/TAGS/0.bmp"));
}

TEST_F(DataFoldersTest, RemovedSharedPackLeavesNoFolderBehindButUserPacksStay) {
    Prefix prefix;
    WriteFile(User() + "6X4/Mine/frame.pak");     // a pack the user made
    WriteFile(User() + "6X4/Classic/notes.txt");  // a file of the user's in a shared pack
    WriteFile(prefix.Shared() + "6X4/Gone/frame.pak");
    QString error;
    ASSERT_TRUE(LinkSharedData(prefix.Shared(), User(), &error));
    WriteFile(User() + "6X4/Gone/TAGS/0.bmp");

    QDir(prefix.Shared() + "6X4/Gone").removeRecursively();
    QFile::remove(prefix.Shared() + "6X4/Classic/frame.pak");
    ASSERT_TRUE(LinkSharedData(prefix.Shared(), User(), &error));

    EXPECT_FALSE(QFileInfo::exists(User() + "6X4/Gone"));
    EXPECT_FALSE(QFileInfo(User() + "6X4/Classic/frame.pak").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(User() + "6X4/Classic/notes.txt"));
    EXPECT_TRUE(QFileInfo::exists(User() + "6X4/Mine/frame.pak"));
}

TEST_F(DataFoldersTest, SameFolderLinksNothingAndAnUnwritableUserFolderFails) {
    QTemporaryDir program;
    QString error;
    EXPECT_TRUE(LinkSharedData(program.path() + "/", program.path() + "/", &error));
    EXPECT_TRUE(QDir(program.path()).isEmpty());

    Prefix prefix;
    WriteFile(home_.filePath("blocked"));  // a file where the user folder should be
    EXPECT_FALSE(LinkSharedData(prefix.Shared(), home_.filePath("blocked/velmora/"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace velmora::platform

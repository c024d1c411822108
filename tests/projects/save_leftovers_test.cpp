// What killed saves leave in MyFrames is removed at start: only the program's own temporary
// names (the one save's, and those earlier versions left), and only once they are older than a
// minute.
#include "projects/save_leftovers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// Sets the entry's own modification time (a link's, not its target's) that many seconds back.
void Age(const QString& path, int seconds) {
    const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(SaveLeftovers, OnlyTheProgramsOwnTemporariesOlderThanAMinuteAreRemoved) {
    test::TempInstallDir install;
    install.MakeDir("MyFrames/photos");
    const QString frames = install.File("MyFrames/");
    struct Entry {
        const char* name;
        int age;  // seconds
        bool removed;
    };
    const Entry entries[] = {
        {".frame_00001.jpg.Ab12Cd.saving", 120, true},
        {".frame_00001.jpg.Zz99Yy.saving", 10, false},  // a save running now
        // A project's companion aside, and the JPEG writer's own aside of the JPEG's.
        {".frame_00001.json.Qq11Rr.saving", 120, true},
        {"..frame_00001.jpg.Ab12Cd.saving.Xy34Zw.saving", 120, true},
        {"photos/.frame_00004.png.Pp00Oo.saving", 3600, true},
        {"frame_00002.jpg.saving", 3600, true},
        {"frame_00002.alv.saving", 3600, true},
        {"frame_00003.alv.k3JdQ1", 3600, true},
        {"photos/frame_00004.png.saving", 3600, true},
        {"frame_00002.jpg", 3600, false},
        {"frame_00002.alv", 3600, false},
        {"holiday.jpg.saving", 3600, false},
        {"notes.alv.k3JdQ1", 3600, false},
        {"frame_00005.alv.toolong1", 3600, false},
    };
    for (const Entry& entry : entries) {
        const QString path = frames + entry.name;
        if (QString(entry.name).startsWith("photos/")) {
            ASSERT_TRUE(QFile::link(install.File("gone.png"), path));  // a dangling link
        } else {
            ASSERT_TRUE(test::WriteFileBytes(path, "x"));
        }
        Age(path, entry.age);
    }
    install.MakeDir("MyFrames/frame_00006.jpg.saving");

    int expected = 0;
    for (const Entry& entry : entries) expected += entry.removed;
    EXPECT_EQ(RemoveSaveLeftovers(install.Path()), expected);

    for (const Entry& entry : entries) {
        struct stat status {};
        const bool exists =
            ::lstat(QFile::encodeName(frames + entry.name).constData(), &status) == 0;
        EXPECT_EQ(exists, !entry.removed) << entry.name;
    }
    EXPECT_TRUE(QDir(frames + "frame_00006.jpg.saving").exists());
}

TEST(SaveLeftovers, AMissingFolderRemovesNothing) {
    test::TempInstallDir install;
    EXPECT_EQ(RemoveSaveLeftovers(install.Path()), 0);
}

}  // namespace
}  // namespace velmora

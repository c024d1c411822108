// The one save: a link at the path is replaced and its target never written; a directory,
// named pipe or device is refused; a failure leaves the previous file and no other file.
#include "platform/safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/save_hazards.h"

namespace velmora::platform {
namespace {

// Gives an empty array when the file cannot be opened, the same as for an empty file. Callers
// compare with text that is not empty, so a lost file still fails them.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SafeSaveTest, EveryHazardLeavesWhatWasThereOrReplacesTheLinkItself) {
    for (const test::SaveHazardCase& c : test::SaveHazardCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("out/picture.jpg");
        test::SaveHazardScene scene;
        // A case for which Arrange returns false is skipped, with nothing saved or checked.
        if (!scene.Arrange(c, path)) continue;
        const OutputResult saved = SaveBytesSafely(path, QByteArray(100000, 'n'));
        scene.ExpectSafe(c, saved.ok, saved.reason);
        EXPECT_EQ(saved.path, path);
        if (!saved) {
            EXPECT_TRUE(saved.reason.startsWith("cannot write " + path + ": "));
        }
    }
}

TEST(SafeSaveTest, ADeviceAtThePathIsRefusedAndNothingIsMadeBesideIt) {
    // Hidden and system entries are listed too, so a dot-named temporary beside the device would
    // show up as a difference.
    const QStringList devBefore =
        QDir("/dev").entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    const OutputResult saved = SaveBytesSafely("/dev/null", "x");
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason, "cannot write /dev/null: it is a device");
    EXPECT_EQ(QDir("/dev").entryList(QDir::AllEntries | QDir::Hidden | QDir::System), devBefore);
}

TEST(SafeSaveTest, AFailingWriterKeepsThePreviousFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.bin");
    ASSERT_TRUE(SaveBytesSafely(path, "previous"));
    const OutputResult saved = SaveFileSafely(path, [](QIODevice& file, QString& why) {
        // Some bytes are already written when the writer gives up, so the check on the old content
        // shows that they never went into the file at the path.
        file.write("half of it");
        why = "the encoder gave up";
        return false;
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason, "cannot write " + path + ": the encoder gave up");
    EXPECT_EQ(Bytes(path), "previous");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.bin"});
}

TEST(SafeSaveTest, AReplacedFileKeepsItsPermissionsAndANewOneIsMade) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    ASSERT_TRUE(SaveBytesSafely(path, "one"));
    // A mode narrower than the usual default, so a replacement made with default permissions would
    // be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const OutputResult saved = SaveBytesSafely(path, "two");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.made, "the file");
    EXPECT_EQ(Bytes(path), "two");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST(SafeSaveTest, OnlyItsOwnTemporariesAreNamedAsSuch) {
    EXPECT_TRUE(IsSafeSaveTemporaryName(".frame_00001.jpg.Ab12Cd.saving"));
    // Near misses: no leading dot, the six-character part missing or only five long, and text
    // after the ending.
    for (const char* name : {"frame_00001.jpg", "frame_00001.jpg.saving", ".x.Ab12C.saving",
                             ".frame_00001.jpg.Ab12Cd.saving~", "notes.saving"}) {
        EXPECT_FALSE(IsSafeSaveTemporaryName(name)) << name;
    }
}

}  // namespace
}  // namespace velmora::platform

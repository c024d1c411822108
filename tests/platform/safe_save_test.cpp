// The one save: a link at the path is replaced and its target never written; a directory,
// named pipe or device is refused; a failure leaves the previous file and no other file; its
// two steps (written aside, put in place) each keep the previous file until the last.
#include "platform/safe_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>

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

// Every name in the folder, hidden ones included.
QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A save in two steps, stopped or failing at each: the previous file stays until the new one is
// put in place, and no temporary outlives its AsideFile.
TEST(SafeSaveTest, EachStepOfASaveInTwoStepsKeepsThePreviousFileAndLeavesNoTemporary) {
    const FileWriter failing = [](QIODevice& file, QString& why) {
        file.write("half");
        why = "the encoder gave up";
        return false;
    };
    struct Case {
        const char* name;
        // Runs the steps on the file at path; the result of the last.
        std::function<OutputResult(const QString& path, AsideFile& aside)> steps;
        const char* content;  // at path afterwards
        const char* why;      // of the failure, after "cannot write PATH: "; null for a success
    };
    const Case cases[] = {
        {"the writer fails",
         [&](const QString& path, AsideFile& aside) { return WriteAside(path, failing, aside); },
         "previous", "the encoder gave up"},
        {"written aside and dropped",
         [](const QString& path, AsideFile& aside) {
             const OutputResult written = WriteAside(path, BytesWriter("new"), aside);
             EXPECT_TRUE(IsSafeSaveTemporaryName(QFileInfo(aside.Temporary()).fileName()));
             EXPECT_EQ(QFileInfo(aside.Temporary()).path(), QFileInfo(path).path());
             EXPECT_EQ(Bytes(aside.Temporary()), "new");
             return written;
         },
         "previous", nullptr},
        {"written aside and put in place",
         [](const QString& path, AsideFile& aside) {
             const OutputResult written = WriteAside(path, BytesWriter("new"), aside);
             return written ? aside.PutInPlace() : written;
         },
         "new", nullptr},
        {"reserved, saved by a writer of its own, put in place",
         [](const QString& path, AsideFile& aside) {
             const OutputResult reserved = ReserveAside(path, aside);
             EXPECT_EQ(Bytes(aside.Temporary()), "");
             const OutputResult saved = SaveBytesSafely(aside.Temporary(), "new");
             return reserved && saved ? aside.PutInPlace() : saved;
         },
         "new", nullptr},
        {"the rename fails",
         [](const QString& path, AsideFile& aside) {
             const OutputResult written = WriteAside(path, BytesWriter("new"), aside);
             // Something takes the name meanwhile that no file can replace.
             QFile::rename(path, path + ".kept");
             QDir().mkpath(path + "/in-the-way");
             const OutputResult placed = aside.PutInPlace();
             EXPECT_TRUE(aside.Temporary().isEmpty());
             QDir(path).removeRecursively();
             QFile::rename(path + ".kept", path);
             return written ? placed : written;
         },
         "previous", "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.bin");
        ASSERT_TRUE(SaveBytesSafely(path, "previous"));
        OutputResult result;
        {
            AsideFile aside;
            result = c.steps(path, aside);
        }
        EXPECT_EQ(result.ok, c.why == nullptr) << result.reason.toStdString();
        if (c.why) {
            EXPECT_EQ(result.reason.toStdString(),
                      ("cannot write " + path + ": " + c.why).toStdString());
        }
        EXPECT_EQ(Bytes(path), c.content);
        EXPECT_EQ(Names(dir.path()), QStringList{"kept.bin"});
    }
    AsideFile nothing;
    EXPECT_FALSE(nothing.PutInPlace());
}

// The photo link of a project: a link planted or a file at the path is replaced by the new
// link, never followed; what no link can replace is refused; no temporary is left.
TEST(SafeSaveTest, ALinkReplacesWhatIsThereAndIsRefusedWhereNoFileCouldBe) {
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside.txt");
    ASSERT_TRUE(SaveBytesSafely(outside, "outside"));
    const QString path = dir.filePath("photo.jpg");
    for (const char* before : {"nothing", "a file", "a link"}) {
        SCOPED_TRACE(before);
        QFile::remove(path);
        if (before == std::string("a file")) {
            ASSERT_TRUE(SaveBytesSafely(path, "a file"));
        } else if (before == std::string("a link")) {
            ASSERT_TRUE(QFile::link(outside, path));
        }
        const OutputResult linked = SaveLinkSafely(path, "/photos/holiday.jpg");
        ASSERT_TRUE(linked) << linked.reason.toStdString();
        EXPECT_EQ(linked.made, "the link");
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), "/photos/holiday.jpg");
        EXPECT_EQ(Bytes(outside), "outside");
        EXPECT_EQ(Names(dir.path()), (QStringList{"outside.txt", "photo.jpg"}));
    }
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    const OutputResult refused = SaveLinkSafely(path, "/photos/holiday.jpg");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason, "cannot write " + path + ": it is a directory");
    EXPECT_EQ(Names(dir.path()), (QStringList{"outside.txt", "photo.jpg"}));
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

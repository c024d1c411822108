#include "platform/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <functional>
#include <string>

#include "support/log_capture.h"
#include "support/named_pipe.h"
#include "support/zip_writer.h"

namespace velmora::platform {
namespace {

// An owner no test file has: nobody.
constexpr uid_t kOtherUser = 65534;

// An unreadable file gives a text that differs from the contents compared here, so it cannot pass
// for an empty file.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// lstat describes the link itself where stat would describe its target, so a link to a regular
// file gives false here. That is how the tests tell a replaced link from one written through.
bool IsRegularFileItself(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// A value as Qt's settings class stores a serialized variant: @Variant( the stream's bytes ).
QByteArray VariantValue(const QVariant& value, const std::function<void(QByteArray&)>& edit = {}) {
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    // QSettings decodes @Variant values with this stream version, so the bytes have to be written
    // in the same one.
    out.setVersion(QDataStream::Qt_4_0);
    out << value;
    // The edit works on the raw stream, before escaping, so it can use plain byte offsets.
    if (edit) edit(stream);
    QByteArray escaped;
    for (const char c : stream) {
        // Byte 5 becomes \x05. The cast to uchar matters where char is signed: byte 0x89 would
        // otherwise be widened as a negative number and give ffffff89.
        escaped += "\\x" + QByteArray::number(static_cast<uchar>(c), 16).rightJustified(2, '0');
    }
    return "@Variant(" + escaped + ")";
}

// A one-pixel picture whose PNG header claims 20500 x 20500 pixels: decoding it would take
// 1.6 GB before finding the pixels missing, once Qt's allocation limit is raised for photos.
QByteArray HugePictureValue() {
    // QDataStream stores an image as a PNG, so the stream holds a PNG header that can be patched
    // in place.
    return VariantValue(QImage(1, 1, QImage::Format_ARGB32), [](QByteArray& stream) {
        const qsizetype header = stream.indexOf("IHDR");
        ASSERT_GE(header, 0);
        // In a PNG the four-byte width follows the IHDR tag and the four-byte height follows the
        // width, both with the high byte first. 20500 is 0x5014, so the bytes become 00 50 14 with
        // one more 00 in front.
        for (const qsizetype at : {header + 4, header + 8}) {
            stream[at] = 0;
            stream[at + 1] = 0;
            stream[at + 2] = static_cast<char>(20500 >> 8);
            stream[at + 3] = static_cast<char>(20500 & 0xFF);
        }
        // The checksum covers the 4 tag bytes and the 13 header bytes, 17 in all, and is stored
        // right behind them. It has to match the patched sizes, or a decoder would stop at the bad
        // checksum before it used them.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(stream.constData() + header), 17);
        for (int i = 0; i < 4; ++i)
            stream[header + 17 + i] = static_cast<char>(crc >> (24 - 8 * i));
    });
}

class SettingsTest : public ::testing::Test {
protected:
    // Each folder name gives a settings file of its own inside the temporary folder. The folder
    // itself need not exist, which some tests rely on.
    QString Path(const QString& folder = "velmora") const {
        return dir_.filePath(folder + "/settings.ini");
    }
    // Goes past the store, as an outside editor would: the folder is made if needed and any
    // earlier content is cut off. The bytes are flushed when the file closes at the end.
    void WriteFile(const QByteArray& content, const QString& folder = "velmora") const {
        QDir().mkpath(dir_.filePath(folder));
        QFile file(Path(folder));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir dir_;
};

struct StartupCase {
    const char* name;
    QByteArray file;
    // Listed in the order fullScreen, compValue, growStep, rotStep, currentFrame,
    // outputResolution. Cases with five values leave the sixth to what StartupSettings starts
    // with.
    StartupSettings expected;
};

TEST_F(SettingsTest, StartupValuesAreClamped) {
    // A value out of range is replaced by a fixed one, not moved to the nearest limit: GrowStep 0
    // and -4 both read 3, although 2 stays. CompValue has no upper limit below the 32-bit one, and
    // CurrentFrame may even be negative. A number that does not fit 32 bits counts as no number,
    // so CurrentFrame 2147483648 reads 0 while -2147483648 stays.
    const StartupCase cases[] = {
        {"defaults for an empty file", "", {0, 30, 3, 3, 0}},
        {"CompValue 10 reads 30", "[General]\nCompValue=10\n", {0, 30, 3, 3, 0}},
        {"CompValue 250 stays", "[General]\nCompValue=250\n", {0, 250, 3, 3, 0}},
        {"GrowStep 0 reads 3", "[General]\nGrowStep=0\n", {0, 30, 3, 3, 0}},
        {"GrowStep -4 reads 3", "[General]\nGrowStep=-4\n", {0, 30, 3, 3, 0}},
        {"GrowStep 7 stays", "[General]\nGrowStep=7\n", {0, 30, 7, 3, 0}},
        {"RotStep 0 reads 3", "[General]\nRotStep=0\n", {0, 30, 3, 3, 0}},
        {"RotStep 5 stays", "[General]\nRotStep=5\n", {0, 30, 3, 5, 0}},
        {"FullScreen 2 counts", "[General]\nFullScreen=2\n", {2, 30, 3, 3, 0}},
        {"all values",
         "[General]\nFullScreen=1\nCompValue=60\nGrowStep=2\nRotStep=4\n"
         "CurrentFrame=17\n",
         {1, 60, 2, 4, 17}},
        {"keys without a section", "CompValue=100\nCurrentFrame=3\n", {0, 100, 3, 3, 3}},
        {"text instead of numbers",
         "[General]\nCompValue=abc\nGrowStep=x7\nFullScreen=yes\n",
         {0, 30, 3, 3, 0}},
        {"numbers beyond 32 bits",
         "[General]\nCompValue=99999999999\nGrowStep=-99999999999\n"
         "CurrentFrame=2147483648\n",
         {0, 30, 3, 3, 0}},
        {"largest 32-bit numbers",
         "[General]\nCompValue=2147483647\nCurrentFrame=-2147483648\n",
         {0, 2147483647, 3, 3, -2147483648}},
        {"broken lines", "[General\nCompValue\n=\n==5\nGrowStep=6\n[\n", {0, 30, 6, 3, 0}},
        {"a list is not a number", "[General]\nCompValue=60,70\n", {0, 30, 3, 3, 0}},
        {"OutputResolution 100 stays", "[General]\nOutputResolution=100\n", {0, 30, 3, 3, 0, 100}},
        {"OutputResolution 300 stays", "[General]\nOutputResolution=300\n", {0, 30, 3, 3, 0, 300}},
        {"OutputResolution 200 reads 300",
         "[General]\nOutputResolution=200\n",
         {0, 30, 3, 3, 0, 300}},
        {"OutputResolution text reads 300",
         "[General]\nOutputResolution=print\n",
         {0, 30, 3, 3, 0, 300}},
    };
    int index = 0;
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case: a file rewritten within the same millisecond at the same size
        // is not read again (the settings cache goes by size and time).
        const QString folder = QString("case%1").arg(index++);
        WriteFile(c.file, folder);
        const StartupSettings s = ReadStartupSettings(SettingsStore(Path(folder)));
        EXPECT_EQ(s.fullScreen, c.expected.fullScreen);
        EXPECT_EQ(s.compValue, c.expected.compValue);
        EXPECT_EQ(s.growStep, c.expected.growStep);
        EXPECT_EQ(s.rotStep, c.expected.rotStep);
        EXPECT_EQ(s.currentFrame, c.expected.currentFrame);
        EXPECT_EQ(s.outputResolution, c.expected.outputResolution);
    }
}

TEST_F(SettingsTest, MissingFileGivesDefaultsAndIsNotCreatedByReading) {
    SettingsStore store(Path());
    EXPECT_FALSE(store.ExistedAtStart());
    // The single reads report a missing key as no value; the defaults come in only with
    // ReadStartupSettings below.
    EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());
    EXPECT_FALSE(store.ReadText(setting::kInstallPath).has_value());
    const StartupSettings s = ReadStartupSettings(store);
    EXPECT_EQ(s.compValue, 30);
    EXPECT_EQ(s.growStep, 3);
    EXPECT_FALSE(QFile::exists(Path()));

    EXPECT_TRUE(store.EnsureExists());
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_FALSE(store.ExistedAtStart());  // noted when the store was made
    EXPECT_TRUE(SettingsStore(Path()).ExistedAtStart());
}

TEST_F(SettingsTest, GarbageFileNeverBreaksReading) {
    QByteArray garbage;
    // 131 is odd, so the sequence runs through all 256 byte values before it repeats, 16 times in
    // 4096 bytes. Line breaks and zero bytes are therefore among them, and the garbage also splits
    // the file into lines of its own.
    for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 131 + 7) % 256));
    // Three times 4096 bytes stay well under the 64 KiB limit, so the file is really parsed and
    // not turned away for its size.
    WriteFile("[General]\nCompValue=" + garbage + "\nGrowStep=" + garbage + "\n" + garbage);
    SettingsStore store(Path());
    EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());
    const std::optional<std::string> text = store.ReadText(setting::kGrowStep);
    // Whether such a line yields a text at all is left open; if it does, the length limit still
    // has to hold.
    if (text) {
        EXPECT_LE(text->size(), kMaxSettingText);
    }
    EXPECT_EQ(ReadStartupSettings(store).compValue, 30);
}

TEST_F(SettingsTest, LongTextsAreCutTo259Bytes) {
    WriteFile("[General]\nPhotoPath=" + QByteArray(10000, 'a') +
              "\nCompValue=" + QByteArray(10000, '7') + "\n");
    SettingsStore store(Path());
    EXPECT_EQ(store.ReadText(setting::kPhotoPath), std::string(259, 'a'));
    // Even 259 sevens are far beyond 32 bits, so cutting the text must not turn it into a number.
    EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());

    // A cut never splits a character: 130 two-byte characters are 260 bytes, 129 fit.
    std::string accents;
    for (int i = 0; i < 130; ++i) accents += "\xC3\xA9";
    // A text over the limit is not an error: the write succeeds and the text is shortened. Byte
    // 259 would be the first half of the 130th character, so the result ends at 258.
    ASSERT_TRUE(store.WriteText(setting::kPhotoPath, accents));
    EXPECT_EQ(store.ReadText(setting::kPhotoPath), accents.substr(0, 258));
}

TEST_F(SettingsTest, WritesAreVisibleToAFreshStoreAndLeaveNoTemporaryFile) {
    SettingsStore store(Path());
    ASSERT_TRUE(store.WriteNumber(setting::kCompValue, 60));
    ASSERT_TRUE(store.WriteNumber(setting::kHorzOff, -12));
    ASSERT_TRUE(store.WriteText(setting::kPhotoPath, "/home/me/Pictures, old/été"));
    ASSERT_TRUE(store.WriteNumber(setting::kCompValue, 100));  // overwrites, keeps the others

    SettingsStore fresh(Path());
    EXPECT_TRUE(fresh.ExistedAtStart());
    EXPECT_EQ(fresh.ReadNumber(setting::kCompValue), 100);
    EXPECT_EQ(fresh.ReadNumber(setting::kHorzOff), -12);
    EXPECT_EQ(fresh.ReadText(setting::kPhotoPath), "/home/me/Pictures, old/été");
    // Hidden files are listed too, so the single name shows that neither a temporary nor a lock
    // file stays behind after four writes.
    EXPECT_EQ(QDir(dir_.filePath("velmora")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"settings.ini"});

    // Readable and editable by a person: plain top-level keys.
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("[General]"));
    EXPECT_TRUE(content.contains("CompValue=100"));
    EXPECT_TRUE(content.contains("HORZ_OFF=-12"));
}

TEST_F(SettingsTest, AWriteKeepsValuesAnotherWriterAdded) {
    SettingsStore first(Path());
    SettingsStore second(Path());
    ASSERT_TRUE(first.WriteNumber(setting::kFrameCount, 5));
    // The second store was made before the first one wrote. Its write has to start from what the
    // file holds now, or FrameCount would be lost.
    ASSERT_TRUE(second.WriteNumber(setting::kCurrentFrame, 4));
    EXPECT_EQ(SettingsStore(Path()).ReadNumber(setting::kFrameCount), 5);
    EXPECT_EQ(SettingsStore(Path()).ReadNumber(setting::kCurrentFrame), 4);
}

TEST_F(SettingsTest, AHandEditedFileIsReadAgain) {
    SettingsStore store(Path());
    ASSERT_TRUE(store.WriteNumber(setting::kGrowStep, 2));
    // The extra RotStep line changes the file's size, so the edit is noticed even when it falls
    // within the same millisecond as the write.
    WriteFile("[General]\nGrowStep=5\nRotStep=1\n");
    EXPECT_EQ(store.ReadNumber(setting::kGrowStep), 5);
}

TEST_F(SettingsTest, WriteFailsWhenTheFolderCannotBeMade) {
    WriteFile("");
    // The settings file stands where a folder would be needed.
    SettingsStore store(Path() + "/inner/settings.ini");
    // No folder can be made below a regular file, so both calls have to report the failure instead
    // of pretending to have saved.
    EXPECT_FALSE(store.WriteNumber(setting::kCompValue, 60));
    EXPECT_FALSE(store.EnsureExists());
}

// A named pipe at the file reads as absent and is not written; one at the lock file a write
// takes beside it stops writes only. Neither is waited on.
TEST_F(SettingsTest, NamedPipesAtTheFileOrItsLockAreRefusedAtOnce) {
    QDir().mkpath(dir_.filePath("velmora"));
    ASSERT_TRUE(test::MakeNamedPipe(Path()));
    SettingsStore atFile(Path());
    EXPECT_TRUE(test::ReturnsInTime("the store with a pipe as its file",
                                    [&] {
                                        // Opening a pipe could block for good, so the read and the
                                        // write both run inside the timed callback.
                                        EXPECT_FALSE(
                                            atFile.ReadNumber(setting::kCompValue).has_value());
                                        EXPECT_FALSE(atFile.WriteNumber(setting::kCompValue, 60));
                                    },
                                    {Path()}));

    WriteFile("[General]\nCompValue=60\n", "other");
    ASSERT_TRUE(test::MakeNamedPipe(Path("other") + ".lock"));
    SettingsStore atLock(Path("other"));
    EXPECT_TRUE(test::ReturnsInTime("the store with a pipe as its lock file",
                                    [&] {
                                        // Reading does not need the lock, so the value is still
                                        // found while the write is refused.
                                        EXPECT_EQ(atLock.ReadNumber(setting::kCompValue), 60);
                                        EXPECT_FALSE(atLock.WriteNumber(setting::kCompValue, 100));
                                    },
                                    {Path("other") + ".lock"}));
    // Read once more after the refused write: 60 shows that the new value was not kept in memory
    // either.
    EXPECT_EQ(atLock.ReadNumber(setting::kCompValue), 60);
}

// A link the user made to a file of their own (a dotfiles folder) is followed: that file is
// written in its folder, the link stays. A link to nothing, or to another user's file, is
// replaced by the new file, which holds what the target held with the new value.
TEST_F(SettingsTest, ALinkToTheUsersOwnFileIsFollowedAnyOtherIsReplaced) {
    const QByteArray target = "[General]\nCompValue=60\n";
    WriteFile(target, "dotfiles");
    QDir().mkpath(dir_.filePath("velmora"));
    ASSERT_TRUE(QFile::link(Path("dotfiles"), Path()));
    SettingsStore store(Path());
    EXPECT_TRUE(store.Refusal().isEmpty());
    EXPECT_EQ(store.ReadNumber(setting::kCompValue), 60);  // read through the link

    ASSERT_TRUE(store.WriteNumber(setting::kGrowStep, 5));
    EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), Path("dotfiles"));
    EXPECT_EQ(SettingsStore(Path("dotfiles")).ReadNumber(setting::kCompValue), 60);
    EXPECT_EQ(SettingsStore(Path("dotfiles")).ReadNumber(setting::kGrowStep), 5);
    EXPECT_EQ(SettingsStore(Path()).ReadNumber(setting::kGrowStep), 5);
    // Nothing left beside the link or the file.
    EXPECT_EQ(QDir(dir_.filePath("dotfiles")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"settings.ini"});
    EXPECT_EQ(QDir(dir_.filePath("velmora"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"settings.ini"});

    // A link to nothing: replaced, and nothing made where it pointed.
    QDir().mkpath(dir_.filePath("dangling"));
    ASSERT_TRUE(QFile::link(dir_.filePath("nowhere/settings.ini"), Path("dangling")));
    ASSERT_TRUE(SettingsStore(Path("dangling")).WriteNumber(setting::kRotStep, 2));
    EXPECT_TRUE(IsRegularFileItself(Path("dangling")));
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("nowhere")));
    EXPECT_EQ(SettingsStore(Path("dangling")).ReadNumber(setting::kRotStep), 2);

    // A link to a file of another user: replaced, that file keeps its bytes.
    WriteFile(target, "theirs");
    if (::chown(QFile::encodeName(Path("theirs")).constData(), kOtherUser, kOtherUser) != 0) {
        GTEST_SKIP() << "no other user's file can be made here";
    }
    QDir().mkpath(dir_.filePath("mine"));
    ASSERT_TRUE(QFile::link(Path("theirs"), Path("mine")));
    ASSERT_TRUE(SettingsStore(Path("mine")).WriteNumber(setting::kGrowStep, 4));
    EXPECT_TRUE(IsRegularFileItself(Path("mine")));
    EXPECT_EQ(Bytes(Path("theirs")), target);
    EXPECT_EQ(SettingsStore(Path("mine")).ReadNumber(setting::kCompValue), 60);
    EXPECT_EQ(SettingsStore(Path("mine")).ReadNumber(setting::kGrowStep), 4);
}

// A serialized value is never decoded: not the text Qt's class would make of one, not a
// picture that would take gigabytes, not a number.
TEST_F(SettingsTest, SerializedValuesReadAsAbsent) {
    const QByteArray hidden = "InstallPath=" + VariantValue(QString("/hidden")) + "\n";
    WriteFile("[General]\n" + hidden, "qt");
    // A check on the sample itself: QSettings decodes this value, so the store's finding nothing
    // below is a refusal and not the effect of a malformed text.
    ASSERT_EQ(QSettings(Path("qt"), QSettings::IniFormat).value(setting::kInstallPath), "/hidden");
    WriteFile("[General]\n" + hidden + "PhotoPath=" + HugePictureValue() +
              "\nCompValue=" + VariantValue(99) + "\nGrowStep=7\n");
    // The picture's value is small on disk, so the limit on the file's size cannot be what turns
    // it away.
    ASSERT_LT(QFileInfo(Path()).size(), 4096);

    SettingsStore store(Path());
    EXPECT_FALSE(store.ReadText(setting::kInstallPath).has_value());
    EXPECT_FALSE(store.ReadPath(setting::kPhotoPath).has_value());
    EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());
    // A plain number in the same file still reads, so a serialized value costs only its own key.
    EXPECT_EQ(store.ReadNumber(setting::kGrowStep), 7);
}

// A file that grows past 64 KiB after the store was made reads as all absent (logged once
// for that state of the file) and is not written; one of exactly 64 KiB is read.
TEST_F(SettingsTest, AFileGrownOver64KiBReadsAsAllAbsentOnceLoggedAndIsNotWritten) {
    const QByteArray values = "[General]\nCompValue=60\n";
    // A comment fills the file to the byte.
    const QByteArray exact =
        values + "; " + QByteArray(kMaxSettingsFileBytes - values.size() - 3, 'x') + "\n";
    ASSERT_EQ(exact.size(), kMaxSettingsFileBytes);
    WriteFile(exact, "exact");
    EXPECT_EQ(SettingsStore(Path("exact")).ReadNumber(setting::kCompValue), 60);

    WriteFile(values);
    SettingsStore store(Path());
    EXPECT_EQ(store.ReadNumber(setting::kCompValue), 60);
    const QByteArray over = exact + "\n";
    WriteFile(over);
    test::LogCapture log;
    EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());
    EXPECT_EQ(ReadStartupSettings(store).compValue, 30);
    ASSERT_EQ(log.Warnings().size(), 1u);  // the same file again is not read again
    EXPECT_EQ(log.Warnings()[0].category, "velmora.settings");
    EXPECT_TRUE(log.Warnings()[0].text.contains("larger than 65536 bytes"));

    EXPECT_FALSE(store.WriteNumber(setting::kCompValue, 100));
    EXPECT_EQ(Bytes(Path()), over);
}

// A settings file the store will not read when it is made is refused for the store's life:
// the reason is given, every value reads as absent, and nothing is written over the file,
// not even once it has been mended; the next start (a new store) reads the mended file.
TEST_F(SettingsTest, AFileRefusedAtTheStartIsNamedWithItsReasonAndNeverWritten) {
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> arrange;  // false: cannot be made here
        const char* reason;
    };
    const QByteArray big = "[General]\nCompValue=60\nInstallPath=/opt/velmora\n; " +
                           QByteArray(kMaxSettingsFileBytes, 'x') + "\n";
    const Case cases[] = {
        {"larger than 64 KiB", [&](const QString& path) { return test::WriteFileBytes(path, big); },
         "it is larger than 65536 bytes"},
        {"a directory", [](const QString& path) { return QDir().mkpath(path); },
         "it is a directory"},
        {"a link to a directory",
         [](const QString& path) {
             return QDir().mkpath(path + ".d") && QFile::link(path + ".d", path);
         },
         "it is a directory"},
        {"a named pipe", [](const QString& path) { return test::MakeNamedPipe(path); },
         "it is not a regular file"},
        {"a file it may not read",
         [&](const QString& path) {
             return test::WriteFileBytes(path, "[General]\nCompValue=60\n") &&
                    QFile::setPermissions(path, QFileDevice::Permissions()) &&
                    !QFile(path).open(QIODevice::ReadOnly);
         },
         "it cannot be read: Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("velmora/settings.ini");
        QDir().mkpath(dir.filePath("velmora"));
        if (!c.arrange(path)) {
            std::printf("[ SKIPPED  ] %s: cannot be made here\n", c.name);
            continue;
        }
        const QByteArray before = IsRegularFileItself(path) ? Bytes(path) : QByteArray();
        test::LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(store.Refusal(), c.reason);
        EXPECT_TRUE(store.RefusalNotice().contains(path + " is not read (" + c.reason + ")"))
            << store.RefusalNotice().toStdString();
        EXPECT_TRUE(store.ExistedAtStart());
        EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());
        EXPECT_FALSE(store.ReadPath(setting::kInstallPath).has_value());
        EXPECT_FALSE(store.WriteNumber(setting::kCompValue, 100));
        EXPECT_FALSE(store.WriteText(setting::kPhotoPath, "/home/ann"));
        EXPECT_FALSE(store.EnsureExists());
        EXPECT_FALSE(log.Warnings().empty());  // each refused write says why in the log
        if (!before.isEmpty()) {
            EXPECT_EQ(Bytes(path), before);
            EXPECT_TRUE(IsRegularFileItself(path));
        }
        const QStringList beside =
            QDir(dir.filePath("velmora")).entryList(QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_FALSE(beside.join(' ').contains(".saving")) << beside.join(' ').toStdString();

        // Mended while the program runs: still neither read nor written in this run.
        if (!IsRegularFileItself(path)) continue;
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(test::WriteFileBytes(path, "[General]\nCompValue=60\n"));
        EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());
        EXPECT_FALSE(store.WriteNumber(setting::kCompValue, 100));
        EXPECT_EQ(Bytes(path), "[General]\nCompValue=60\n");
        EXPECT_EQ(SettingsStore(path).ReadNumber(setting::kCompValue), 60);
    }
}

// A file replaced by another of the same size and time is still seen: it is another file.
TEST_F(SettingsTest, AFileReplacedWithTheSameSizeAndTimeIsReadAgain) {
    WriteFile("[General]\nCompValue=60\n");
    SettingsStore store(Path());
    EXPECT_EQ(store.ReadNumber(setting::kCompValue), 60);
    // Taken before the replacement is made, so that the new file can be given exactly this time.
    // 60 and 70 have the same length, which makes the sizes equal too.
    const QDateTime modified = QFileInfo(Path()).lastModified();
    WriteFile("[General]\nCompValue=70\n", "next");
    QFile next(Path("next"));
    ASSERT_TRUE(next.open(QIODevice::ReadWrite));
    ASSERT_TRUE(next.setFileTime(modified, QFileDevice::FileModificationTime));
    // Closed before the rename, so that no later flush can change the time again.
    next.close();
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(Path()));
    ASSERT_TRUE(QFile::rename(Path("next"), Path()));
    EXPECT_EQ(store.ReadNumber(setting::kCompValue), 70);
}

// The file stays one that Qt's settings class reads as it was written, and the other way
// round, keys and sections the store does not know included.
TEST_F(SettingsTest, QtsSettingsClassReadsWhatTheStoreWritesAndTheOtherWayRound) {
    // Each text holds something the format gives a meaning to or might lose: a comma separates
    // list items, outer spaces are trimmed, quotes, semicolons and backslashes need escaping, some
    // characters lie outside Latin-1, and a leading @ marks a special value.
    const std::string texts[] = {"/home/me/Pictures, old/été", "  leading spaces",
                                 "say \"cheese\"; then go",    "C:\\Users\\me\\Pictures",
                                 "日本語 = 🖼",           "@home"};
    int index = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // A folder each: Qt's class keeps what it read while the size and time stay.
        const QString path = Path(QString("case%1").arg(index++));
        {
            // The inner scope matters: QSettings writes its changes out at the latest when it is
            // destroyed, so the file is complete before the store is made.
            QSettings qt(path, QSettings::IniFormat);
            qt.setValue("Elsewhere/Key", "kept");
            qt.setValue("Unknown", QStringList{"a", "b"});
        }
        SettingsStore store(path);
        ASSERT_TRUE(store.WriteText(setting::kPhotoPath, text));
        ASSERT_TRUE(store.WriteNumber(setting::kHorzOff, -12));
        // Made after the store's writes, so it starts from the file as the store left it.
        QSettings qt(path, QSettings::IniFormat);
        EXPECT_EQ(qt.value(setting::kPhotoPath), QString::fromStdString(text));
        // An INI file does not record types, so QSettings hands the number back as text.
        EXPECT_EQ(qt.value(setting::kHorzOff), "-12");
        EXPECT_EQ(qt.value("Elsewhere/Key"), "kept");
        EXPECT_EQ(qt.value("Unknown"), QStringList({"a", "b"}));

        qt.setValue(setting::kWebSite, QString::fromStdString(text));
        qt.setValue(setting::kCompValue, 250);
        // Without this the two new values could still be waiting in memory when the store reads
        // the file.
        qt.sync();
        EXPECT_EQ(store.ReadText(setting::kWebSite), text);
        EXPECT_EQ(store.ReadNumber(setting::kCompValue), 250);
        // Reading the store's own value again shows that it survived QSettings rewriting the file.
        EXPECT_EQ(store.ReadText(setting::kPhotoPath), text);
    }
}

TEST(SettingsPathTest, DefaultPathIsInTheConfigFolder) {
    // Only the ending is checked, because the folder before it depends on the user and the
    // environment.
    EXPECT_TRUE(SettingsStore::DefaultPath().endsWith("/velmora/settings.ini"));
}

}  // namespace
}  // namespace velmora::platform

#include "platform/settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "support/named_pipe.h"

namespace velmora::platform {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    QString Path(const QString& folder = "velmora") const {
        return dir_.filePath(folder + "/settings.ini");
    }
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
    StartupSettings expected;
};

TEST_F(SettingsTest, StartupValuesAreClamped) {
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
    for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 131 + 7) % 256));
    WriteFile("[General]\nCompValue=" + garbage + "\nGrowStep=" + garbage + "\n" + garbage);
    SettingsStore store(Path());
    EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());
    const std::optional<std::string> text = store.ReadText(setting::kGrowStep);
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
    EXPECT_FALSE(store.ReadNumber(setting::kCompValue).has_value());

    // A cut never splits a character: 130 two-byte characters are 260 bytes, 129 fit.
    std::string accents;
    for (int i = 0; i < 130; ++i) accents += "\xC3\xA9";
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
    ASSERT_TRUE(second.WriteNumber(setting::kCurrentFrame, 4));
    EXPECT_EQ(SettingsStore(Path()).ReadNumber(setting::kFrameCount), 5);
    EXPECT_EQ(SettingsStore(Path()).ReadNumber(setting::kCurrentFrame), 4);
}

TEST_F(SettingsTest, AHandEditedFileIsReadAgain) {
    SettingsStore store(Path());
    ASSERT_TRUE(store.WriteNumber(setting::kGrowStep, 2));
    WriteFile("[General]\nGrowStep=5\nRotStep=1\n");
    EXPECT_EQ(store.ReadNumber(setting::kGrowStep), 5);
}

TEST_F(SettingsTest, WriteFailsWhenTheFolderCannotBeMade) {
    WriteFile("");
    // The settings file stands where a folder would be needed.
    SettingsStore store(Path() + "/inner/settings.ini");
    EXPECT_FALSE(store.WriteNumber(setting::kCompValue, 60));
    EXPECT_FALSE(store.EnsureExists());
}

// A named pipe at the file reads as absent and is not written; one at the lock file QSettings
// takes beside it while writing stops writes only. Neither is waited on.
TEST_F(SettingsTest, NamedPipesAtTheFileOrItsLockAreRefusedAtOnce) {
    QDir().mkpath(dir_.filePath("velmora"));
    ASSERT_TRUE(test::MakeNamedPipe(Path()));
    SettingsStore atFile(Path());
    EXPECT_TRUE(test::ReturnsInTime("the store with a pipe as its file",
                                    [&] {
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
                                        EXPECT_EQ(atLock.ReadNumber(setting::kCompValue), 60);
                                        EXPECT_FALSE(atLock.WriteNumber(setting::kCompValue, 100));
                                    },
                                    {Path("other") + ".lock"}));
    EXPECT_EQ(atLock.ReadNumber(setting::kCompValue), 60);
}

TEST(SettingsPathTest, DefaultPathIsInTheConfigFolder) {
    EXPECT_TRUE(SettingsStore::DefaultPath().endsWith("/velmora/settings.ini"));
}

}  // namespace
}  // namespace velmora::platform

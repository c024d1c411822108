// velmora-cli settings, run as a program with its own configuration folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "cli/cli_program.h"
#include "support/program_run.h"

namespace {

// Runs the settings command as a separate process and checks its exit code, output and error text.
// A test may first put an ini file into the temporary folder config_; Run then hands that folder
// to the program, and Lines or Values splits the Name=value output for comparison. The file must
// be written before Run, since the program reads it while it runs. GoogleTest builds a new fixture
// object for each test, so no settings carry over from one to the next.
class SettingsCommand : public ::testing::Test {
protected:
    QString SettingsFile() const { return config_.filePath("velmora/settings.ini"); }

    // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
    // goes on.
    void WriteSettings(const QByteArray& ini) const {
        ASSERT_TRUE(QDir().mkpath(config_.filePath("velmora")));
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are flushed when file is destroyed on return, so a program started afterwards
        // sees the whole text.
        file.write(ini);
    }

    // Passes the folder above velmora, because SettingsFile adds that part of the path itself.
    velmora::test::ProgramRun Run(const QStringList& args) const {
        return velmora::test::RunProgram(velmora::test::CliProgram(), args, config_.path());
    }

    // The Name=value lines, in order.
    static QList<QPair<QString, QString>> Lines(const QString& out) {
        QList<QPair<QString, QString>> lines;
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
            // Only the first '=' splits, so "a=b=c" gives "a" and "b=c". Without one, eq is -1:
            // left(-1) returns the whole line as the name, and the check keeps mid(0) from
            // repeating it as the value.
            const qsizetype eq = line.indexOf('=');
            lines.append({line.left(eq), eq < 0 ? QString() : line.mid(eq + 1)});
        }
        return lines;
    }

    static QMap<QString, QString> Values(const QString& out) {
        QMap<QString, QString> values;
        // A repeated name keeps its last value, and the map sorts by name, so order and duplicates
        // can only be checked through Lines.
        for (const auto& [name, value] : Lines(out)) values.insert(name, value);
        return values;
    }

    QTemporaryDir config_;
};

TEST_F(SettingsCommand, WithoutSettingsFileShowsDefaultsAndTheProgramFolder) {
    const velmora::test::ProgramRun run = Run({"settings"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    QStringList names;
    for (const auto& line : Lines(run.out)) names << line.first;
    // Comparing the full list makes a missing, extra, repeated or moved line fail.
    EXPECT_EQ(names, QStringList({"FullScreen", "CompValue", "GrowStep", "RotStep", "InstallPath",
                                  "CurrentFrame", "FrameCount", "PhotoPath", "HORZ_OFF", "VERT_OFF",
                                  "HORZ_PCT", "VERT_PCT", "WebSite", "WallpaperPath",
                                  "OutputResolution", "InstallDirectory", "SharedDirectory"}));
    const QMap<QString, QString> v = Values(run.out);
    const QMap<QString, QString> expected = {
        {"FullScreen", "0"},        {"CompValue", "30"},   {"GrowStep", "3"},   {"RotStep", "3"},
        {"InstallPath", ""},        {"CurrentFrame", "0"}, {"FrameCount", "0"}, {"PhotoPath", ""},
        {"HORZ_OFF", "0"},          {"VERT_OFF", "0"},     {"HORZ_PCT", "100"}, {"VERT_PCT", "100"},
        {"OutputResolution", "300"}};
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // value() also returns an empty string for an absent name, so for InstallPath and
        // PhotoPath it is the name list above that proves the lines were printed.
        EXPECT_EQ(v.value(it.key()), it.value()) << it.key().toStdString();
    }
    // absolutePath() ends without a slash, while the command prints its directories with one.
    const QString programFolder = QFileInfo(velmora::test::CliProgram()).absolutePath() + "/";
    EXPECT_EQ(v.value("InstallDirectory"), programFolder);
    EXPECT_EQ(v.value("SharedDirectory"), programFolder);  // a program folder shares nothing

    // Reading never creates the settings file or its folder.
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
    // Checked apart from the file, as a run could leave an empty folder behind.
    EXPECT_FALSE(QFileInfo::exists(config_.filePath("velmora")));
}

TEST_F(SettingsCommand, ShowsStoredValuesWithTheirClamps) {
    // FrameCount, VERT_OFF and HORZ_PCT are left out on purpose, to show what a file that lacks
    // them yields.
    WriteSettings(
        "[General]\n"
        "FullScreen=2\n"
        "CompValue=10\n"
        "GrowStep=-4\n"
        "RotStep=banana\n"
        "InstallPath=/opt/velmora\n"
        "CurrentFrame=41\n"
        "PhotoPath=/home/ann/Pictures\n"
        "HORZ_OFF=-12\n"
        "VERT_PCT=97\n"
        "OutputResolution=150\n");
    const velmora::test::ProgramRun run = Run({"settings"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QMap<QString, QString> v = Values(run.out);
    EXPECT_EQ(v.value("FullScreen"), "2");
    EXPECT_EQ(v.value("CompValue"), "30");  // below 30 reads 30
    EXPECT_EQ(v.value("GrowStep"), "3");    // below 1 reads 3
    EXPECT_EQ(v.value("RotStep"), "3");     // unreadable: default
    EXPECT_EQ(v.value("InstallPath"), "/opt/velmora");
    EXPECT_EQ(v.value("CurrentFrame"), "41");
    // No counter stored: the next frame choice counts on from the current project.
    EXPECT_EQ(v.value("FrameCount"), "41");
    EXPECT_EQ(v.value("PhotoPath"), "/home/ann/Pictures");
    // Offsets may be negative, unlike GrowStep, where -4 is replaced by 3.
    EXPECT_EQ(v.value("HORZ_OFF"), "-12");
    EXPECT_EQ(v.value("VERT_OFF"), "0");
    EXPECT_EQ(v.value("HORZ_PCT"), "100");
    EXPECT_EQ(v.value("VERT_PCT"), "97");
    EXPECT_EQ(v.value("OutputResolution"), "300");  // neither 100 nor 300: the print size
    // The settings file existed, so the install directory is InstallPath.
    EXPECT_EQ(v.value("InstallDirectory"), "/opt/velmora/");
}

TEST_F(SettingsCommand, KeepsValuesAboveTheClamps) {
    WriteSettings(
        "[General]\nCompValue=250\nGrowStep=7\nRotStep=1\nFrameCount=9\nOutputResolution=100\n");
    const QMap<QString, QString> v = Values(Run({"settings"}).out);
    EXPECT_EQ(v.value("CompValue"), "250");
    EXPECT_EQ(v.value("GrowStep"), "7");
    // 1 is the lowest step that is kept; the test above shows a lower one replaced by 3.
    EXPECT_EQ(v.value("RotStep"), "1");
    // A stored counter is shown as it is, with no CurrentFrame needed.
    EXPECT_EQ(v.value("FrameCount"), "9");
    EXPECT_EQ(v.value("OutputResolution"), "100");
    // The file exists but names no install path: the program folder stays in use.
    EXPECT_EQ(v.value("InstallDirectory"),
              QFileInfo(velmora::test::CliProgram()).absolutePath() + "/");
}

TEST_F(SettingsCommand, ExtraArgumentsAreAUsageError) {
    const velmora::test::ProgramRun run = Run({"settings", "--all"});
    // Wrong usage exits with 2, a settings file that cannot be read with 1.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith("usage: velmora-cli settings")) << run.err.toStdString();
}

TEST_F(SettingsCommand, UnreadableSettingsFileFailsWithAReason) {
    WriteSettings("[General]\nCompValue=60\n");
    // An empty permission set takes away all access, the owner's included.
    ASSERT_TRUE(QFile::setPermissions(SettingsFile(), QFileDevice::Permissions()));
    // Some accounts, such as root, can read the file regardless of its permissions, so the case is
    // tried first and skipped where it cannot arise.
    if (QFile(SettingsFile()).open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "running with rights that read any file";
    }
    const velmora::test::ProgramRun run = Run({"settings"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("velmora-cli: ")) << run.err.toStdString();
    // Exactly one line break means the reason is a single, finished line.
    EXPECT_EQ(run.err.count('\n'), 1);
}

TEST_F(SettingsCommand, SettingsPathThatIsNoFileFailsWithAReason) {
    // Creates a folder at the path of settings.ini itself.
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    const velmora::test::ProgramRun run = Run({"settings"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "velmora-cli: cannot read the settings file " + SettingsFile() +
                           ": it is a directory\n");
}

// A file over the settings bound is named with the reason; the other commands say once that
// it is not read, as they then fall back to the program's folder; the file stays as it was.
TEST_F(SettingsCommand, SettingsFileOverItsBoundIsNamedWithTheReason) {
    // The filler sits in an ini comment line, so the size alone is at issue: 10 + 13 + 2 + 70000 +
    // 1 = 70026 bytes, over the bound of 65536.
    const QByteArray big = "[General]\nCompValue=60\n; " + QByteArray(70000, 'x') + "\n";
    WriteSettings(big);
    const velmora::test::ProgramRun run = Run({"settings"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "velmora-cli: cannot read the settings file " + SettingsFile() +
                           ": it is larger than 65536 bytes\n");

    const velmora::test::ProgramRun projects = Run({"projects"});
    // A count of exactly 1 fails both when the notice is missing and when it is repeated.
    EXPECT_EQ(projects.err.count("the settings file " + SettingsFile() +
                                 " is not read (it is larger than 65536 bytes)"),
              1)
        << projects.err.toStdString();
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared after both commands have run, so neither may have shortened or rewritten the file.
    EXPECT_EQ(file.readAll(), big);
}

}  // namespace

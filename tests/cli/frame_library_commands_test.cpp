// velmora-cli packs, frames and index, run as a program over an install directory of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cli/cli_program.h"
#include "frames/frame_fixtures.h"
#include "support/named_pipe.h"
#include "support/program_run.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// Each test gets a fresh pair of temporary directories: one holds the settings file, the other is
// the install directory that file names. A test lays out pack folders there, runs the real program
// through Run, then compares exit code, standard output and standard error. Runs within one test
// share both directories, so files left by one run are seen by the next.
class FrameCommands : public ::testing::Test {
protected:
    // Written in the constructor body because it needs both directories, which exist once the
    // members are initialised.
    FrameCommands() {
        test::WriteFileBytes(config_.filePath("velmora/settings.ini"),
                             "[General]\nInstallPath=" + install_.Path().toUtf8() + "\n");
    }

    // Passes the configuration directory along, so the program finds velmora/settings.ini under
    // it. Every call starts a new process, so a test may rewrite the settings between two calls
    // and the next run works from the new ones.
    test::ProgramRun Run(const QStringList& args, int timeoutMs = 60000) const {
        return test::RunProgram(velmora::test::CliProgram(), args, config_.path(), timeoutMs);
    }

    QTemporaryDir config_;
    test::TempInstallDir install_;
};

TEST_F(FrameCommands, PacksListsNameFramesAndLabel) {
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold",
                                    test::ColouredFrames({"a.png", "b.png", "c.png"})));
    ASSERT_TRUE(test::WriteTag(install_.Path(), "Gold"));
    // A folder without an archive still counts as a pack, listed with 0 frames and no label, while
    // the folder beginning with a dot must not appear at all.
    install_.MakeDir("6X4/Wood");
    install_.MakeDir("6X4/.git");

    const test::ProgramRun run = Run({"packs"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Gold\t3\tyes\nWood\t0\tno\n");
}

TEST_F(FrameCommands, FramesListsThePackInBrowserOrder) {
    // The names are handed over as b, A, c, so a listing that merely repeated that order would
    // fail.
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold",
                                    test::ColouredFrames({"b.png", "A.png", "c.png"})));
    const test::ProgramRun run = Run({"frames", "Gold"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "A.png\nb.png\nc.png\n");
}

TEST_F(FrameCommands, IndexBuildsOnceThenLoads) {
    std::vector<test::FixtureFrame> frames = test::ColouredFrames({"a.png", "b.png"});
    // These bytes are no picture, so this frame gets no thumbnail: it counts in the total of 3 and
    // is the 1 missing.
    frames.push_back({"c.png", "broken"});
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold", frames));

    const test::ProgramRun first = Run({"index", "Gold"});
    // Must follow the first run: as a separate process it can report "loaded" only from what that
    // run left on disk.
    const test::ProgramRun second = Run({"index", "Gold"});

    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, "built 3, 1 missing\n");
    EXPECT_EQ(second.out, "loaded 3, 1 missing\n");
    EXPECT_TRUE(QFileInfo::exists(install_.File("6X4/Gold/TAGS/a.vm0")));
}

TEST_F(FrameCommands, IndexOfAPackWithoutFramesFailsAndMakesNoIndex) {
    install_.MakeDir("6X4/Empty");
    const test::ProgramRun run = Run({"index", "Empty"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("the pack has no frames")) << run.err.toStdString();
    // A failed run must not leave a TAGS folder behind, as a later run could take it for an index
    // already built.
    EXPECT_FALSE(QFileInfo::exists(install_.File("6X4/Empty/TAGS")));
}

TEST_F(FrameCommands, FramesSaysWhyThePacksArchiveCannotBeRead) {
    struct Case {
        const char* pack;
        QByteArray archive;  // empty: no frame.pak; "pipe": a named pipe
        // Starts at /6X4/ because the install directory before it differs from run to run; the
        // message is searched for this part.
        const char* reason;
    };
    const Case cases[] = {
        {"Missing", "", "/6X4/Missing/frame.pak: no such file"},
        {"Damaged", "not a pak file",
         "/6X4/Damaged/frame.pak is not a pak file this program can read: it does not begin with "
         "a local file header signature"},
        {"Pipe", "pipe",
         "/6X4/Pipe/frame.pak is not a pak file this program can read: the file cannot be "
         "opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        const QString archive = install_.File(QString("6X4/%1/frame.pak").arg(c.pack));
        // The folder has to come first, since a named pipe cannot be made in a directory that does
        // not exist.
        install_.MakeDir(QString("6X4/") + c.pack);
        // Tested before the general case, which would otherwise write the word "pipe" into an
        // ordinary file.
        if (c.archive == "pipe") {
            ASSERT_TRUE(test::MakeNamedPipe(archive));
        } else if (!c.archive.isEmpty()) {
            ASSERT_TRUE(test::WriteFileBytes(archive, c.archive));
        }
        const test::ProgramRun run = Run({"frames", c.pack});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        // One newline means the whole reason fits on a single line of standard error.
        EXPECT_EQ(run.err.count('\n'), 1);
        EXPECT_TRUE(run.err.contains(c.reason)) << run.err.toStdString();
    }
}

TEST_F(FrameCommands, FramesOfAnArchiveWithoutEntriesSaysSo) {
    test::ZipEntry unlisted = test::StoredEntry("a.png", test::PictureBytes(8, 8, Qt::red));
    unlisted.listed = false;  // the archive opens, but its directory names nothing
    ASSERT_TRUE(test::WriteZipFile(install_.File("6X4/Bare/frame.pak"), test::MakeZip({unlisted})));
    const test::ProgramRun run = Run({"frames", "Bare"});
    // Unlike an unreadable archive, one with no entries is a success: the output is empty and the
    // note goes to standard error.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "velmora-cli: the pack Bare has no frames\n");
}

TEST_F(FrameCommands, PacksSaysWhereItLookedWhenItFindsNone) {
    const QString packs = install_.File("6X4");
    // No 6X4 folder, then no install directory at all: errors.
    test::ProgramRun run = Run({"packs"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("no frame packs found: there is no folder " + packs))
        << run.err.toStdString();
    // Points the settings at a folder that is never created, so the message must blame the install
    // directory and not 6X4.
    test::WriteFileBytes(config_.filePath("velmora/settings.ini"),
                         "[General]\nInstallPath=" + install_.File("gone").toUtf8() + "\n");
    run = Run({"packs"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("no frame packs found: the install directory " +
                                 install_.File("gone") + "/ does not exist"))
        << run.err.toStdString();
    // An empty 6X4 folder: an empty list, and a note saying so.
    test::WriteFileBytes(config_.filePath("velmora/settings.ini"),
                         "[General]\nInstallPath=" + install_.Path().toUtf8() + "\n");
    // Creates 6X4 as the parent, while the dot folder inside is not counted as a pack.
    install_.MakeDir("6X4/.hidden");
    run = Run({"packs"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "velmora-cli: no frame packs found in " + packs + "\n");
}

// A named pipe where a command reads a file: refused at once, with the usual fall-back.
TEST_F(FrameCommands, NamedPipesAreRefusedAtOnce) {
    ASSERT_TRUE(
        test::WriteFramePak(install_.Path(), "6X4", "Gold", test::ColouredFrames({"a.png"})));
    // With TAGS already present the index run is expected to say "loaded", not "built".
    install_.MakeDir("6X4/Gold/TAGS");
    // Opening a pipe for reading normally blocks until something opens it for writing, which
    // nothing here does.
    ASSERT_TRUE(test::MakeNamedPipe(install_.File("6X4/Gold/TAGS/a.vm0")));
    ASSERT_TRUE(test::MakeNamedPipe(install_.File("6X4/Gold/tag.bmp")));
    struct Case {
        QStringList args;
        int exitCode;
        QByteArray out;
    };
    const Case cases[] = {
        {{"index", "Gold"}, 0, "loaded 1, 1 missing\n"},  // the thumbnail is missing
        {{"packs"}, 0, "Gold\t1\tno\n"},                  // the label is missing
    };
    constexpr int kTimeoutMs = 10000;  // a run that waits on a pipe is killed and fails
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const test::ProgramRun run = Run(c.args, kTimeoutMs);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
    }

    // The settings file: `settings` refuses it, and the other commands read no install path
    // from it, so they look in the program's own folder.
    const QString settings = config_.filePath("velmora/settings.ini");
    // The ordinary file has to go first, because a pipe cannot be made at a path already in use.
    ASSERT_TRUE(QFile::remove(settings));
    ASSERT_TRUE(test::MakeNamedPipe(settings));
    const test::ProgramRun refused = Run({"settings"}, kTimeoutMs);
    EXPECT_EQ(refused.exitCode, 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("cannot read the settings file")) << refused.err.toStdString();
    // Only the exit code is compared. Since packs exits with 1 when there is no 6X4 folder, this
    // needs one beside the program.
    const test::ProgramRun listed = Run({"packs"}, kTimeoutMs);
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    // Gold exists in the test's install directory, so failing to find it, with the program's
    // folder named, shows that the settings were not used.
    const test::ProgramRun fellBack = Run({"frames", "Gold"}, kTimeoutMs);
    EXPECT_EQ(fellBack.exitCode, 1) << fellBack.err.toStdString();
    EXPECT_TRUE(fellBack.err.contains("no pack named Gold in " +
                                      QFileInfo(velmora::test::CliProgram()).absolutePath()))
        << fellBack.err.toStdString();
}

TEST_F(FrameCommands, RefusesPacksThatAreNotInstalledOrNotPlainNames) {
    // The only pack lies under 4X6, so "../4X6/Gold" leads to a real archive once the path is
    // collapsed, and must still be refused.
    ASSERT_TRUE(
        test::WriteFramePak(install_.Path(), "4X6", "Gold", test::ColouredFrames({"a.png"})));
    const QStringList before = test::TreeOf(install_.Path());
    for (const QString& pack :
         {QString("Missing"), QString("../4X6/Gold"), QString(".."), QString("/tmp")}) {
        for (const char* command : {"frames", "index"}) {
            const test::ProgramRun run = Run({command, pack});
            EXPECT_EQ(run.exitCode, 1) << command << " " << pack.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
    // After all eight runs, four names with two commands each, the tree must be unchanged, so
    // index created nothing.
    EXPECT_EQ(test::TreeOf(install_.Path()), before);
    // A wrong number of arguments exits with 2, apart from the 1 given for a pack that is refused.
    EXPECT_EQ(Run({"frames"}).exitCode, 2);
    EXPECT_EQ(Run({"packs", "extra"}).exitCode, 2);
}

}  // namespace
}  // namespace velmora

// velmora-cli packs, frames and index, run as a program over an install directory of its own.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "frames/frame_fixtures.h"
#include "support/program_run.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// The program learns of install_ through InstallPath in the settings file, which the constructor
// writes before a test body runs; Run then hands over config_ as the configuration folder. Packs
// are written below install_ by the test and read back by the program.
class FrameCommands : public ::testing::Test {
protected:
    FrameCommands() {
        test::WriteFileBytes(config_.filePath("velmora/settings.ini"),
                             "[General]\nInstallPath=" + install_.Path().toUtf8() + "\n");
    }

    test::ProgramRun Run(const QStringList& args) const {
        return test::RunProgram(VELMORA_CLI, args, config_.path());
    }

    QTemporaryDir config_;
    test::TempInstallDir install_;
};

TEST_F(FrameCommands, PacksListsNameFramesAndLabel) {
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold",
                                    test::ColouredFrames({"a.png", "b.png", "c.png"})));
    ASSERT_TRUE(test::WriteTag(install_.Path(), "Gold"));
    // A folder without an archive still counts as a pack, with 0 frames and no label; the hidden
    // .git folder must not appear.
    install_.MakeDir("6X4/Wood");
    install_.MakeDir("6X4/.git");

    const test::ProgramRun run = Run({"packs"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Gold\t3\tyes\nWood\t0\tno\n");
}

TEST_F(FrameCommands, FramesListsThePackInBrowserOrder) {
    // The archive holds b, A, c, so a listing in archive order would fail.
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold",
                                    test::ColouredFrames({"b.png", "A.png", "c.png"})));
    const test::ProgramRun run = Run({"frames", "Gold"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "A.png\nb.png\nc.png\n");
}

TEST_F(FrameCommands, IndexBuildsOnceThenLoads) {
    std::vector<test::FixtureFrame> frames = test::ColouredFrames({"a.png", "b.png"});
    // These bytes decode to no picture: the frame still counts among the 3, and is the 1 missing.
    frames.push_back({"c.png", "broken"});
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold", frames));

    const test::ProgramRun first = Run({"index", "Gold"});
    // Must follow the first run: it finds the index that run left under TAGS and loads it rather
    // than building again.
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
    EXPECT_FALSE(QFileInfo::exists(install_.File("6X4/Empty/TAGS")));
}

TEST_F(FrameCommands, RefusesPacksThatAreNotInstalledOrNotPlainNames) {
    // Gold exists under 4X6 only, so "../4X6/Gold" would lead from 6X4 to a real archive; it must
    // be refused for its name.
    ASSERT_TRUE(
        test::WriteFramePak(install_.Path(), "4X6", "Gold", test::ColouredFrames({"a.png"})));
    const QStringList before = test::TreeOf(install_.Path());
    for (const QString& pack : {QString("Missing"), QString("../4X6/Gold"), QString(".."),
                                QString("/tmp")}) {
        for (const char* command : {"frames", "index"}) {
            const test::ProgramRun run = Run({command, pack});
            EXPECT_EQ(run.exitCode, 1) << command << " " << pack.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
    // Equal trees show that not even index left a new file or folder behind.
    EXPECT_EQ(test::TreeOf(install_.Path()), before);
    // Too few or too many arguments are usage errors, told apart from the refusals by exit code 2.
    EXPECT_EQ(Run({"frames"}).exitCode, 2);
    EXPECT_EQ(Run({"packs", "extra"}).exitCode, 2);
}

}  // namespace
}  // namespace velmora

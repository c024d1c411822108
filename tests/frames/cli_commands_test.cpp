// velmora-cli packs, frames and index, run as a program over an install directory of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "frames/frame_fixtures.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class FrameCommands : public ::testing::Test {
protected:
    FrameCommands() {
        test::WriteFileBytes(config_.filePath("velmora/settings.ini"),
                             "[General]\nInstallPath=" + install_.Path().toUtf8() + "\n");
    }

    CliRun Run(const QStringList& args) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config_.path());
        env.remove("XDG_RUNTIME_DIR");
        process.setProcessEnvironment(env);
        process.start(VELMORA_CLI, args);
        CliRun run;
        if (!process.waitForFinished(30000)) return run;
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QTemporaryDir config_;
    test::TempInstallDir install_;
};

TEST_F(FrameCommands, PacksListsNameFramesAndLabel) {
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold",
                                    test::ColouredFrames({"a.png", "b.png", "c.png"})));
    ASSERT_TRUE(test::WriteTag(install_.Path(), "Gold"));
    install_.MakeDir("6X4/Wood");
    install_.MakeDir("6X4/.git");

    const CliRun run = Run({"packs"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Gold\t3\tyes\nWood\t0\tno\n");
}

TEST_F(FrameCommands, FramesListsThePackInBrowserOrder) {
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold",
                                    test::ColouredFrames({"b.png", "A.png", "c.png"})));
    const CliRun run = Run({"frames", "Gold"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "A.png\nb.png\nc.png\n");
}

TEST_F(FrameCommands, IndexBuildsOnceThenLoads) {
    std::vector<test::FixtureFrame> frames = test::ColouredFrames({"a.png", "b.png"});
    frames.push_back({"c.png", "broken"});
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "6X4", "Gold", frames));

    const CliRun first = Run({"index", "Gold"});
    const CliRun second = Run({"index", "Gold"});

    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, "built 3, 1 missing\n");
    EXPECT_EQ(second.out, "loaded 3, 1 missing\n");
    EXPECT_TRUE(QFileInfo::exists(install_.File("6X4/Gold/TAGS/a.vm0")));
}

TEST_F(FrameCommands, RefusesPacksThatAreNotInstalledOrNotPlainNames) {
    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "4X6", "Gold", test::ColouredFrames({"a.png"})));
    const QStringList before = test::TreeOf(install_.Path());
    for (const QString& pack : {QString("Missing"), QString("../4X6/Gold"), QString(".."),
                                QString("/tmp")}) {
        for (const char* command : {"frames", "index"}) {
            const CliRun run = Run({command, pack});
            EXPECT_EQ(run.exitCode, 1) << command << " " << pack.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
    EXPECT_EQ(test::TreeOf(install_.Path()), before);
    EXPECT_EQ(Run({"frames"}).exitCode, 2);
    EXPECT_EQ(Run({"packs", "extra"}).exitCode, 2);
}

}  // namespace
}  // namespace velmora

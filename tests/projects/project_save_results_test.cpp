// What the project save gives back: project N at its project file, or the first failure,
// naming the file, logged once in velmora.projects when the save made it (the JPEG writer
// logs its own).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "platform/safe_save.h"
#include "projects/project_companion.h"
#include "projects/project_fixtures.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/save_hazards.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// Makes the project save fail at one step after another and checks what it returns and logs, then
// checks a save that succeeds. The constructor gives every test a creation with a photo and the
// number 7, so a test only has to arrange its obstacle. An obstacle is either put in place before
// the save or made by the JPEG writer passed to SaveProject, which runs in the middle of it. The
// obstacles outlast a save, so the loops clear them before the next case.
class ProjectSaveResults : public ::testing::Test, public test::ProjectWorldFixture {
protected:
    ProjectSaveResults() {
        GivePhoto(test::QuarteredPhoto());
        projectNumber = {.value = 7, .own = true};
    }
    // A folder where the save wants a file, with a file in it so nothing can replace it.
    void BlockWith(const QString& path) {
        QDir().mkpath(path);
        test::WriteFileBytes(path + "/kept", "a file");
    }
};

TEST_F(ProjectSaveResults, AFailureNamesTheFileAndIsLoggedOnce) {
    const QString jpeg = MyFrames("frame_00007.jpg");
    const QString file = MyFrames("frame_00007.alv");
    const QString companion = ProjectCompanionPath(file);
    // The JPEG written, then what the later steps meet made.
    const auto jpegThen = [](std::function<void()> then) -> CreationJpegWriter {
        // The step is copied into the returned writer, which runs only after jpegThen has
        // returned. What the step itself captures by reference are the test's own variables, and
        // those live longer than the cases.
        return [then](const Creation& creation, const QString& path) {
            const OutputResult written = test::WriteMatteJpeg(creation, path);
            then();
            return written;
        };
    };
    test::FileSizeLimit limit;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        CreationJpegWriter writer;
        QString reason;
        QString path;
        const char* logged;  // the category of the one warning; none when the writer logs
    };
    // The cases follow the save from its first check to its last write: photo, JPEG, project file,
    // companion, CurrentFrame. Each reason names the file of the failing step, and path repeats
    // that file; only the case without a photo has no file to name.
    const Case cases[] = {
        {"no photo", [&] { creation.photo.Reset(); }, test::WriteMatteJpeg,
         "no project saved: the creation has no photo", "", "velmora.projects"},
        {"the JPEG cannot be written", [] {},
         [&](const Creation&, const QString&) {
             return OutputResult::Failed("cannot write " + jpeg + ": disk full", jpeg);
         },
         "cannot write " + jpeg + ": disk full", jpeg, nullptr},
        {"the JPEG cannot take its name", [&] { BlockWith(jpeg); }, test::WriteMatteJpeg,
         "cannot write " + jpeg + ": it is a directory", jpeg, "velmora.projects"},
        {"the project file cannot take its name", [&] { BlockWith(file); }, test::WriteMatteJpeg,
         "cannot write " + file + ": it is a directory", file, "velmora.projects"},
        {"the project file cannot be written", [] {},
         jpegThen([&] { limit.Set(1000); }),  // a project file is 29012 bytes
         "cannot write " + file + ": File too large", file, "velmora.projects"},
        {"the companion cannot be written", [] {}, jpegThen([&] { BlockWith(companion); }),
         "cannot write " + companion + ": it is a directory", companion, "velmora.projects"},
        {"CurrentFrame cannot be set", [&] { BlockWith(settings.FilePath() + ".lock"); },
         test::WriteMatteJpeg, "cannot set CurrentFrame to 7 in " + settings.FilePath(),
         settings.FilePath(), "velmora.projects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(MyFrames("")).removeRecursively();
        // The blocked lock is beside the settings file and not in MyFrames, so clearing MyFrames
        // does not remove it.
        QDir(settings.FilePath() + ".lock").removeRecursively();
        // The first case takes the photo away, and without a new one all later cases would stop at
        // that same check.
        GivePhoto(test::QuarteredPhoto());
        c.arrange();
        ProjectWorld world = World();
        // Starts after the obstacle is arranged, so that only what the save logs is counted.
        const test::LogCapture log;

        const OutputResult saved = SaveProject(world, c.writer);
        limit.Lift();

        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.reason.toStdString(), c.reason.toStdString());
        EXPECT_EQ(saved.path.toStdString(), c.path.toStdString());
        const std::vector<test::LoggedMessage> warnings = log.Warnings();
        // An assertion that ends the test, because the first warning is read just below.
        ASSERT_EQ(warnings.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(warnings[0].category.toStdString(), c.logged);
            EXPECT_EQ(warnings[0].text.toStdString(), c.reason.toStdString());
        }
        // A failed save must also leave no temporary file behind, whichever step it stopped at.
        for (const QString& name : test::TreeOf(MyFrames(""))) {
            EXPECT_FALSE(platform::IsSafeSaveTemporaryName(QFileInfo(name).fileName()))
                << name.toStdString();
        }
    }
}

TEST_F(ProjectSaveResults, EitherProjectFileMeetsEachHazardSafely) {
    for (const char* name : {"frame_00007.jpg", "frame_00007.alv"}) {
        for (const test::SaveHazardCase& hazard : test::SaveHazardCases()) {
            SCOPED_TRACE(std::string(name) + ", " + hazard.name);
            QDir(MyFrames("")).removeRecursively();
            test::SaveHazardScene scene;
            // A hazard that cannot be arranged is skipped. The scene is made anew in each round,
            // after the folder is cleared, so no hazard meets what the last one left.
            if (!scene.Arrange(hazard, MyFrames(name))) continue;
            const OutputResult saved = Save();
            // The outcome is passed on rather than asserted here, as the scene decides what each
            // hazard requires.
            scene.ExpectSafe(hazard, saved.ok, saved.reason);
        }
    }
}

TEST_F(ProjectSaveResults, ASuccessIsTheProjectAtItsFile) {
    const test::LogCapture log;

    const OutputResult saved = Save();

    ASSERT_TRUE(saved) << saved.reason.toStdString();
    EXPECT_EQ(saved.made.toStdString(), "project 7");
    // The path is that of the project file, not of the JPEG, and a successful save logs nothing at
    // any level.
    EXPECT_EQ(saved.path.toStdString(), MyFrames("frame_00007.alv").toStdString());
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
}  // namespace velmora

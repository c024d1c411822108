// A save killed at any moment leaves the previous project readable: a child process saves
// project 7 over and over and is killed at random moments, a hundred times.
#include <gtest/gtest.h>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <set>
#include <utility>

#include "projects/project_file_io.h"
#include "projects/project_fixtures.h"
#include "projects/project_list.h"

namespace velmora {
namespace {

class KilledSaveTest : public ::testing::Test, public test::ProjectWorldFixture {};

TEST_F(KilledSaveTest, EveryKillLeavesAReadableProject) {
    GivePhoto(test::QuarteredPhoto());
    projectNumber = {.value = 7, .own = true};
    ASSERT_TRUE(Save());
    QRandomGenerator random(14);
    std::set<std::pair<int32_t, int32_t>> savesSeen;  // (process, round) of each save found

    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE(kill);
        QProcess child;
        child.start(PROJECT_SAVE_CHILD, {Install()});
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the saving program did not start";
        // A save takes some tens of milliseconds: the kills fall anywhere in the first few.
        QThread::usleep(random.bounded(150000u));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(30000));

        const ProjectFileReading reading = ReadProjectFile(MyFrames("frame_00007.alv"));
        ASSERT_TRUE(reading.project) << reading.refusal.toStdString();
        EXPECT_TRUE(reading.mended.isEmpty());
        const Image jpeg = DecodeImageFile(MyFrames("frame_00007.jpg"));
        ASSERT_TRUE(jpeg.HasPicture());
        EXPECT_EQ(jpeg.Picture().size(), QSize(600, 400));
        EXPECT_EQ(settings.ReadNumber(platform::setting::kCurrentFrame), 7);
        const ProjectHeader& saved = reading.project->header;
        savesSeen.insert({saved.photoY, saved.photoX});
    }
    // What a killed save leaves aside is never listed as a project.
    EXPECT_EQ(ListProjectPictures(Install()), QStringList{"frame_00007.jpg"});
    RecordProperty("different saves found after the kills", static_cast<int>(savesSeen.size()));
}

}  // namespace
}  // namespace velmora

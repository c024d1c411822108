// Project paths and the numbering of new projects.
#include "projects/project_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

#include "platform/settings.h"
#include "projects/project_paths.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// Allocates numbers for new projects and checks the paths built from them and the numbers read
// back from file names. Allocation raises the count in the settings file by one, or the current
// number when no count is stored, passes over numbers that already have files in MyFrames, and
// stores the result as the new count. Reading a name back accepts only the exact spelling that the
// path functions produce.
TEST(ProjectNumberTest, TakesTheNumberAfterFrameCountOrTheCurrentOneAndWritesItBack) {
    struct Case {
        std::optional<int32_t> frameCount;  // none: the value is missing
        int32_t current;
        int32_t taken;
    };
    const Case cases[] = {
        {41, 3, 42},
        {std::nullopt, 7, 8},  // without FrameCount the current number is raised
        // Five digits hold the number: after 99999, and from a count no save could have
        // made, the count starts again at 1.
        {99998, 5, 99999},
        {99999, 5, 1},
        {INT32_MAX, 5, 1},
        {-7, 5, 1},
        {0, 5, 1},
        {std::nullopt, 123456, 1},
    };
    for (const Case& c : cases) {
        // Each case gets its own directory and settings file, so a count written back by one case
        // cannot stand in for the missing count of another.
        test::TempInstallDir install;
        platform::SettingsStore settings(install.File("settings.ini"));
        if (c.frameCount) {
            ASSERT_TRUE(settings.WriteNumber(platform::setting::kFrameCount, *c.frameCount));
        }
        // INT32_MAX needs the range check before the addition, because raising it by one would
        // overflow a signed integer.
        EXPECT_EQ(AllocateProjectNumber(settings, install.Path(), c.current), c.taken) << c.current;
        EXPECT_EQ(settings.ReadNumber(platform::setting::kFrameCount), c.taken) << c.current;
    }
}

TEST(ProjectNumberTest, SkipsNumbersThatAlreadyHaveSavedProjects) {
    test::TempInstallDir install;
    platform::SettingsStore settings(install.File("settings.ini"));
    ASSERT_TRUE(settings.WriteNumber(platform::setting::kFrameCount, 4));
    // Either file alone occupies its number. The count of 4 suggests 5, which has a JPEG, then 6,
    // which has a project file, and so 7 is taken.
    ASSERT_TRUE(test::WriteFileBytes(install.File("MyFrames/frame_00005.jpg"), "x"));
    ASSERT_TRUE(test::WriteFileBytes(install.File("MyFrames/frame_00006.alv"), "x"));

    EXPECT_EQ(AllocateProjectNumber(settings, install.Path(), 0), 7);

    EXPECT_EQ(settings.ReadNumber(platform::setting::kFrameCount), 7);
    EXPECT_EQ(ProjectFilePath(install.Path(), 42), install.Path() + "MyFrames/frame_00042.alv");
    EXPECT_EQ(ProjectJpegPath(install.Path(), 7), install.Path() + "MyFrames/frame_00007.jpg");
    EXPECT_EQ(ProjectFolderPath(install.Path()), install.Path() + "MyFrames/");
}

TEST(ProjectNumberTest, OnlyFrameAndFiveDigitsNameANumberedProjectFile) {
    struct Case {
        const char* name;
        std::optional<int32_t> number;
    };
    const Case cases[] = {
        {"frame_00042.alv", 42},
        {"frame_00000.alv", 0},
        {"frame_99999.alv", 99999},
        {"holiday.alv", std::nullopt},
        {"frame_00042 copy.alv", std::nullopt},
        {"frame_0042.alv", std::nullopt},
        {"frame_123456.alv", std::nullopt},
        {"frame_-0001.alv", std::nullopt},
        {"frame_00042.jpg", std::nullopt},
        {"Frame_00042.alv", std::nullopt},
        {"frame_00042.alv\n", std::nullopt},
        {"", std::nullopt},
    };
    // The whole name has to match, including letter case and length, so a trailing newline is
    // enough to refuse it.
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectNumberOfFileName(c.name), c.number) << c.name;
    }
}

}  // namespace
}  // namespace velmora

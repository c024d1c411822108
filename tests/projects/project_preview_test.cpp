// The preview of the project saved last: its JPEG decoded from MyFrames, released on demand.
#include <QImage>

#include <gtest/gtest.h>

#include "projects/project_paths.h"
#include "projects/project_preview.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// Loads a project's JPEG by install directory and number, and checks what the preview holds
// afterwards. A new or released preview holds no picture, and each load decides the state anew, so
// a failed load leaves nothing from the one before.
TEST(ProjectPreview, LoadsTheProjectsJpegAndReleasesIt) {
    test::TempInstallDir install;
    // QImage::save creates no folders, so MyFrames has to exist first.
    install.MakeDir("MyFrames");
    QImage saved(100, 80, QImage::Format_RGB32);
    saved.fill(Qt::yellow);
    ASSERT_TRUE(saved.save(ProjectJpegPath(install.Path(), 7), "JPEG"));
    ProjectPreview preview;
    EXPECT_TRUE(preview.Picture().IsNone());

    preview.Load(install.Path(), 7);
    ASSERT_TRUE(preview.Picture().HasPicture());
    EXPECT_EQ(preview.Picture().Width(), 100);
    EXPECT_EQ(preview.Picture().Height(), 80);

    preview.Release();
    EXPECT_TRUE(preview.Picture().IsNone());
}

TEST(ProjectPreview, AMissingOrUndecodableJpegGivesNoPicture) {
    test::TempInstallDir install;
    // Project 3 has a file that does not decode and project 4 has no file; both must end the same
    // way.
    ASSERT_TRUE(test::WriteFileBytes(ProjectJpegPath(install.Path(), 3), "not a picture"));
    ProjectPreview preview;
    for (const int32_t project : {3, 4}) {
        preview.Load(install.Path(), project);
        EXPECT_FALSE(preview.Picture().HasPicture()) << project;
    }
}

TEST(ProjectPreview, LoadingAnotherProjectReplacesThePicture) {
    test::TempInstallDir install;
    install.MakeDir("MyFrames");
    QImage saved(40, 30, QImage::Format_RGB32);
    saved.fill(Qt::blue);
    ASSERT_TRUE(saved.save(ProjectJpegPath(install.Path(), 1), "JPEG"));
    ProjectPreview preview;
    preview.Load(install.Path(), 1);
    ASSERT_EQ(preview.Picture().Width(), 40);

    // Project 2 has no JPEG. Keeping the blue picture would show project 1 under another project's
    // number.
    preview.Load(install.Path(), 2);

    EXPECT_FALSE(preview.Picture().HasPicture());
}

}  // namespace
}  // namespace velmora

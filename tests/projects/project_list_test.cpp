// The project browser's list and its pages, and the cell pictures: their drawn sizes and their
// reduced decode.
#include "projects/project_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include "frames/frame_fixtures.h"
#include "projects/project_cell_picture.h"
#include "projects/project_delete.h"
#include "projects/project_file.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// A project file of the right size beside each listed picture.
void WriteProjectFileBeside(const test::TempInstallDir& install, const QString& picture,
                            qsizetype size = kProjectFileSize) {
    // A failed assertion here leaves only this helper; the test that called it goes on. The
    // content is all zeros, which is enough for the list because it goes by the file's size.
    ASSERT_TRUE(test::WriteFileBytes(install.File("MyFrames/" + ProjectFileNameOfPicture(picture)),
                                     QByteArray(size, 0)));
}

// A picture is listed only if it has a .jpg extension in either case, is a file, and has a project
// file of the right size beside it. Names sort by character code, so the capitals of OLD.JPG come
// first, and the padded numbers sort by value.
TEST(ProjectListTest, ListsThePicturesOfMyFramesWithTheirProjectFilesSortedByName) {
    test::TempInstallDir install;
    for (const char* name :
         {"frame_00010.jpg", "frame_00002.jpg", "holiday.jpg", "OLD.JPG", "frame_00003.jpg",
          "frame_00004.jpg", "frame_00005.jpg.saving", "notes.txt"}) {
        ASSERT_TRUE(test::WriteFileBytes(install.File(QString("MyFrames/") + name), "x"));
    }
    for (const char* name : {"frame_00010.jpg", "frame_00002.jpg", "holiday.jpg", "OLD.JPG"}) {
        WriteProjectFileBeside(install, name);
    }
    WriteProjectFileBeside(install, "frame_00004.jpg", 100);  // refused for its size
    // Both names would match as a pair, but they are directories and must not be listed.
    install.MakeDir("MyFrames/folder.jpg");
    install.MakeDir("MyFrames/folder.alv");
    // frame_00003.jpg has no project file: a save that was cut short never lists it.

    EXPECT_EQ(ListProjectPictures(install.Path()),
              (QStringList{"OLD.JPG", "frame_00002.jpg", "frame_00010.jpg", "holiday.jpg"}));
}

// Past the 10000 names an earlier list held: every project is listed, the newest last.
TEST(ProjectListTest, AMissingFolderIsAnEmptyListAndEveryProjectIsListed) {
    test::TempInstallDir install;
    EXPECT_TRUE(ListProjectPictures(install.Path()).isEmpty());

    install.MakeDir("MyFrames");
    for (int i = 0; i < 10002; ++i) {
        const QString base = install.File(QString::asprintf("MyFrames/frame_%.5d", i));
        ASSERT_TRUE(QFile(base + ".jpg").open(QIODevice::WriteOnly));
        // Of a project file's size without writing its bytes.
        QFile file(base + ".alv");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kProjectFileSize));
    }
    const QStringList listed = ListProjectPictures(install.Path());
    ASSERT_EQ(listed.size(), 10002);
    EXPECT_EQ(listed.first(), "frame_00000.jpg");
    EXPECT_EQ(listed[10000], "frame_10000.jpg");
    EXPECT_EQ(listed.last(), "frame_10001.jpg");
}

TEST(ProjectListTest, TheProjectFileOfAPictureTakesTheExtensionAlv) {
    EXPECT_EQ(ProjectFileNameOfPicture("frame_00042.jpg"), "frame_00042.alv");
    EXPECT_EQ(ProjectFileNameOfPicture("holiday.jpg"), "holiday.alv");
    EXPECT_EQ(ProjectFileNameOfPicture("OLD.JPG"), "OLD.alv");
    // Only the part after the last dot is replaced.
    EXPECT_EQ(ProjectFileNameOfPicture("my.trip.jpg"), "my.trip.alv");
}

TEST(ProjectListTest, NextPageStopsAtTheLastSix) {
    struct Case {
        int count;
        std::vector<int> starts;  // from 0, one Next page each
    };
    // A page starts six further on if a project exists there; otherwise the start becomes the
    // count less six, but not below zero. With 13 projects 12 is still valid, but 18 is not, so
    // the next start is 13 - 6 = 7, and it stays there.
    const Case cases[] = {
        {13, {0, 6, 12, 7, 7}}, {6, {0, 0}}, {7, {0, 6, 1, 1}}, {12, {0, 6, 6}}, {0, {0, 0}},
    };
    for (const Case& c : cases) {
        int start = 0;
        for (size_t step = 0; step < c.starts.size(); ++step) {
            EXPECT_EQ(start, c.starts[step]) << c.count << " projects, step " << step;
            start = NextProjectPageStart(start, c.count);
        }
    }
}

TEST(ProjectCellPictureTest, EachOutputSizeHasItsCellSize) {
    struct Case {
        QSize picture;
        QSize drawn;
    };
    // A picture wider than it is tall gets a width of 196, any other a height of 122, and the
    // second side is rounded down: 600 x 400 gives 196 * 400 / 600 = 130. By that rule 1000 x 800
    // would be 196 x 156, but it has a fixed size of 160 x 128. An empty picture gives an invalid
    // size.
    const Case cases[] = {
        {{1000, 800}, {160, 128}},  // 10X8
        {{600, 400}, {196, 130}},   // 6X4
        {{800, 1000}, {97, 122}},   // 8X10
        {{400, 600}, {81, 122}},    // 4X6
        {{1001, 800}, {196, 156}},  // only the 10X8 output itself is the special case
        {{300, 300}, {122, 122}},  {{5000, 10}, {196, 0}}, {{0, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectCellPictureSize(c.picture), c.drawn)
            << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(ProjectCellPictureTest, DecodesStraightToTheDrawnSize) {
    test::TempInstallDir install;
    const QString jpeg = install.File("frame_00001.jpg");
    ASSERT_TRUE(test::WriteFileBytes(jpeg, test::PictureBytes(1000, 800, Qt::darkGreen, "JPEG")));
    // A PNG under a .jpg name still shows, decoded whole and scaled.
    const QString png = install.File("holiday.jpg");
    ASSERT_TRUE(test::WriteFileBytes(png, test::PictureBytes(400, 600, Qt::red, "PNG")));
    ASSERT_TRUE(test::WriteFileBytes(install.File("broken.jpg"), "not a picture"));
    // Opening a pipe that nobody writes to can block forever, so the decoder has to turn it down
    // without waiting for data.
    ASSERT_EQ(::mkfifo(install.File("pipe.jpg").toLocal8Bit().constData(), 0600), 0);

    const Image cell = DecodeProjectCellPicture(jpeg);
    ASSERT_TRUE(cell.HasPicture());
    EXPECT_EQ(cell.Picture().size(), QSize(160, 128));
    // JPEG is lossy, hence the small tolerance.
    EXPECT_NEAR(cell.Picture().pixelColor(80, 64).green(), QColor(Qt::darkGreen).green(), 3);
    EXPECT_EQ(DecodeProjectCellPicture(png).Picture().size(), QSize(81, 122));
    EXPECT_FALSE(DecodeProjectCellPicture(install.File("broken.jpg")).HasPicture());
    EXPECT_FALSE(DecodeProjectCellPicture(install.File("pipe.jpg")).HasPicture());
    EXPECT_FALSE(DecodeProjectCellPicture(install.File("missing.jpg")).HasPicture());

    // A page decodes its paths side by side, in their order; an empty path gives none.
    const std::vector<Image> page = DecodeProjectCellPictures({jpeg, "", png, "", "", ""});
    // Stops here on a wrong count, because the elements are indexed below. Empty paths keep their
    // places, so each picture stays in its own cell.
    ASSERT_EQ(page.size(), 6u);
    EXPECT_EQ(page[0].Picture().size(), QSize(160, 128));
    EXPECT_TRUE(page[1].IsNone());
    EXPECT_EQ(page[2].Picture().size(), QSize(81, 122));
}

TEST(ProjectCellPictureTest, AJpegTurnedByItsOrientationIsSizedUpright) {
    test::TempInstallDir install;
    const QString path = install.File("turned.jpg");
    QImage stored(600, 400, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    QImageWriter writer(path, "jpeg");
    // Records the turn in the file's metadata and leaves the stored pixels at 600 x 400.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(stored));
    ASSERT_EQ(DecodeImageFile(path).Picture().size(), QSize(400, 600)) << "shown upright";

    // The upright 400 x 600 gives 81 x 122; the stored size would have given 196 x 130.
    EXPECT_EQ(DecodeProjectCellPicture(path).Picture().size(), QSize(81, 122));
}

// Deleting project 1 takes its picture, project file, companion and the photo kept for it under
// a short name (a link: the photo itself stays); project 2 and a name only like it stay.
TEST(ProjectDeleteTest, TakesEveryFileOfTheProjectAndNothingElse) {
    test::TempInstallDir install;
    install.MakeDir("MyFrames/photos");
    const QString photo = install.File("holiday.jpg");
    ASSERT_TRUE(test::WriteFileBytes(photo, "photo"));
    // The last two names begin like those of project 1 but belong to other files, so deleting by a
    // common beginning would fail the test.
    for (const char* name :
         {"frame_00001.jpg", "frame_00001.alv", "frame_00001.json", "frame_00002.jpg",
          "frame_00002.alv", "photos/frame_00001.x.jpg", "photos/frame_000010.jpg"}) {
        ASSERT_TRUE(test::WriteFileBytes(install.File(QString("MyFrames/") + name), "x"));
    }
    ASSERT_EQ(::symlink(photo.toLocal8Bit().constData(),
                        install.File("MyFrames/photos/frame_00001.jpg").toLocal8Bit().constData()),
              0);
    ASSERT_EQ(::symlink(photo.toLocal8Bit().constData(),
                        install.File("MyFrames/photos/frame_00002.jpg").toLocal8Bit().constData()),
              0);

    DeleteProjectFiles(install.Path(), "frame_00001.jpg");

    for (const char* gone :
         {"frame_00001.jpg", "frame_00001.alv", "frame_00001.json", "photos/frame_00001.jpg"}) {
        // exists() follows links and is false for one whose target is gone, so the link itself is
        // checked first.
        EXPECT_FALSE(QFileInfo(install.File(QString("MyFrames/") + gone)).isSymLink()) << gone;
        EXPECT_FALSE(QFileInfo::exists(install.File(QString("MyFrames/") + gone))) << gone;
    }
    for (const char* kept : {"frame_00002.jpg", "frame_00002.alv", "photos/frame_00002.jpg",
                             "photos/frame_00001.x.jpg", "photos/frame_000010.jpg"}) {
        // For the link of project 2 this also needs the photo it points to.
        EXPECT_TRUE(QFileInfo::exists(install.File(QString("MyFrames/") + kept))) << kept;
    }
    EXPECT_TRUE(QFileInfo::exists(photo));
}

}  // namespace
}  // namespace velmora

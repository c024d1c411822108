// DecodePhotoForSavedPicture: a JPEG read at the smallest reduced scale that still has the
// pixels the saved picture draws and gives the full photo's box.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QImage>

#include "imaging/image.h"
#include "output/output_fixtures.h"
#include "output/saved_picture_photo.h"
#include "support/temp_install_dir.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

TEST(SavedPicturePhoto, ReadsTheFewestPixelsThatKeepTheLayout) {
    test::TempInstallDir dir;
    struct Case {
        const char* name;
        QSize photo;
        int32_t printSize;
        double zoom;
        QSize decoded;
        int32_t ppi = 100;
    };
    for (const Case& c : {
             // Drawn 1000 x 750: a quarter (800 x 600) is too few.
             Case{"half", QSize(3200, 2400), kPrintSize10x8, 1.0, QSize(1600, 1200)},
             // Drawn 500 x 374.
             Case{"quarter", QSize(3200, 2400), kPrintSize10x8, 0.5, QSize(800, 600)},
             // Drawn 150 x 111.
             Case{"eighth", QSize(3200, 2400), kPrintSize6x4, 0.25, QSize(400, 300)},
             // Drawn larger than the photo.
             Case{"full", QSize(3200, 2400), kPrintSize10x8, 2.0, QSize(3200, 2400)},
             // Drawn 120 x 70, but every reduced size rounds the box's height from 35 to 36.
             Case{"same box", QSize(1000, 599), kPrintSize10x8, 0.12, QSize(1000, 599)},
             // At the print resolution drawn 3000 x 2250: only the whole photo has enough.
             Case{"full at 300", QSize(3200, 2400), kPrintSize10x8, 1.0, QSize(3200, 2400), 300},
             // Drawn 1500 x 1122.
             Case{"half at 300", QSize(3200, 2400), kPrintSize10x8, 0.5, QSize(1600, 1200), 300},
         }) {
        const QString path =
            dir.File(QString("photo%1x%2.jpg").arg(c.photo.width()).arg(c.photo.height()));
        if (!QFileInfo::exists(path)) {
            ASSERT_TRUE(test::PhotoLikePicture(c.photo.width(), c.photo.height()).save(path));
        }
        Creation creation = test::CreationIn(c.printSize);
        creation.zoom = c.zoom;
        QSize fullSize;
        const Image photo = DecodePhotoForSavedPicture(path, creation, c.ppi, &fullSize);
        ASSERT_TRUE(photo.HasPicture()) << c.name;
        EXPECT_EQ(photo.Picture().size(), c.decoded) << c.name;
        EXPECT_EQ(fullSize, c.photo) << c.name;
    }
}

TEST(SavedPicturePhoto, OtherPicturesReadInFullAndFailuresFail) {
    test::TempInstallDir dir;
    ASSERT_TRUE(test::PhotoLikePicture(800, 600).save(dir.File("photo.png"), "PNG"));
    const Creation creation = test::CreationIn(kPrintSize6x4);
    QSize fullSize;
    EXPECT_EQ(DecodePhotoForSavedPicture(dir.File("photo.png"), creation, 300, &fullSize)
                  .Picture()
                  .size(),
              QSize(800, 600));
    EXPECT_EQ(fullSize, QSize(800, 600));
    EXPECT_FALSE(
        DecodePhotoForSavedPicture(dir.File("missing.jpg"), creation, 100, &fullSize).HasPicture());
    EXPECT_TRUE(fullSize.isEmpty());
}

}  // namespace
}  // namespace velmora

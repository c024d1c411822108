// DecodePhotoForSavedPicture: a JPEG read at the smallest reduced scale that still has the
// pixels the saved picture draws and gives the full photo's box; DecodePhotoForAnyFit: read
// before the frame is known, at a scale that suits the fit to any opening (PhotoSuitsFit).
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "imaging/image.h"
#include "output/creation_layout.h"
#include "output/output_fixtures.h"
#include "output/output_geometry.h"
#include "output/reduced_photo.h"
#include "output/render_targets.h"
#include "output/save_creation_jpeg.h"
#include "output/saved_picture_photo.h"
#include "support/temp_install_dir.h"
#include "workspace/photo_box.h"
#include "workspace/photo_fit.h"
#include "workspace/photo_placement.h"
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

// A photo to be fitted is judged at the zoom that fits its full picture, and is fitted by the
// full size it reports: the same box as the full photo's fit, from fewer pixels.
TEST(SavedPicturePhoto, AFittedPhotoKeepsTheFullPhotosFit) {
    test::TempInstallDir dir;
    const QString path = dir.File("wide.jpg");
    ASSERT_TRUE(test::PhotoLikePicture(3200, 2400).save(path));
    for (const PrintSizeInfo& format : PrintSizes()) {
        SCOPED_TRACE(format.name);
        Creation full = test::CreationIn(format.code);
        SetCreationPhoto(full, DecodeImageFile(path));
        ASSERT_TRUE(FitPhotoToOpening(full));

        Creation reduced = test::CreationIn(format.code);
        QSize fullSize;
        Image photo = DecodeFittedPhotoForSavedPicture(path, reduced, &fullSize);
        EXPECT_EQ(fullSize, QSize(3200, 2400));
        EXPECT_LT(photo.Width(), 3200);
        SetCreationPhoto(reduced, std::move(photo));
        ASSERT_TRUE(FitPhotoToOpening(reduced, fullSize));
        EXPECT_EQ(PhotoRect(reduced), PhotoRect(full));
    }
}

// A frame picture of the size, opaque but for a see-through opening inset by a fifth of each
// side.
Image FrameWithOpening(const QSize& size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(120, 80, 40));
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(
        QRect(size.width() / 5, size.height() / 5, size.width() * 3 / 5, size.height() * 3 / 5),
        Qt::transparent);
    painter.end();
    return Image(picture);
}

// Read before the frame is known, a photo suits the fit to the frame loaded afterwards: the same
// box as the full photo's fit, from at least the pixels the fitted read has. When only the full
// picture would suit a fit to the whole canvas, nothing is read but the size; the half-size read
// then suits the frame's fit exactly when the fitted read takes no more pixels.
TEST(SavedPicturePhoto, APhotoReadForAnyFitSuitsTheFramesFit) {
    test::TempInstallDir dir;
    const QString path = dir.File("wide.jpg");
    ASSERT_TRUE(test::PhotoLikePicture(3200, 2400).save(path));
    for (const PrintSizeInfo& format : PrintSizes()) {
        for (const int32_t ppi : {100, 300}) {
            SCOPED_TRACE(QString("%1 at %2").arg(format.name).arg(ppi).toStdString());
            const Creation laidOut = test::CreationIn(format.code);
            Creation framed = laidOut;
            *FrameImageOf(framed, format.code) =
                FrameWithOpening(FindOutputGeometry(format.code)->size);
            QSize fullSize;
            Image early = DecodePhotoForAnyFit(path, laidOut, &fullSize, ppi);
            if (ppi == 300) {
                // Fitted to the whole canvas the photo is drawn larger than half its size.
                EXPECT_TRUE(early.IsNone());
                EXPECT_EQ(fullSize, QSize(3200, 2400));
                QSize halfFull;
                const Image half = DecodePhotoAtHalfSize(path, &halfFull);
                EXPECT_EQ(half.Picture().size(), QSize(1600, 1200));
                EXPECT_EQ(HalfSize(halfFull), QSize(1600, 1200));
                QSize fittedFull;
                const Image fitted =
                    DecodeFittedPhotoForSavedPicture(path, framed, &fittedFull, ppi);
                EXPECT_EQ(PhotoSuitsFit(half.Picture().size(), halfFull, framed,
                                        CreationOpening(framed), ppi),
                          fitted.Width() <= half.Width());
                continue;
            }
            ASSERT_TRUE(early.HasPicture());
            EXPECT_EQ(fullSize, QSize(3200, 2400));
            QSize fittedFull;
            const Image fitted = DecodeFittedPhotoForSavedPicture(path, framed, &fittedFull, ppi);
            EXPECT_GE(early.Width(), fitted.Width());
            EXPECT_TRUE(PhotoSuitsFit(early.Picture().size(), fullSize, framed,
                                      CreationOpening(framed), ppi));

            Creation full = framed;
            SetCreationPhoto(full, DecodeImageFile(path));
            ASSERT_TRUE(FitPhotoToOpening(full));
            SetCreationPhoto(framed, std::move(early));
            ASSERT_TRUE(FitPhotoToOpening(framed, fullSize));
            EXPECT_EQ(PhotoRect(framed), PhotoRect(full));
        }
    }
}

// A read suits a fit only with the pixels and the box the fitted read would give; the full picture
// always does.
TEST(SavedPicturePhoto, ASuitedReadHasThePixelsAndTheBox) {
    const Creation creation = test::CreationIn(kPrintSize10x8);
    const QRect opening = CreationOpening(creation);
    const QSize full(3200, 2400);
    // Fitted to the whole 10X8 picture at 100 ppi the photo is drawn about 1000 x 750.
    EXPECT_TRUE(PhotoSuitsFit(QSize(1600, 1200), full, creation, opening, 100));
    EXPECT_FALSE(PhotoSuitsFit(QSize(800, 600), full, creation, opening, 100));
    EXPECT_FALSE(PhotoSuitsFit(QSize(1600, 1200), full, creation, opening, 300));
    EXPECT_TRUE(PhotoSuitsFit(full, full, creation, opening, 300));
    EXPECT_FALSE(PhotoSuitsFit(QSize(), full, creation, opening, 100));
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

// The copy the saved picture asks for is of SavedPhotoCopySize: a flat copy kept at that size is
// what the photo's area shows, placed or fitted to the frame, at either resolution; one a pixel
// wider is not used.
TEST(SavedPicturePhoto, TheSavedPictureDrawsTheCopyOfSavedPhotoCopySize) {
    const QColor keptColour(250, 0, 250);
    struct Case {
        const char* what;
        int32_t ppi;
        bool fitted;
    };
    for (const Case& c : {Case{"placed at 100", 100, false}, Case{"placed at 300", 300, false},
                          Case{"fitted at 100", 100, true}, Case{"fitted at 300", 300, true}}) {
        SCOPED_TRACE(c.what);
        Creation creation = test::CreationIn(kPrintSize10x8);
        const OutputGeometry* geometry = FindOutputGeometry(kPrintSize10x8, c.ppi);
        ASSERT_NE(geometry, nullptr);
        SetCreationPhoto(creation, Image(test::PhotoLikePicture(1600, 1200)));
        if (c.fitted) {
            *FrameImageOf(creation, kPrintSize10x8) =
                FrameWithOpening(FindOutputGeometry(kPrintSize10x8)->size);
            ASSERT_TRUE(FitPhotoToOpening(creation));
        } else {
            creation.zoom = 0.7;
            creation.photoX = 30;
            creation.photoY = 20;
        }
        const QSize size = SavedPhotoCopySize(creation, c.ppi);
        ASSERT_FALSE(size.isEmpty());
        EXPECT_NE(size, QSize(1600, 1200));
        const QRect photoArea = LayOutCreation(creation, SavedPictureTarget(*geometry)).photo->rect;
        EXPECT_EQ(size, photoArea.size());
        // The middle of the photo's area, clear of its edges and of the frame.
        const QRect middle(
            photoArea.center() - QPoint(photoArea.width() / 8, photoArea.height() / 8),
            photoArea.size() / 4);
        for (const bool atThatSize : {true, false}) {
            QImage copy(atThatSize ? size : size + QSize(1, 0), QImage::Format_RGB32);
            copy.fill(keptColour);
            ReducedPhotoCache cache;
            cache.Keep(creation.photo.Picture(), copy.size(), copy);
            const Image saved = RenderSavedPicture(creation, &cache, c.ppi);
            ASSERT_EQ(saved.Picture().size(), geometry->size);
            int kept = 0;
            for (int y = middle.top(); y <= middle.bottom(); y += 7) {
                for (int x = middle.left(); x <= middle.right(); x += 7) {
                    kept += saved.Picture().pixelColor(x, y) == keptColour;
                }
            }
            const int samples = ((middle.height() + 6) / 7) * ((middle.width() + 6) / 7);
            EXPECT_EQ(kept, atThatSize ? samples : 0) << atThatSize;
        }
    }
}

}  // namespace
}  // namespace velmora

// SaveCreationJpeg: the saved picture's size per format, its quality, repeatable bytes, the
// write aside, and the photo drawn without aliasing and as faithfully as a reference resize.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "imaging/image.h"
#include "output/output_fixtures.h"
#include "output/reduced_photo.h"
#include "output/save_creation_jpeg.h"
#include "support/log_capture.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int LargestChannelDifference(const QImage& picture, const QColor& colour) {
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - colour.red()),
                                std::abs(qGreen(p) - colour.green()),
                                std::abs(qBlue(p) - colour.blue())});
        }
    }
    return largest;
}

class SaveCreationJpegTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.File(name); }

    test::TempInstallDir dir_;
};

// An empty creation is the matte alone, at the format's fixed size; a photo and a frame of any
// pixel size do not change that size.
TEST_F(SaveCreationJpegTest, FixedSizeOfEachFormat) {
    const QColor matte(30, 120, 200);
    struct Case {
        int32_t printSize;
        QSize size;
    };
    for (const Case& c :
         {Case{kPrintSize10x8, QSize(1000, 800)}, Case{kPrintSize8x10, QSize(800, 1000)},
          Case{kPrintSize4x6, QSize(400, 600)}, Case{kPrintSize6x4, QSize(600, 400)}}) {
        Creation creation = test::CreationIn(c.printSize);
        creation.matteColour = ColourRefFromColour(matte);
        ASSERT_TRUE(SaveCreationJpeg(creation, Path("empty.jpg"), 90)) << c.printSize;
        const Image empty = DecodeImageFile(Path("empty.jpg"));
        ASSERT_EQ(empty.Picture().size(), c.size) << c.printSize;
        EXPECT_LE(LargestChannelDifference(empty.Picture(), matte), 3) << c.printSize;

        SetCreationPhoto(creation, Image(test::PhotoLikePicture(37, 91)));
        *FrameImageOf(creation, c.printSize) = Image(test::PhotoLikePicture(123, 45));
        ASSERT_TRUE(SaveCreationJpeg(creation, Path("full.jpg"), 90));
        EXPECT_EQ(DecodeImageFile(Path("full.jpg")).Picture().size(), c.size) << c.printSize;
    }
}

TEST_F(SaveCreationJpegTest, QualityAndRepeatableBytes) {
    Creation creation = test::CreationIn(kPrintSize10x8);
    SetCreationPhoto(creation, Image(test::PhotoLikePicture(1200, 900)));
    creation.rotation = 3.0f;
    ASSERT_TRUE(SaveCreationJpeg(creation, Path("q30.jpg"), 30));
    ASSERT_TRUE(SaveCreationJpeg(creation, Path("q90.jpg"), 90));
    ASSERT_TRUE(SaveCreationJpeg(creation, Path("again.jpg"), 90));
    EXPECT_LT(ReadBytes(Path("q30.jpg")).size(), ReadBytes(Path("q90.jpg")).size());
    EXPECT_EQ(ReadBytes(Path("again.jpg")), ReadBytes(Path("q90.jpg")));
}

// The file is written aside and renamed into place: a save that fails leaves the file that was
// there, and no half-written file beside it.
TEST_F(SaveCreationJpegTest, FailedSaveKeepsThePreviousFile) {
    const test::LogCapture log;  // what the failures log is checked in output_results_test
    const QString path = Path("kept.jpg");
    ASSERT_TRUE(test::WriteFileBytes(path, "the previous picture"));
    Creation creation = test::CreationIn(kPrintSize10x8);
    creation.printSize = 3;  // outside the table: nothing can be rendered
    EXPECT_FALSE(SaveCreationJpeg(creation, path, 90));
    EXPECT_EQ(ReadBytes(path), "the previous picture");
    EXPECT_FALSE(SaveCreationJpeg(test::CreationIn(kPrintSize10x8), Path("no/such/dir.jpg"), 90));
    EXPECT_EQ(QDir(dir_.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"kept.jpg"});
}

// A flip between two saves mirrors the second, also with the reduced copy kept between them.
TEST_F(SaveCreationJpegTest, FlipReachesTheNextSave) {
    Creation creation = test::CreationIn(kPrintSize10x8);
    QImage halves(1600, 1200, QImage::Format_RGB32);
    halves.fill(Qt::white);
    QPainter(&halves).fillRect(0, 0, 800, 1200, Qt::black);
    SetCreationPhoto(creation, Image(halves));
    ReducedPhotoCache cache;
    ASSERT_TRUE(SaveCreationJpeg(creation, Path("before.jpg"), 90, &cache));
    FlipPhoto(creation, FlipDirection::Horizontal);
    ASSERT_TRUE(SaveCreationJpeg(creation, Path("after.jpg"), 90, &cache));
    const QImage before = DecodeImageFile(Path("before.jpg")).Picture();
    const QImage after = DecodeImageFile(Path("after.jpg")).Picture();
    EXPECT_LT(qGray(before.pixel(200, 300)), 30);
    EXPECT_GT(qGray(after.pixel(200, 300)), 225);
    EXPECT_GT(qGray(before.pixel(800, 300)), 225);
    EXPECT_LT(qGray(after.pixel(800, 300)), 30);
}

// One-pixel stripes many times finer than drawn average to an even grey instead of moire: at
// the 10X8 picture's factor of six, at the 8X10 picture's 7.5 and turned.
TEST_F(SaveCreationJpegTest, FineStripesDoNotAlias) {
    struct Case {
        int32_t printSize;
        float rotation;
        QRect photoArea;  // inside the drawn photo, clear of its edges
    };
    const Image stripes(test::StripesPicture(6000, 4000));
    // Boxes 500 x 333 and 320 x 213 on the canvas, drawn 1000 x 666 and 800 x 532.
    for (const Case& c : {Case{kPrintSize10x8, 0.0f, QRect(0, 1, 1000, 664)},
                          Case{kPrintSize8x10, 0.0f, QRect(0, 1, 800, 530)},
                          Case{kPrintSize10x8, 7.0f, QRect(250, 150, 500, 366)}}) {
        Creation creation = test::CreationIn(c.printSize);
        SetCreationPhoto(creation, stripes);
        creation.rotation = c.rotation;
        ASSERT_TRUE(SaveCreationJpeg(creation, Path("stripes.jpg"), 90));
        const QImage picture = DecodeImageFile(Path("stripes.jpg")).Picture();
        const test::GreyStats stats = test::GreyStatsOf(picture, c.photoArea);
        EXPECT_GE(stats.mean, 118) << c.printSize << " " << c.rotation;
        EXPECT_LE(stats.mean, 138) << c.printSize << " " << c.rotation;
        EXPECT_LT(stats.standardDeviation, 12) << c.printSize << " " << c.rotation;
    }
}

QString ReferenceResizer() {
    // The distribution's own binary first, ahead of any wrapper earlier on the path.
    const QString own = QStandardPaths::findExecutable("convert", {"/usr/bin"});
    return own.isEmpty() ? QStandardPaths::findExecutable("convert") : own;
}

// An unturned photo at zoom 1 without frame matches ImageMagick's plain resize of it.
TEST_F(SaveCreationJpegTest, PhotoMatchesAReferenceResize) {
    const QString convert = ReferenceResizer();
    ASSERT_FALSE(convert.isEmpty()) << "ImageMagick's convert is needed (scripts/install-deps)";
    const QImage photo = test::PhotoLikePicture(3000, 2250);
    ASSERT_TRUE(photo.save(Path("photo.bmp"), "BMP"));
    Creation creation = test::CreationIn(kPrintSize10x8);
    SetCreationPhoto(creation, Image(photo));
    ASSERT_TRUE(SaveCreationJpeg(creation, Path("saved.jpg"), 100));

    QProcess resize;
    resize.start(convert, {Path("photo.bmp"), "-resize", "1000x750!", Path("reference.png")});
    ASSERT_TRUE(resize.waitForFinished(60000));
    ASSERT_EQ(resize.exitCode(), 0) << resize.readAllStandardError().toStdString();

    const QImage saved = DecodeImageFile(Path("saved.jpg")).Picture();
    const QImage reference = DecodeImageFile(Path("reference.png")).Picture();
    ASSERT_EQ(reference.size(), QSize(1000, 750));
    const QImage savedPhoto = saved.copy(0, 0, 1000, 750);
    EXPECT_LT(test::MeanAbsoluteError(savedPhoto, reference, reference.rect()), 3.0);
}

}  // namespace
}  // namespace velmora

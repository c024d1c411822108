// SaveCreationJpeg: the saved picture's size per format at both resolutions and the density it
// carries, its quality, repeatable bytes, the write aside, and the photo drawn without aliasing
// and as faithfully as a reference resize.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "imaging/image.h"
#include "imaging/picture_measures.h"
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

// The JFIF header's density as the file's bytes hold it: units (1: dots per inch), across, down.
struct JfifDensity {
    int units = -1;
    int x = 0;
    int y = 0;
    bool operator==(const JfifDensity&) const = default;
};
JfifDensity ReadJfifDensity(const QByteArray& jpeg) {
    // SOI, then the APP0 segment: FF E0, length, "JFIF\0", version (2), units, Xdensity, Ydensity.
    if (jpeg.size() < 18 || !jpeg.startsWith("\xFF\xD8\xFF\xE0") ||
        jpeg.mid(6, 5) != QByteArray("JFIF", 5)) {
        return {};
    }
    const auto byte = [&jpeg](int at) { return static_cast<unsigned char>(jpeg[at]); };
    return {byte(13), byte(14) << 8 | byte(15), byte(16) << 8 | byte(17)};
}

class SaveCreationJpegTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.File(name); }

    test::TempInstallDir dir_;
};

// An empty creation is the matte alone, at the format's fixed size for the resolution; a photo
// and a frame of any pixel size do not change that size. The file says its resolution as its
// JFIF density, in dots per inch.
TEST_F(SaveCreationJpegTest, FixedSizeOfEachFormatAtBothResolutions) {
    const QColor matte(30, 120, 200);
    struct Case {
        int32_t printSize;
        int32_t ppi;
        QSize size;
    };
    for (const Case& c :
         {Case{kPrintSize10x8, 100, QSize(1000, 800)}, Case{kPrintSize8x10, 100, QSize(800, 1000)},
          Case{kPrintSize4x6, 100, QSize(400, 600)}, Case{kPrintSize6x4, 100, QSize(600, 400)},
          Case{kPrintSize10x8, 300, QSize(3000, 2400)},
          Case{kPrintSize8x10, 300, QSize(2400, 3000)}, Case{kPrintSize4x6, 300, QSize(1200, 1800)},
          Case{kPrintSize6x4, 300, QSize(1800, 1200)}}) {
        SCOPED_TRACE(testing::Message() << c.printSize << " at " << c.ppi);
        Creation creation = test::CreationIn(c.printSize);
        creation.matteColour = ColourRefFromColour(matte);
        ASSERT_TRUE(SaveCreationJpeg(creation, Path("empty.jpg"), 90, nullptr, c.ppi));
        const Image empty = DecodeImageFile(Path("empty.jpg"));
        ASSERT_EQ(empty.Picture().size(), c.size);
        EXPECT_LE(LargestChannelDifference(empty.Picture(), matte), 3);
        EXPECT_EQ(ReadJfifDensity(ReadBytes(Path("empty.jpg"))), (JfifDensity{1, c.ppi, c.ppi}));

        SetCreationPhoto(creation, Image(test::PhotoLikePicture(37, 91)));
        *FrameImageOf(creation, c.printSize) = Image(test::PhotoLikePicture(123, 45));
        ASSERT_TRUE(SaveCreationJpeg(creation, Path("full.jpg"), 90, nullptr, c.ppi));
        EXPECT_EQ(DecodeImageFile(Path("full.jpg")).Picture().size(), c.size);
    }
    // Without a resolution, the screen's.
    ASSERT_TRUE(SaveCreationJpeg(test::CreationIn(kPrintSize10x8), Path("plain.jpg"), 90));
    EXPECT_EQ(DecodeImageFile(Path("plain.jpg")).Picture().size(), QSize(1000, 800));
}

// At the print resolution every layer is three times the screen resolution's: the same picture
// drawn at 300 and reduced to a third matches the one drawn at 100.
TEST_F(SaveCreationJpegTest, EveryLayerScalesWithTheResolution) {
    Creation creation = test::CreationIn(kPrintSize8x10);
    creation.matteColour = ColourRefFromColour(QColor(200, 30, 30));
    QImage photo(64, 80, QImage::Format_RGB32);
    photo.fill(QColor(20, 160, 40));
    SetCreationPhoto(creation, Image(photo));
    creation.zoom = 0.5;
    creation.photoX = 40;
    creation.photoY = 60;
    QImage frame(800, 1000, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 60; ++x) frame.setPixelColor(x, y, QColor(30, 30, 200));
    }
    *FrameImageOf(creation, kPrintSize8x10) = Image(frame);

    const Image screen = RenderSavedPicture(creation, nullptr, 100);
    const Image print = RenderSavedPicture(creation, nullptr, 300);
    ASSERT_EQ(print.Picture().size(), QSize(2400, 3000));
    const QImage reduced = print.Picture().scaled(screen.Picture().size(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
    // Sample away from the edges, where a reduction blends neighbours.
    for (const QPoint at : {QPoint(20, 500), QPoint(300, 40), QPoint(140, 200), QPoint(700, 900),
                            QPoint(80, 220), QPoint(180, 300)}) {
        const QColor want = screen.Picture().pixelColor(at);
        const QColor got = reduced.pixelColor(at);
        EXPECT_LE(std::max({std::abs(got.red() - want.red()), std::abs(got.green() - want.green()),
                            std::abs(got.blue() - want.blue())}),
                  2)
            << at.x() << "," << at.y();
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

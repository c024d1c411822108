// StreamedJpegRead: ReadJpegFileInRows on a thread of its own, the picture handed out once its
// pixels are allocated, and a copy resampled from the rows as they arrive that is exactly
// ResamplePicture's of the finished picture.
#include <gtest/gtest.h>
#include <QImage>

#include "imaging/image.h"
#include "imaging/jpeg_rows.h"
#include "imaging/resample.h"
#include "imaging/streamed_jpeg_read.h"
#include "picture_fixtures.h"
#include "support/temp_install_dir.h"

namespace velmora {
namespace {

const ReducedSizeFilter kHalf = [](const QSize& full, const QSize& reduced) {
    return reduced == QSize((full.width() + 1) / 2, (full.height() + 1) / 2);
};

using StreamedRead = test::PictureFilesTest;

// The start gives the picture being decoded and the full size; the end gives the read's picture,
// the same pixels, and the copy when one is made. A read large enough that its rows are still
// arriving when Finish is called makes a copy; it is tried a few times, as the reading thread
// may be quicker than this one.
TEST_F(StreamedRead, GivesThePictureAndItsResampledCopy) {
    const QString path =
        Write("photo.jpg", test::EncodeWithQt(test::DetailedPicture(3000, 2000), "jpeg", 90));
    const JpegRowsRead direct = ReadJpegFileInRows(path, {}, true);
    ASSERT_TRUE(direct.picture.HasPicture());
    ASSERT_EQ(direct.picture.Picture().size(), QSize(3000, 2000));
    const QSize copySize(1999, 1333);
    const QImage expectedCopy = ResamplePicture(direct.picture.Picture(), copySize);
    int copies = 0;
    for (int attempt = 0; attempt < 10 && copies == 0; ++attempt) {
        StreamedJpegRead read(path, {}, true);
        const StreamedJpegRead::Start start = read.Started();
        ASSERT_FALSE(start.picture.isNull());
        EXPECT_EQ(start.picture.size(), QSize(3000, 2000));
        EXPECT_EQ(start.fullSize, QSize(3000, 2000));
        QImage copy(QSize(5, 5), QImage::Format_RGB32);  // replaced, by a null copy when none
        const JpegRowsRead ended = read.Finish(copySize, &copy);
        EXPECT_TRUE(ended.taken);
        EXPECT_EQ(ended.fullSize, QSize(3000, 2000));
        ASSERT_TRUE(ended.picture.HasPicture());
        EXPECT_EQ(ended.picture.Picture().constBits(), start.picture.constBits());
        EXPECT_TRUE(ended.picture.Picture() == direct.picture.Picture());
        if (copy.isNull()) continue;
        ++copies;
        EXPECT_TRUE(copy == expectedCopy);
    }
    EXPECT_EQ(copies, 1);
}

// No copy is made for sizes the row resampler leaves to ResamplePicture, nor without a place
// for it; the read is the same.
TEST_F(StreamedRead, NoCopyWhereTheRowResamplerIsNotUsable) {
    const QString path =
        Write("photo.jpg", test::EncodeWithQt(test::DetailedPicture(1600, 1200), "jpeg", 90));
    for (const QSize& size : {QSize(800, 600), QSize(100, 75), QSize()}) {
        StreamedJpegRead read(path, kHalf, false);
        QImage copy(QSize(5, 5), QImage::Format_RGB32);
        const JpegRowsRead ended = read.Finish(size, &copy);
        EXPECT_TRUE(copy.isNull()) << size.width();
        EXPECT_EQ(ended.picture.Picture().size(), QSize(800, 600)) << size.width();
    }
    StreamedJpegRead read(path, kHalf, false);
    EXPECT_EQ(read.Finish().picture.Picture().size(), QSize(800, 600));
}

// A file the row-by-row read does not take, or a JPEG it takes without decoding pixels (no
// scale suits, a header over the bound), starts with no picture and ends as the read ends.
TEST_F(StreamedRead, EndsWithoutAPictureWhenNoneIsDecoded) {
    const QByteArray jpeg = test::EncodeWithQt(test::DetailedPicture(64, 48), "jpeg", 90);
    QByteArray huge = jpeg;
    const qsizetype frame = huge.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(frame, 0);
    huge[frame + 7] = char(0xff);  // 65000-odd pixels wide
    struct Case {
        const char* what;
        QString path;
        ReducedSizeFilter accept;
        bool taken;
        bool none;  // else Image::Failed()
    };
    const ReducedSizeFilter nothing = [](const QSize&, const QSize&) { return false; };
    for (const Case& c : {
             Case{"png", Write("photo.png", test::EncodeWithQt(test::QuadrantPicture(), "png")),
                  kHalf, false, true},
             Case{"missing", dir_.File("missing.jpg"), kHalf, false, true},
             Case{"folder", dir_.MakeDir("folder.jpg"), kHalf, false, true},
             Case{"no scale suits", Write("small.jpg", jpeg), nothing, true, true},
             Case{"over the bound", Write("huge.jpg", huge), kHalf, true, false},
         }) {
        SCOPED_TRACE(c.what);
        StreamedJpegRead read(c.path, c.accept, false);
        EXPECT_TRUE(read.Started().picture.isNull());
        QImage copy(QSize(5, 5), QImage::Format_RGB32);
        const JpegRowsRead ended = read.Finish(QSize(20, 15), &copy);
        EXPECT_EQ(ended.taken, c.taken);
        EXPECT_FALSE(ended.picture.HasPicture());
        EXPECT_EQ(ended.picture.IsNone(), c.none);
        EXPECT_EQ(ended.fullSize, c.taken && c.none ? QSize(64, 48) : QSize());
        EXPECT_TRUE(copy.isNull());
    }
}

}  // namespace
}  // namespace velmora

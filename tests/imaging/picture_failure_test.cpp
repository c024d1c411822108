// PictureFailure: every way a picture file fails to decode says which it is and why, in one line:
// missing, not a regular file, empty or no picture, too large for the bound, or damaged with the
// decoder's own message (libjpeg's, read whole, read as the decode goes, and row by row).
#include <gtest/gtest.h>
#include <QByteArray>
#include <QImage>

#include <tuple>

#include "imaging/image.h"
#include "imaging/jpeg_rows.h"
#include "imaging/streamed_jpeg_read.h"
#include "picture_fixtures.h"
#include "support/named_pipe.h"

namespace velmora {
namespace {

using Kind = PictureFailure::Kind;
using PictureFailures = test::PictureFilesTest;

QByteArray SmallJpeg() {
    return test::EncodeWithQt(test::DetailedPicture(64, 48), "jpeg", 90);
}

TEST_F(PictureFailures, EachFailureSaysItsKindAndWhy) {
    const QString pipe = dir_.File("pipe.jpg");
    ASSERT_TRUE(test::MakeNamedPipe(pipe));
    const QByteArray jpeg = SmallJpeg();
    // Larger than the decode reads whole: decoded (and then asked why) as it is read.
    const QByteArray largeDamaged =
        test::JpegWithPrecision(jpeg, 7) + QByteArray(17 * 1024 * 1024, '\0');
    struct Case {
        const char* what;
        QString path;
        PictureBound bound;
        Kind kind;
        QString text;  // the whole text, or with `partly` its beginning
        bool partly = false;
    };
    const Case cases[] = {
        {"missing", dir_.File("missing.jpg"), {}, Kind::Missing, "there is no such file"},
        {"a directory", dir_.MakeDir("folder.jpg"), {}, Kind::Unreadable, "it is a directory"},
        {"a named pipe", pipe, {}, Kind::Unreadable, "it is a named pipe"},
        {"empty", Write("empty.jpg", {}), {}, Kind::NotAPicture, "it is empty, not a picture"},
        {"text",
         Write("notes.jpg", "Dear Ann,\nthe photos follow.\n"),
         {},
         Kind::NotAPicture,
         "it is not a JPEG, PNG, BMP, TIFF, GIF or WebP picture"},
        {"a JPEG's header refused by libjpeg",
         Write("seven.jpg", test::JpegWithPrecision(jpeg, 7)),
         {},
         Kind::Damaged,
         "it is a damaged picture: Unsupported JPEG data precision 7"},
        {"a JPEG's scan refused by libjpeg",
         Write("tables.jpg", test::JpegWithUndefinedTables(jpeg)),
         {},
         Kind::Damaged,
         "it is a damaged picture: Huffman table 0x03 was not defined"},
        {"a large damaged JPEG",
         Write("large.jpg", largeDamaged),
         {},
         Kind::Damaged,
         "it is a damaged picture: Unsupported JPEG data precision 7"},
        {"a JPEG cut short in its header",
         Write("cut.jpg", jpeg.left(20)),
         {},
         Kind::Damaged,
         "it is a damaged picture: ",
         true},
        {"a PNG chunk longer than the file",
         Write("chunk.png", test::WithPngChunkClaiming(test::PngOfSize(4, 4, true), 1 << 30)),
         {},
         Kind::Damaged,
         "it is a damaged picture: a PNG chunk claims more bytes than the file holds"},
        {"a side over the bound",
         Write("wide.png", test::PngOfSize(kMaxDecodeSide + 1, 1, false)),
         {},
         Kind::TooLarge,
         "it is too large a picture: 30001 x 1 pixels, more than 30000 on a side"},
        {"pixels over the bound",
         Write("big.png", test::PngOfSize(20000, 20000, false)),
         {},
         Kind::TooLarge,
         "it is too large a picture: 20000 x 20000 pixels, more than 100000000 pixels in all"},
        {"a caller's smaller bound",
         Write("photo.jpg", jpeg),
         {.maxSide = 40},
         Kind::TooLarge,
         "it is too large a picture: 64 x 48 pixels, more than 40 on a side"},
        {"more bytes than the bound",
         Write("bytes.jpg", jpeg),
         {.maxBytes = 100},
         Kind::TooLarge,
         QString("it is too large a file for a picture: %1 bytes, more than 100").arg(jpeg.size())},
        {"another size than the exact one",
         Write("exact.jpg", jpeg),
         {.exactSize = QSize(8, 8)},
         Kind::Damaged,
         "it is a damaged picture: 64 x 48 pixels, not the 8 x 8 pixels expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image image = DecodeImageFile(c.path, c.bound);
        ASSERT_FALSE(image.HasPicture());
        ASSERT_FALSE(image.IsNone());
        ASSERT_TRUE(image.Failure().has_value());
        EXPECT_EQ(image.Failure()->kind, c.kind);
        if (c.partly) {
            EXPECT_TRUE(image.Failure()->text.startsWith(c.text))
                << image.Failure()->text.toStdString();
            EXPECT_GT(image.Failure()->text.size(), c.text.size()) << "no decoder message";
        } else {
            EXPECT_EQ(image.Failure()->text.toStdString(), c.text.toStdString());
        }
        EXPECT_EQ(NoPictureReason(image), image.Failure()->text);
    }
}

// From bytes the same words, but for what only a file can be.
TEST(PictureFailure, BytesSayWhyAsAFileWould) {
    const QByteArray jpeg = SmallJpeg();
    const Image empty = DecodeImageBytes({});
    const Image damaged = DecodeImageBytes(test::JpegWithUndefinedTables(jpeg));
    ASSERT_TRUE(empty.Failure() && damaged.Failure());
    EXPECT_EQ(empty.Failure()->kind, Kind::NotAPicture);
    EXPECT_EQ(damaged.Failure()->text,
              "it is a damaged picture: Huffman table 0x03 was not defined");
}

// An Image without a known reason still gives a general one, and a released Image forgets it.
TEST(PictureFailure, AnImageWithoutReasonAndAReleasedOne) {
    EXPECT_FALSE(Image::Failed().Failure().has_value());
    EXPECT_EQ(NoPictureReason(Image::Failed()), "it cannot be read as a picture");
    EXPECT_EQ(NoPictureReason(Image()), "it cannot be read as a picture");
    Image failed = DecodeImageBytes("not a picture");
    ASSERT_TRUE(failed.Failure().has_value());
    failed.Reset();
    EXPECT_FALSE(failed.Failure().has_value());
}

// The row-by-row read, from bytes, from a file and on a thread of its own, says libjpeg's words
// for a scan it cannot decode, and the bound's for a header over it.
TEST_F(PictureFailures, TheRowByRowReadSaysWhyToo) {
    const QByteArray jpeg = SmallJpeg();
    QByteArray huge = jpeg;
    const qsizetype frame = huge.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(frame, 0);
    huge[frame + 7] = char(0xff);  // 65000-odd pixels wide
    const QByteArray tables = test::JpegWithUndefinedTables(jpeg);
    const QString tablesPath = Write("tables.jpg", tables);
    const QString hugePath = Write("huge.jpg", huge);
    const QString damaged = "it is a damaged picture: Huffman table 0x03 was not defined";

    StreamedJpegRead streamed(tablesPath, {}, true);
    for (const auto& [what, read, text] : {
             std::tuple{"bytes", ReadJpegInRows(tables, {}, true), damaged},
             std::tuple{"file", ReadJpegFileInRows(tablesPath, {}, true), damaged},
             std::tuple{"streamed", streamed.Finish(), damaged},
             std::tuple{"over the bound", ReadJpegFileInRows(hugePath, {}, true),
                        QString("it is too large a picture: %1 x 48 pixels, more than 30000 on a "
                                "side")
                            .arg(0xff00 | static_cast<uchar>(jpeg[frame + 8]))},
         }) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(read.taken);
        ASSERT_TRUE(read.picture.Failure().has_value());
        EXPECT_EQ(read.picture.Failure()->text.toStdString(), text.toStdString());
    }
}

}  // namespace
}  // namespace velmora

// ReadJpegInRows and ReadJpegFileInRows: a plain JPEG decoded a few rows at a time at the scale
// DecodeImageFileReduced would take, to the same pixels, the rows told as they become final; any
// other file left to the usual decode. ExifOrientation: the orientation an EXIF block gives.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <optional>
#include <vector>

#include "imaging/image.h"
#include "imaging/jpeg_rows.h"
#include "picture_fixtures.h"
#include "picture_measures.h"
#include "support/named_pipe.h"
#include "support/temp_install_dir.h"

namespace velmora {
namespace {

QSize ScaledSize(const QSize& full, int denominator) {
    return QSize((full.width() + denominator - 1) / denominator,
                 (full.height() + denominator - 1) / denominator);
}

// Accepts the one reduced size of that denominator; 1 accepts none (the full picture).
ReducedSizeFilter AcceptOnly(int denominator) {
    return [denominator](const QSize& full, const QSize& reduced) {
        return denominator > 1 && reduced == ScaledSize(full, denominator);
    };
}

// What a read told its listener, and whether it kept the listener's promises.
struct Told {
    int began = 0;
    bool rowsBeforeBegan = false;
    QImage picture;
    QSize fullSize;
    std::vector<int> rows;

    JpegRowListener Listener() {
        return {[this](const QImage& began, const QSize& full) {
                    ++this->began;
                    picture = began;
                    fullSize = full;
                },
                [this](int rowsDone) {
                    rowsBeforeBegan = rowsBeforeBegan || began == 0;
                    rows.push_back(rowsDone);
                }};
    }

    bool NothingTold() const { return began == 0 && rows.empty(); }
};

// Began once before any row, with the full size and the picture the read returns (its pixels
// shared); the rows strictly increasing up to the picture's height.
void ExpectPromisesKept(const Told& told, const JpegRowsRead& read) {
    ASSERT_TRUE(read.picture.HasPicture());
    const QImage& picture = read.picture.Picture();
    EXPECT_EQ(told.began, 1);
    EXPECT_FALSE(told.rowsBeforeBegan);
    EXPECT_EQ(told.fullSize, read.fullSize);
    EXPECT_EQ(told.picture.constBits(), picture.constBits());
    ASSERT_FALSE(told.rows.empty());
    for (size_t i = 1; i < told.rows.size(); ++i) EXPECT_LT(told.rows[i - 1], told.rows[i]);
    EXPECT_GT(told.rows.front(), 0);
    EXPECT_EQ(told.rows.back(), picture.height());
}

QByteArray ProgressiveJpeg(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    return writer.write(picture) ? bytes : QByteArray();
}

// The picture as ImageMagick writes it as a JPEG with the chroma sampling factors ("2x1": the
// 4:2:2 most cameras write, "1x1": none); empty when convert did not run.
QByteArray ImageMagickJpeg(const QImage& picture, const char* sampling) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.png");
    const QString out = dir.filePath("out.jpg");
    if (!picture.save(in)) return {};
    if (QProcess::execute("convert", {in, "-sampling-factor", sampling, "-quality", "90", out}) !=
        0) {
        return {};
    }
    QFile file(out);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JPEG with a segment (marker, then its data) spliced in at `at`, by default after SOI.
QByteArray WithSegment(const QByteArray& jpeg, uchar marker, const QByteArray& data,
                       qsizetype at = 2) {
    QByteArray segment("\xff", 1);
    segment += char(marker);
    const int length = static_cast<int>(data.size()) + 2;
    segment += char(length >> 8);
    segment += char(length & 0xff);
    return jpeg.left(at) + segment + data + jpeg.mid(at);
}

// One directory entry of a TIFF header.
struct TiffEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    quint16 value;
};
constexpr quint16 kOrientation = 0x0112;
constexpr quint16 kShort = 3;

// A TIFF header in the byte order ("II" or "MM") with one directory of the entries. The header
// points at `directory`; one up to 64 is where the directory is, after zeros. `claimedEntries`,
// when given, is the entry count the directory claims.
QByteArray Tiff(const char* order, const std::vector<TiffEntry>& entries, quint32 directory = 8,
                std::optional<quint16> claimedEntries = {}) {
    const bool little = order[0] == 'I';
    QByteArray bytes(order, 2);
    const auto half = [&](quint16 value) {
        uchar at[2];
        little ? qToLittleEndian(value, at) : qToBigEndian(value, at);
        bytes.append(reinterpret_cast<const char*>(at), 2);
    };
    const auto word = [&](quint32 value) {
        uchar at[4];
        little ? qToLittleEndian(value, at) : qToBigEndian(value, at);
        bytes.append(reinterpret_cast<const char*>(at), 4);
    };
    half(42);
    word(directory);
    if (directory > 8 && directory <= 64) bytes += QByteArray(qsizetype(directory) - 8, '\0');
    half(claimedEntries.value_or(static_cast<quint16>(entries.size())));
    for (const TiffEntry& entry : entries) {
        half(entry.tag);
        half(entry.type);
        word(entry.count);
        half(entry.value);  // a short is stored first in the value field
        half(0);
    }
    word(0);  // no next directory
    return bytes;
}

// A TIFF header whose first directory, of the entries, is followed by a second one (a
// thumbnail's) of the others; the second points on to `afterSecond` (0: none).
QByteArray TiffChain(const char* order, const std::vector<TiffEntry>& first,
                     const std::vector<TiffEntry>& second, quint32 afterSecond = 0) {
    QByteArray bytes = Tiff(order, first);
    const qsizetype next = bytes.size() - 4;
    const QByteArray secondDirectory = Tiff(order, second).mid(8);
    const QByteArray pointers = Tiff(order, {}, quint32(bytes.size()));
    bytes.replace(next, 4, pointers.mid(4, 4));  // the first's next: the second, just after it
    bytes += secondDirectory;
    bytes.replace(bytes.size() - 4, 4, Tiff(order, {}, afterSecond).mid(4, 4));
    return bytes;
}

QByteArray WithExif(const QByteArray& jpeg, const QByteArray& tiff) {
    return WithSegment(jpeg, 0xe1, QByteArray("Exif\0\0", 6) + tiff);
}

// Where the JPEG's SOF0 segment begins (its 0xff); -1 when there is none.
qsizetype FrameHeader(const QByteArray& jpeg) {
    return jpeg.indexOf(QByteArray("\xff\xc0", 2));
}

QByteArray WithStoredSize(QByteArray jpeg, int width, int height) {
    const qsizetype frame = FrameHeader(jpeg);
    if (frame < 0) return {};
    uchar* const at = reinterpret_cast<uchar*>(jpeg.data()) + frame;
    qToBigEndian(static_cast<quint16>(height), at + 5);
    qToBigEndian(static_cast<quint16>(width), at + 7);
    return jpeg;
}

using JpegRows = test::PictureFilesTest;

// At every scale, from bytes and from a file, the size DecodeImageFileReduced gives for the same
// filter, and its very pixels when the sides divide evenly (Qt's reader then does not rescale
// what libjpeg gave); a file larger than a read block, or with long segments to skip, alike.
TEST_F(JpegRows, DecodesWhatTheReducedDecodeGives) {
    struct Case {
        const char* what;
        QByteArray jpeg;
        QSize size;
    };
    const QByteArray large = test::EncodeWithQt(test::DetailedPicture(640, 480), "jpeg", 97);
    ASSERT_GT(large.size(), 64 * 1024);  // the file is read in more than one block
    // Comments that are skipped across a block's end, full of end-of-image marks and followed by
    // the quantization tables: skipped a byte or two wrong, the picture ends or lacks a table.
    const QByteArray small = test::EncodeWithQt(test::DetailedPicture(64, 48), "jpeg", 90);
    const qsizetype tables = small.indexOf(QByteArray("\xff\xdb", 2));
    const QByteArray comment = QByteArray("\xff\xd9", 2).repeated(32500);
    const QByteArray comments =
        WithSegment(WithSegment(small, 0xfe, comment, tables), 0xfe, comment, tables);
    const std::vector<Case> cases = {
        {"64 x 48", test::EncodeWithQt(test::DetailedPicture(64, 48), "jpeg", 90), {64, 48}},
        {"120 x 80", test::EncodeWithQt(test::DetailedPicture(120, 80), "jpeg", 75), {120, 80}},
        {"61 x 37", test::EncodeWithQt(test::DetailedPicture(61, 37), "jpeg", 90), {61, 37}},
        {"100 x 75", test::EncodeWithQt(test::DetailedPicture(100, 75), "jpeg", 90), {100, 75}},
        {"17 x 9", test::EncodeWithQt(test::DetailedPicture(17, 9), "jpeg", 90), {17, 9}},
        {"progressive", ProgressiveJpeg(test::DetailedPicture(96, 64)), {96, 64}},
        {"4:2:2", ImageMagickJpeg(test::DetailedPicture(96, 64), "2x1"), {96, 64}},
        {"4:4:4", ImageMagickJpeg(test::DetailedPicture(75, 50), "1x1"), {75, 50}},
        {"large", large, {640, 480}},
        {"long comments", comments, {64, 48}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.jpeg.isEmpty()) << c.what;  // ImageMagick's convert ran
        const QString path = Write(QString(c.what).replace(':', '-') + ".jpg", c.jpeg);
        for (const int denominator : {8, 4, 2, 1}) {
            SCOPED_TRACE(std::string(c.what) + " at 1/" + std::to_string(denominator));
            const QSize size = ScaledSize(c.size, denominator);
            const Image expected = DecodeImageFileReduced(path, AcceptOnly(denominator));
            ASSERT_EQ(expected.Picture().size(), size);

            Told told;
            const JpegRowsRead read =
                ReadJpegInRows(c.jpeg, AcceptOnly(denominator), true, told.Listener());
            EXPECT_TRUE(read.taken);
            EXPECT_EQ(read.fullSize, c.size);
            ASSERT_TRUE(read.picture.HasPicture());
            const QImage& picture = read.picture.Picture();
            EXPECT_EQ(picture.format(), QImage::Format_RGB32);
            ASSERT_EQ(picture.size(), size);
            ExpectPromisesKept(told, read);
            const QImage qts = expected.Picture().convertToFormat(QImage::Format_RGB32);
            if (c.size.width() % denominator == 0 && c.size.height() % denominator == 0) {
                EXPECT_TRUE(picture == qts);
            } else {
                // Qt's reader decodes a larger scale and rescales it: close, not the same.
                EXPECT_LT(test::MeanAbsoluteError(picture, qts), 10.0);
            }

            Told fromFile;
            const JpegRowsRead file =
                ReadJpegFileInRows(path, AcceptOnly(denominator), true, fromFile.Listener());
            EXPECT_TRUE(file.taken);
            EXPECT_EQ(file.fullSize, c.size);
            ASSERT_TRUE(file.picture.HasPicture());
            EXPECT_TRUE(file.picture.Picture() == picture);
            ExpectPromisesKept(fromFile, file);
        }
    }
}

// The filter is asked about 1/8, 1/4 and 1/2 in turn, with the stored size, until it accepts
// one; without one the full picture when it is allowed, else none with the full size, and no
// pixels are decoded.
TEST_F(JpegRows, TheSmallestAcceptedScaleElseFullElseNone) {
    const QByteArray jpeg = test::EncodeWithQt(test::DetailedPicture(61, 37), "jpeg", 90);
    std::vector<std::pair<QSize, QSize>> asked;
    const ReducedSizeFilter none = [&](const QSize& full, const QSize& reduced) {
        asked.emplace_back(full, reduced);
        return false;
    };
    Told told;
    const JpegRowsRead unread = ReadJpegInRows(jpeg, none, false, told.Listener());
    EXPECT_TRUE(unread.taken);
    EXPECT_TRUE(unread.picture.IsNone());
    EXPECT_EQ(unread.fullSize, QSize(61, 37));
    EXPECT_TRUE(told.NothingTold());
    const std::vector<std::pair<QSize, QSize>> offers = {{QSize(61, 37), QSize(8, 5)},
                                                         {QSize(61, 37), QSize(16, 10)},
                                                         {QSize(61, 37), QSize(31, 19)}};
    EXPECT_EQ(asked, offers);

    EXPECT_TRUE(ReadJpegInRows(jpeg, {}, false).picture.IsNone());
    EXPECT_EQ(ReadJpegInRows(jpeg, none, true).picture.Picture().size(), QSize(61, 37));
    EXPECT_EQ(ReadJpegInRows(jpeg, {}, true).picture.Picture().size(), QSize(61, 37));
    const ReducedSizeFilter quarterOrHalf = [](const QSize&, const QSize& reduced) {
        return reduced.width() >= 16;
    };
    EXPECT_EQ(ReadJpegInRows(jpeg, quarterOrHalf, false).picture.Picture().size(), QSize(16, 10));
}

// What needs more than libjpeg's pixels as stored is left to the usual decode, untold: another
// format, grey, an EXIF turn, a colour profile other than sRGB. An EXIF block that turns nothing,
// or has no orientation, or is not the first, and other segments of those markers, are read here.
TEST_F(JpegRows, TakesOnlyAPlainColourJpeg) {
    const QImage colour = test::DetailedPicture(64, 48);
    const QByteArray jpeg = test::EncodeWithQt(colour, "jpeg", 90);
    QImage adobe = colour;
    adobe.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const QByteArray withProfile = test::EncodeWithQt(adobe, "jpeg", 90);
    ASSERT_TRUE(withProfile.contains("ICC_PROFILE"));
    QImage srgb = colour;
    srgb.setColorSpace(QColorSpace(QColorSpace::SRgb));
    const QByteArray withSrgbProfile = test::EncodeWithQt(srgb, "jpeg", 90);
    ASSERT_TRUE(withSrgbProfile.contains("ICC_PROFILE"));
    const QByteArray noOrientation =
        WithExif(jpeg, Tiff("II", {{0x010f, 2, 4, 0}, {0x0131, 2, 4, 0}}));
    struct Case {
        const char* what;
        QByteArray bytes;
        bool taken;
    };
    for (const Case& c : {
             Case{"png", test::EncodeWithQt(colour, "png"), false},
             Case{"not a picture", "not a picture", false},
             Case{"empty", QByteArray(), false},
             Case{"grey",
                  test::EncodeWithQt(colour.convertToFormat(QImage::Format_Grayscale8), "jpeg", 90),
                  false},
             Case{"colour profile", withProfile, false},
             Case{"sRGB profile, which needs no conversion", withSrgbProfile, true},
             Case{"turned", test::WithExifOrientation(jpeg, 6), false},
             Case{"unreadable EXIF", WithExif(jpeg, QByteArray("MM\0*", 4)), false},
             Case{"turned by its second directory",
                  WithExif(jpeg,
                           TiffChain("MM", {{0x010f, 2, 4, 0}}, {{kOrientation, kShort, 1, 6}})),
                  false},
             Case{"upright", test::WithExifOrientation(jpeg, 1), true},
             Case{"no orientation", noOrientation, true},
             Case{"a turn in a second EXIF block",
                  WithExif(test::WithExifOrientation(jpeg, 6),
                           Tiff("MM", {{kOrientation, kShort, 1, 1}})),
                  true},
             Case{"other APP1 and APP2",
                  WithSegment(WithSegment(jpeg, 0xe1, "http://ns.adobe.com/xap/1.0/"), 0xe2,
                              "MPF\0"),
                  true},
         }) {
        SCOPED_TRACE(c.what);
        const QString path = Write("photo.jpg", c.bytes);
        const ReducedSizeFilter half = AcceptOnly(2);
        for (const bool fromFile : {false, true}) {
            Told told;
            const JpegRowsRead read = fromFile
                                          ? ReadJpegFileInRows(path, half, true, told.Listener())
                                          : ReadJpegInRows(c.bytes, half, true, told.Listener());
            EXPECT_EQ(read.taken, c.taken) << fromFile;
            if (!c.taken) {
                EXPECT_TRUE(read.picture.IsNone()) << fromFile;
                EXPECT_TRUE(read.fullSize.isEmpty()) << fromFile;
                EXPECT_TRUE(told.NothingTold()) << fromFile;
                continue;
            }
            ExpectPromisesKept(told, read);
            // Upright as Qt's reader takes it: the same pixels.
            EXPECT_TRUE(
                read.picture.Picture() ==
                DecodeImageFileReduced(path, half).Picture().convertToFormat(QImage::Format_RGB32))
                << fromFile;
        }
    }
}

// A header claiming more than the decode's bound fails before any pixel is allocated; a
// damaged header or a table the scan needs and does not have fails; damaged or missing scan
// data still gives the picture, as Qt's reader gives it.
TEST_F(JpegRows, FailuresAndDamagedData) {
    const QByteArray jpeg = test::EncodeWithQt(test::DetailedPicture(64, 48), "jpeg", 90);
    ASSERT_GE(FrameHeader(jpeg), 0);
    const qsizetype scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
    ASSERT_GT(scan, 0);
    QByteArray undefinedTable = jpeg;
    undefinedTable[scan + 6] = char(0x33);  // the first component's tables: 3 and 3, not defined
    QByteArray garbled = jpeg;
    for (qsizetype i = scan + 40; i < scan + 140; ++i) garbled[i] = char(0x55);
    const QByteArray cut = jpeg.left(scan + (jpeg.size() - scan) / 2);

    struct Case {
        const char* what;
        QByteArray bytes;
        bool picture;  // false: Image::Failed()
    };
    for (const Case& c : {
             Case{"a side over the bound", WithStoredSize(jpeg, kMaxDecodeSide + 1, 48), false},
             Case{"the other side", WithStoredSize(jpeg, 64, kMaxDecodeSide + 1), false},
             Case{"pixels over the bound", WithStoredSize(jpeg, 20000, 20000), false},
             Case{"an undefined table", undefinedTable, false},
             Case{"garbled scan data", garbled, true},
             Case{"cut short in its scan", cut, true},
         }) {
        SCOPED_TRACE(c.what);
        const QString path = Write("photo.jpg", c.bytes);
        const Image qts = DecodeImageFile(path);
        EXPECT_EQ(qts.HasPicture(), c.picture);
        for (const bool fromFile : {false, true}) {
            Told told;
            const JpegRowsRead read =
                fromFile ? ReadJpegFileInRows(path, AcceptOnly(1), true, told.Listener())
                         : ReadJpegInRows(c.bytes, AcceptOnly(1), true, told.Listener());
            EXPECT_TRUE(read.taken) << fromFile;
            if (!c.picture) {
                EXPECT_FALSE(read.picture.HasPicture()) << fromFile;
                EXPECT_FALSE(read.picture.IsNone()) << fromFile;
                EXPECT_TRUE(told.NothingTold()) << fromFile;
                continue;
            }
            ExpectPromisesKept(told, read);
            EXPECT_EQ(read.picture.Picture().size(), qts.Picture().size()) << fromFile;
        }
    }
    // A header cut short: nothing to decode, here or by Qt's reader.
    const QByteArray header = jpeg.left(FrameHeader(jpeg) + 4);
    EXPECT_FALSE(ReadJpegInRows(header, AcceptOnly(2), true).picture.HasPicture());
    EXPECT_FALSE(
        ReadJpegFileInRows(Write("header.jpg", header), AcceptOnly(2), true).picture.HasPicture());
    EXPECT_FALSE(DecodeImageBytes(header).HasPicture());
}

// Only a regular file is read: a missing path, a folder and a named pipe nobody writes to are
// left to the usual decode at once.
TEST_F(JpegRows, OnlyARegularFileIsRead) {
    const QString pipe = dir_.File("pipe.jpg");
    ASSERT_TRUE(test::MakeNamedPipe(pipe));
    for (const QString& path : {dir_.File("missing.jpg"), dir_.MakeDir("folder.jpg"), pipe}) {
        SCOPED_TRACE(path.toStdString());
        std::optional<JpegRowsRead> read;
        Told told;
        EXPECT_TRUE(test::ReturnsInTime(
            path, [&] { read = ReadJpegFileInRows(path, AcceptOnly(2), true, told.Listener()); },
            {pipe}));
        ASSERT_TRUE(read.has_value());
        EXPECT_FALSE(read->taken);
        EXPECT_FALSE(read->picture.HasPicture());
        EXPECT_TRUE(told.NothingTold());
    }
}

TEST(ExifOrientation, ReadsTheOrientationOfTheFirstDirectoryThatHasOne) {
    struct Case {
        const char* what;
        QByteArray tiff;
        std::optional<int> orientation;
    };
    const TiffEntry turn6{kOrientation, kShort, 1, 6};
    const TiffEntry other{0x010f, 2, 4, 0};
    QByteArray badMark = Tiff("II", {turn6});
    badMark[2] = 43;
    for (const Case& c : {
             Case{"big-endian", Tiff("MM", {turn6}), 6},
             Case{"little-endian", Tiff("II", {{kOrientation, kShort, 1, 3}}), 3},
             Case{"after another entry", Tiff("II", {other, {kOrientation, kShort, 1, 8}}), 8},
             Case{"a value out of range", Tiff("MM", {{kOrientation, kShort, 1, 9}}), 9},
             Case{"a directory further on", Tiff("MM", {turn6}, 12), 6},
             Case{"no orientation", Tiff("MM", {other}), 1},
             Case{"in the second directory", TiffChain("MM", {other}, {turn6}), 6},
             Case{"in the second, little-endian", TiffChain("II", {}, {other, turn6}), 6},
             Case{"the first directory's first",
                  TiffChain("II", {{kOrientation, kShort, 1, 1}}, {turn6}), 1},
             Case{"in neither directory", TiffChain("MM", {other}, {other}), 1},
             Case{"no next directory's offset", Tiff("MM", {other}).chopped(4), 1},
             Case{"a next directory going back", TiffChain("MM", {other}, {other}, 8),
                  std::nullopt},
             Case{"a next directory past the end", TiffChain("II", {other}, {other}, 4000),
                  std::nullopt},
             Case{"no entries", Tiff("II", {}), 1},
             Case{"a long, not a short", Tiff("MM", {{kOrientation, 4, 1, 6}}), std::nullopt},
             Case{"two values", Tiff("II", {{kOrientation, kShort, 2, 6}}), std::nullopt},
             Case{"directory past the end", Tiff("MM", {turn6}, 4000), std::nullopt},
             Case{"entry count cut short", Tiff("MM", {}).left(9), std::nullopt},
             Case{"directory far past the end", Tiff("MM", {turn6}, 0xffffffffu), std::nullopt},
             Case{"entries past the end", Tiff("II", {turn6}, 8, 2), std::nullopt},
             Case{"a huge entry count", Tiff("MM", {turn6}, 8, 0xffff), std::nullopt},
             Case{"header cut short", Tiff("MM", {turn6}).left(7), std::nullopt},
             Case{"another byte order", Tiff("MM", {turn6}).replace(0, 2, "MI"), std::nullopt},
             Case{"not the TIFF mark", badMark, std::nullopt},
             Case{"nothing", QByteArray(), std::nullopt},
         }) {
        EXPECT_EQ(ExifOrientation(c.tiff), c.orientation) << c.what;
    }
}

}  // namespace
}  // namespace velmora

// The DIB file reader: file and headerless DIBs, core headers, completed header fields, the
// piecewise read, and every size of a file checked before it is trusted.
#include "output/dib_reader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <optional>
#include <vector>

#include "output/dib_fixture.h"
#include "output/dib_header.h"
#include "support/named_pipe.h"

namespace velmora {
namespace {

using test::CountingBytes;
using test::DibFixture;
using test::DibFixtureBytes;

// A buffer that notes the size of every read that reaches it, and can stop delivering bytes
// after `deliverable` of them, as a file cut short after its size was taken.
class CountingBuffer : public QBuffer {
public:
    // A `deliverable` of -1 sets no limit. The bytes are copied into the object because QBuffer
    // keeps only a pointer to its array, and the callers often pass a temporary.
    explicit CountingBuffer(const QByteArray& bytes, qint64 deliverable = -1)
        : bytes_(bytes), deliverable_(deliverable) {
        // Has to come before open(), since QBuffer refuses a new array while it is open.
        setBuffer(&bytes_);
        // Unbuffered, so QIODevice does not read ahead in chunks of its own and `reads` holds the
        // sizes the reader asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    std::vector<qint64> reads;

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Noted before the limit is applied: the size asked for, not the size delivered.
        reads.push_back(maxSize);
        // With 10 deliverable bytes and the position at 8, a request for 5 gives 2. Past the limit
        // the inner qMax gives 0, where a plain subtraction would pass a negative size on.
        if (deliverable_ >= 0) maxSize = qMin(maxSize, qMax<qint64>(0, deliverable_ - pos()));
        return QBuffer::readData(data, maxSize);
    }

private:
    QByteArray bytes_;
    // Limits only what readData hands out. size() still reports all the bytes, so checks against
    // the file's size pass and the shortage shows only while reading.
    qint64 deliverable_;
};

std::optional<DibRead> Read(const QByteArray& bytes) {
    CountingBuffer buffer(bytes);
    return ReadDib(buffer);
}

// A packed DIB has no file header, so its information header starts at byte 0.
DibHeader HeaderOf(const DibRead& dib) {
    return ParseDibHeader(dib.packed);
}

// Packed means header, colour table and pixels with nothing between them. The table's size is
// worked out from the packed header itself, so a wrongly completed header also shows up here as
// shifted pixels.
QByteArray PixelsOf(const DibRead& dib) {
    return dib.packed.mid(kDibInfoHeaderSize + DibColorTableSize(dib.packed));
}

// A row of 500 pixels takes 1500 bytes, already a multiple of 4, so no padding enters the sums.
// The 600000 pixel bytes are far more than one 32768-byte piece, so this also covers a read that
// has to be joined from several.
TEST(DibReader, ReadsABmpFileWrittenByTheImageEncoder) {
    QTemporaryDir dir;
    QImage image(500, 400, QImage::Format_RGB888);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(0, 399, QColor(200, 100, 50));  // bottom-left: the first stored pixel
    const QString path = dir.filePath("Clip.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));

    const std::optional<DibRead> dib = ReadDibFile(path);
    ASSERT_TRUE(dib);
    const DibHeader header = HeaderOf(*dib);
    EXPECT_EQ(header.size, 40u);
    EXPECT_EQ(header.width, 500);
    EXPECT_EQ(header.height, 400);
    EXPECT_EQ(header.bitCount, 24);
    EXPECT_EQ(header.colorsUsed, 0u);
    EXPECT_EQ(DibColorTableSize(dib->packed), 0u);
    EXPECT_EQ(header.imageSize, 1500u * 400u);
    EXPECT_EQ(dib->pixelBytesRead, 1500 * 400);
    EXPECT_EQ(dib->packed.size(), 40 + 1500 * 400);
    // The stored bytes are 50, 100, 200 of the bottom-left pixel and then 30, the blue of its
    // neighbour. This fails if the rows were flipped or the channels swapped.
    EXPECT_EQ(PixelsOf(*dib).left(4), QByteArray("\x32\x64\xc8\x1e", 4));  // blue, green, red

    QImage back;
    ASSERT_TRUE(back.loadFromData(BmpFileOfDib(dib->packed), "BMP"));
    // QImage's comparison also looks at the pixel format, and the BMP loader may choose another
    // than RGB888.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB888), image);
}

TEST(DibReader, MissingFileFolderOrPipeGivesNone) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("Clip.bmp");
    ASSERT_TRUE(test::MakeNamedPipe(pipe));
    for (const QString& path : {dir.filePath("nothing.bmp"), dir.path(), pipe}) {
        // Starts as a reason that is not expected here, so the check below passes only if
        // ReadDibFile sets it.
        DibRefusal why = DibRefusal::Shape;
        std::optional<DibRead> dib;
        // Opening a named pipe for reading can block until a writer appears, and here none does.
        // The reader has to refuse the pipe without waiting on it.
        ASSERT_TRUE(
            test::ReturnsInTime("ReadDibFile", [&] { dib = ReadDibFile(path, &why); }, {pipe}));
        EXPECT_FALSE(dib) << path.toStdString();
        EXPECT_EQ(why, DibRefusal::CannotOpen) << path.toStdString();
    }
}

// With no file header there is no stated pixel offset either; the pixels follow the header
// directly. The 24 bytes are two rows of 9, each padded to 12.
TEST(DibReader, HeaderlessDibStartsWithItsInformationHeader) {
    const QByteArray pixels = CountingBytes(24);
    const auto dib = Read(DibFixtureBytes({.fileHeader = false, .pixels = pixels}));
    ASSERT_TRUE(dib);
    EXPECT_EQ(HeaderOf(*dib).width, 3);
    EXPECT_EQ(PixelsOf(*dib), pixels);
}

// A core header has 12 bytes, 3-byte colours and no fields for colours used or image size. The
// reader has to supply those fields and turn the 768-byte table into one of 1024 bytes.
TEST(DibReader, CoreHeaderBecomesAnInformationHeaderWithAWidenedTable) {
    QByteArray table;
    // The three parts of an entry run differently, so a swapped channel or an entry read at the
    // wrong step shows.
    for (int i = 0; i < 256; ++i) {
        table += char(i);
        table += char(255 - i);
        table += char(i / 2);
    }
    const QByteArray pixels = CountingBytes(8);  // 3 bytes a row, padded to 4, two rows
    const auto dib = Read(
        DibFixtureBytes({.headerSize = 12, .bitCount = 8, .colorTable = table, .pixels = pixels}));
    ASSERT_TRUE(dib);
    const DibHeader header = HeaderOf(*dib);
    EXPECT_EQ(header.size, 40u);
    EXPECT_EQ(header.width, 3);
    EXPECT_EQ(header.height, 2);
    EXPECT_EQ(header.bitCount, 8);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.imageSize, 8u);
    EXPECT_EQ(header.colorsUsed, 256u);
    EXPECT_EQ(header.colorsImportant, 256u);
    EXPECT_EQ(header.xPelsPerMeter, 0);
    ASSERT_EQ(DibColorTableSize(dib->packed), 1024u);
    const QByteArray widened = dib->packed.mid(40, 1024);
    for (int i = 0; i < 256; ++i) {
        // Entry i moves from byte 3i to byte 4i and gains a zero. Entry 2, for instance, goes from
        // 02 fd 01 to 02 fd 01 00.
        EXPECT_EQ(widened.mid(4 * i, 4), table.mid(3 * i, 3) + QByteArray(1, '\0')) << i;
    }
    EXPECT_EQ(PixelsOf(*dib), pixels);
}

// Fields left out keep the fixture's 3 x 2 pixels at 24 bits. A row is rounded up to 4 bytes: 72
// bits take 12 bytes, 3 bits take 4. An uncompressed image gets the larger of its stated size and
// its rows, while a compressed one keeps its stated size, here 6 bytes although plain rows would
// need 8.
TEST(DibReader, CompletesColoursUsedAndImageSize) {
    struct Case {
        const char* what;
        DibFixture fixture;
        uint32_t colorsUsed;
        uint32_t tableSize;
        uint32_t imageSize;
    };
    const QByteArray table16(16 * 4, '\x11');
    const QByteArray table256(256 * 4, '\x22');
    const Case cases[] = {
        {"8 bits, colours used 0: 256",
         {.bitCount = 8, .colorTable = table256, .pixels = CountingBytes(8)},
         256,
         1024,
         8},
        {"8 bits, colours used 16 kept",
         {.bitCount = 8, .colorsUsed = 16, .colorTable = table16, .pixels = CountingBytes(8)},
         16,
         64,
         8},
        {"24 bits keeps 0 and has no table", {.pixels = CountingBytes(24)}, 0, 0, 24},
        {"3 pixels of 24 bits take 12 bytes a row",
         {.height = 1, .pixels = CountingBytes(12)},
         0,
         0,
         12},
        {"1 bit: 3 pixels pad to 4 bytes",
         {.bitCount = 1, .colorTable = QByteArray(8, '\x33'), .pixels = CountingBytes(8)},
         2,
         8,
         8},
        {"stated size kept when larger", {.imageSize = 30, .pixels = CountingBytes(30)}, 0, 0, 30},
        {"uncompressed size below its rows is taken as the rows",
         {.imageSize = 5, .pixels = CountingBytes(24)},
         0,
         0,
         24},
        {"compressed keeps its stated size",
         {.bitCount = 8,
          .compression = 1,
          .imageSize = 6,
          .colorTable = table256,
          .pixels = CountingBytes(6)},
         256,
         1024,
         6},
        {"negative height: rows from the top",
         {.height = -2, .pixels = CountingBytes(24)},
         0,
         0,
         24},
    };
    for (const Case& c : cases) {
        const auto dib = Read(DibFixtureBytes(c.fixture));
        ASSERT_TRUE(dib) << c.what;
        const DibHeader header = HeaderOf(*dib);
        EXPECT_EQ(header.colorsUsed, c.colorsUsed) << c.what;
        EXPECT_EQ(DibColorTableSize(dib->packed), c.tableSize) << c.what;
        EXPECT_EQ(header.imageSize, c.imageSize) << c.what;
        // The exact total shows that nothing extra was packed: 40 + 1024 + 8 = 1072 bytes for the
        // first case.
        EXPECT_EQ(dib->packed.size(), qsizetype(40 + c.tableSize + c.imageSize)) << c.what;
        EXPECT_EQ(PixelsOf(*dib), c.fixture.pixels.left(c.imageSize)) << c.what;
    }
}

// The six 0x7f bytes lie between header and pixels. The reader has to skip to offset 60 and leave
// them out of the packed DIB, or the pixels would start with them.
TEST(DibReader, PixelOffsetOfTheFileHeaderIsHonoured) {
    const QByteArray pixels = CountingBytes(24);
    const auto dib = Read(DibFixtureBytes(
        {.pixelOffset = 14 + 40 + 6, .gap = QByteArray(6, '\x7f'), .pixels = pixels}));
    ASSERT_TRUE(dib);
    EXPECT_EQ(PixelsOf(*dib), pixels);
}

// Each case goes through both ReadDib and ReadDibInfo, so a bad file is refused from its header
// and size, before any pixels are read.
TEST(DibReader, RefusesWhatTheFileCannotBack) {
    // Exactly the 24 bytes a 3 x 2 image at 24 bits needs, so the cases that use it with those
    // defaults fail for the field they change and not for missing pixels.
    const QByteArray rows = CountingBytes(24);
    const QByteArray table256(1024, 'c');
    using R = DibRefusal;
    struct Case {
        const char* what;
        QByteArray bytes;
        DibRefusal why;
    };
    // The reasons also fix the order of the checks. The 4 GiB and 256 MiB cases are short of data
    // too, yet must report ImageTooLarge, so the limit comes before the file's size. 65792 is
    // 0x10100, whose low 16 bits are 256, so it would pass if cut to 16 bits before the check. A
    // width of 2^20 at 24 bits takes 3 MiB a row, 300 MiB for 100 rows. The largest width and
    // height at 32 bits come to nearly 2^64 bytes, too many for a signed 64-bit number.
    const Case cases[] = {
        {"header size 108", DibFixtureBytes({.headerSize = 108, .pixels = rows}), R::HeaderSize},
        {"header size 0", DibFixtureBytes({.headerSize = 0, .pixels = rows}), R::HeaderSize},
        {"information header cut short", DibFixtureBytes({.pixels = rows}).left(14 + 39),
         R::HeaderCutShort},
        {"width 0", DibFixtureBytes({.width = 0, .pixels = rows}), R::Shape},
        {"negative width", DibFixtureBytes({.width = -3, .pixels = rows}), R::Shape},
        {"height 0", DibFixtureBytes({.height = 0, .pixels = rows}), R::Shape},
        {"bit count 0", DibFixtureBytes({.bitCount = 0, .pixels = rows}), R::Shape},
        {"bit count 2", DibFixtureBytes({.bitCount = 2, .pixels = rows}), R::Shape},
        {"bit count 64", DibFixtureBytes({.bitCount = 64, .pixels = CountingBytes(64)}), R::Shape},
        {"17 colours at 4 bits",
         DibFixtureBytes(
             {.bitCount = 4, .colorsUsed = 17, .colorTable = QByteArray(68, 'c'), .pixels = rows}),
         R::ColourCount},
        {"257 colours at 24 bits",
         DibFixtureBytes({.colorsUsed = 257, .colorTable = QByteArray(1028, 'c'), .pixels = rows}),
         R::ColourCount},
        {"colours used 65792 (256 in 16 bits) at 8 bits",
         DibFixtureBytes(
             {.bitCount = 8, .colorsUsed = 65792, .colorTable = table256, .pixels = rows}),
         R::ColourCount},
        {"colour table beyond the file's end",
         DibFixtureBytes({.bitCount = 8, .colorTable = QByteArray(100, 'c')}),
         R::ColourTableBeyondFile},
        {"pixel offset beyond the file's end",
         DibFixtureBytes({.pixelOffset = 1000, .pixels = rows}), R::PixelsBeyondFile},
        {"rows cut short", DibFixtureBytes({.pixels = rows.left(23)}), R::PixelsBeyondFile},
        {"stated size beyond the file's end", DibFixtureBytes({.imageSize = 25, .pixels = rows}),
         R::PixelsBeyondFile},
        {"stated size of 4 GiB", DibFixtureBytes({.imageSize = 0xffffffffu, .pixels = rows}),
         R::ImageTooLarge},
        {"rows above 256 MiB", DibFixtureBytes({.width = 1 << 20, .height = 100}),
         R::ImageTooLarge},
        {"rows beyond 64 bits",
         DibFixtureBytes({.width = 0x7fffffff, .height = -0x7fffffff, .bitCount = 32}),
         R::ImageTooLarge},
        {"compressed size beyond the file's end",
         DibFixtureBytes({.bitCount = 8,
                          .compression = 1,
                          .imageSize = 1000,
                          .colorTable = table256,
                          .pixels = rows}),
         R::PixelsBeyondFile},
    };
    for (const Case& c : cases) {
        // No case expects CannotOpen, so a reason that was never set fails the check.
        DibRefusal why = R::CannotOpen;
        EXPECT_FALSE(Read(c.bytes)) << c.what;
        // A fresh buffer, because the read has to start at the first byte.
        CountingBuffer buffer(c.bytes);
        EXPECT_FALSE(ReadDibInfo(buffer, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what << ": " << DescribeDibRefusal(why);
    }
}

// ReadDibInfo returns header and table, here 40 bytes and 2 colours of 4. It leaves the position
// at the first pixel byte, so a caller can go on reading pixels from the same device.
TEST(DibReader, InfoLeavesTheFileAtThePixelData) {
    CountingBuffer buffer(DibFixtureBytes({.fileHeader = false,
                                           .bitCount = 1,
                                           .colorTable = QByteArray(8, '\x55'),
                                           .pixels = CountingBytes(8)}));
    const std::optional<QByteArray> info = ReadDibInfo(buffer);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->size(), 40 + 8);
    EXPECT_EQ(buffer.pos(), 40 + 8);
}

// The image starts at byte 10 of the device, so offsets have to be counted from there and not from
// 0. The trailing bytes must stay out of the result, as the size comes from the header and not
// from what is left in the file.
TEST(DibReader, ReadsAtThePositionTheFileIsAt) {
    const QByteArray pixels = CountingBytes(24);
    CountingBuffer buffer(QByteArray(10, 'x') + DibFixtureBytes({.pixels = pixels}) +
                          QByteArray(5, 'y'));
    ASSERT_TRUE(buffer.seek(10));
    const auto dib = ReadDib(buffer);
    ASSERT_TRUE(dib);
    EXPECT_EQ(PixelsOf(*dib), pixels);
}

TEST(DibReader, ShortReadLeavesTheRestOfTheRowsZero) {
    const QByteArray bytes = DibFixtureBytes({.pixels = CountingBytes(24)});
    // 14 + 40 + 24 = 78 bytes, of which 68 are delivered. The pixels begin at 54, so 14 of them
    // arrive.
    CountingBuffer buffer(bytes, bytes.size() - 10);
    const auto dib = ReadDib(buffer);
    ASSERT_TRUE(dib);
    // Zero rather than 14: a read that comes short counts as nothing read. The DIB is still
    // returned at full size, with the bytes that did arrive in place.
    EXPECT_EQ(dib->pixelBytesRead, 0);
    EXPECT_EQ(PixelsOf(*dib), CountingBytes(14) + QByteArray(10, '\0'));
}

// Covers a count of exactly one piece, which must not cause an extra empty read, one byte more,
// several pieces and less than one. 70000 splits into 32768 + 32768 + 4464.
TEST(DibReader, ReadsInPiecesOf32768Bytes) {
    struct Case {
        qint64 count;
        std::vector<qint64> reads;
    };
    for (const Case& c : {Case{32768, {32768}}, Case{32769, {32768, 1}},
                          Case{70000, {32768, 32768, 4464}}, Case{5, {5}}}) {
        const QByteArray bytes = CountingBytes(int(c.count));
        CountingBuffer file(bytes);
        QByteArray into(c.count, '\0');
        EXPECT_EQ(ReadInPieces(file, into.data(), c.count), c.count);
        EXPECT_EQ(file.reads, c.reads) << c.count;
        EXPECT_EQ(into, bytes) << c.count;
    }
}

TEST(DibReader, PiecewiseReadFailsWhenAPieceComesShort) {
    // 40001 bytes are asked for as 32768 and 7233. The first piece comes one byte short, then the
    // second gets nothing, then the second comes one byte short. The result is 0 each time, never
    // a partial count.
    for (const qint64 available : {qint64{32767}, qint64{32768}, qint64{40000}}) {
        CountingBuffer file(CountingBytes(int(available)));
        QByteArray into(40001, '\0');
        EXPECT_EQ(ReadInPieces(file, into.data(), 40001), 0) << available;
    }
}

// A colour takes 3 bytes after a core header and 4 after an information header, so 16 colours give
// 48 and 256 give 1024. Above 8 bits there is a table only when the header states one.
TEST(DibHeader, ColourCountOfRawHeaders) {
    struct Case {
        DibFixture fixture;
        uint16_t count;
        uint32_t tableSize;
    };
    for (const Case& c :
         {Case{{.headerSize = 12, .bitCount = 1}, 2, 6},
          Case{{.headerSize = 12, .bitCount = 4}, 16, 48},
          Case{{.headerSize = 12, .bitCount = 24}, 0, 0}, Case{{.bitCount = 8}, 256, 1024},
          Case{{.bitCount = 8, .colorsUsed = 3}, 3, 12},
          Case{{.bitCount = 24, .colorsUsed = 7}, 7, 28}, Case{{.bitCount = 16}, 0, 0}}) {
        // Drops the 14-byte file header. The fixtures hold no table, so both answers have to come
        // from the header's fields.
        const QByteArray header = DibFixtureBytes(c.fixture).mid(14) + QByteArray(40, '\0');
        EXPECT_EQ(DibColorCount(header), c.count) << c.fixture.bitCount;
        EXPECT_EQ(DibColorTableSize(header), c.tableSize) << c.fixture.bitCount;
    }
}

TEST(DibHeader, BmpFileOfAPackedDib) {
    const auto dib = Read(DibFixtureBytes(
        {.bitCount = 4, .colorTable = QByteArray(64, '\x01'), .pixels = CountingBytes(8)}));
    ASSERT_TRUE(dib);
    const QByteArray file = BmpFileOfDib(dib->packed);
    EXPECT_EQ(file.left(2), "BM");
    EXPECT_EQ(qFromLittleEndian<uint32_t>(file.constData() + 2), uint32_t(file.size()));
    // The pixel offset at byte 10 counts from the start of the file: file header, information
    // header and 16 colours of 4 bytes, 118 in all.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(file.constData() + 10), 14u + 40u + 64u);
    EXPECT_EQ(file.mid(14), dib->packed);
    // One byte less than an information header gives an empty result.
    EXPECT_TRUE(BmpFileOfDib(QByteArray(39, '\0')).isEmpty());
}

}  // namespace
}  // namespace velmora

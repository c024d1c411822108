/*
 * Reads a bitmap file into one block of header, colour table and pixels, checking the stated sizes
 * against the file before the block is allocated. ReadDibFile opens the path, ReadDib builds the
 * whole block, and ReadDibInfo does the checking and leaves the file at the first pixel byte,
 * where ReadInPieces goes on. The file position is therefore shared state, and the calls must keep
 * this order. Core headers are turned into 40-byte ones early, so later steps see one layout.
 */
#include "output/dib_reader.h"

#include <QFile>
#include <array>
#include <memory>

#include "output/dib_header.h"
#include "platform/little_endian.h"
#include "platform/regular_file.h"

namespace velmora {

namespace {

constexpr int kTypeAndFileFields = 14;  // type, file size, two reserved words, pixel offset
// The 28 bytes by which a 40-byte read overshoots a 12-byte header; stepping back by them lands on
// the colour table.
constexpr int kCoreRewind = kDibInfoHeaderSize - kDibCoreHeaderSize;

// The 40-byte header a 12-byte core header stands for; `colorCount` fills both colour fields.
DibHeader ConvertCoreHeader(QByteArrayView core, uint16_t colorCount) {
    // Core width and height are unsigned 16-bit values, so the height is never negative. Fields
    // not set here keep their defaults: size 40, no compression, and an image size of 0 that
    // ReadDibInfo then computes.
    DibHeader header;
    header.width = platform::ReadLe16(core, 4);
    header.height = platform::ReadLe16(core, 6);
    header.planes = platform::ReadLe16(core, 8);
    header.bitCount = platform::ReadLe16(core, 10);
    header.colorsUsed = colorCount;
    header.colorsImportant = colorCount;
    return header;
}

bool SaneBitCount(uint16_t bitCount) {
    switch (bitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            return true;
        default:
            return false;
    }
}

// 4 bits allow 16 colours; depths above 8 may still carry a table, of up to 256. The bit count
// must have passed SaneBitCount, which keeps the shift small.
uint32_t MaxColors(uint16_t bitCount) {
    return bitCount <= 8 ? uint32_t{1} << bitCount : 256;
}

// For these values the size of the rows follows from the shape alone; other compressions may
// rightly need fewer bytes than that.
bool Uncompressed(uint32_t compression) {
    constexpr uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    return compression == kRgb || compression == kBitFields || compression == kAlphaBitFields;
}

// Widens `count` 3-byte entries at the start of `table` to 4-byte ones in place, last entry
// first so that none is overwritten before it has moved.
void WidenCoreColorTable(char* table, int count) {
    // Entry 1 moves from bytes 3-5 to 4-7 and overlaps itself, so within an entry the highest byte
    // also goes first. Writing the 0 of entry 0 at byte 3 is harmless by then, as entry 1 has
    // moved.
    for (int i = count - 1; i >= 0; --i) {
        char* to = table + 4 * i;
        const char* from = table + 3 * i;
        to[2] = from[2];
        to[1] = from[1];
        to[0] = from[0];
        to[3] = 0;
    }
}

// Lets a caller record the reason and return none in one statement; `why` is left untouched on
// success.
std::nullopt_t Refuse(DibRefusal refusal, DibRefusal* why) {
    if (why) *why = refusal;
    return std::nullopt;
}

}  // namespace

const char* DescribeDibRefusal(DibRefusal refusal) {
    switch (refusal) {
        case DibRefusal::CannotOpen:
            return "cannot be opened as a file";
        case DibRefusal::HeaderCutShort:
            return "its information header is cut short";
        case DibRefusal::HeaderSize:
            return "its information header is neither 12 nor 40 bytes";
        case DibRefusal::Shape:
            return "its width, height or bit count is not a bitmap's";
        case DibRefusal::ColourCount:
            return "it states more colours than its bit count allows";
        case DibRefusal::ColourTableBeyondFile:
            return "its colour table runs past the file's end";
        case DibRefusal::PixelsBeyondFile:
            return "its pixel data runs past the file's end";
        case DibRefusal::ImageTooLarge:
            return "its image is larger than 256 MiB";
    }
    // Reached only by a value that is none of the enumerators.
    return "refused";
}

std::optional<QByteArray> ReadDibInfo(QIODevice& file, DibRefusal* why) {
    // A file whose size cannot be taken cannot have its sizes checked.
    if (file.isSequential()) return Refuse(DibRefusal::CannotOpen, why);
    // Positions below count from here, so the bitmap need not begin at the file's first byte.
    const int64_t start = file.pos();
    const int64_t fileSize = file.size();

    std::array<char, kTypeAndFileFields> fileHeader{};
    // The count needs no test: the array starts as zeros, and a file that ends within these bytes
    // fails the 40-byte read below.
    file.read(fileHeader.data(), fileHeader.size());
    // 0 means that the pixels follow the colour table directly, both for a DIB without a file
    // header and for a BMP that states 0.
    int64_t pixelOffset = 0;
    if (fileHeader[0] == 'B' && fileHeader[1] == 'M') {
        pixelOffset = platform::ReadLe32(fileHeader, 10);
    } else if (!file.seek(start)) {
        return Refuse(DibRefusal::CannotOpen, why);
    }

    QByteArray raw(kDibInfoHeaderSize, '\0');
    // Asks for 40 bytes whatever the header's kind, so a 12-byte header needs at least 28 more
    // bytes behind it.
    if (file.read(raw.data(), kDibInfoHeaderSize) != kDibInfoHeaderSize) {
        return Refuse(DibRefusal::HeaderCutShort, why);
    }
    // Taken from the raw bytes, whose layout DibColorCount tells apart. No size rests on it until
    // the colour limit below has passed.
    const uint16_t colorCount = DibColorCount(raw);
    const uint32_t headerSize = platform::ReadLe32(raw, 0);
    DibHeader header;
    if (headerSize == kDibCoreHeaderSize) {
        header = ConvertCoreHeader(raw, colorCount);
        if (!file.seek(file.pos() - kCoreRewind)) return Refuse(DibRefusal::CannotOpen, why);
    } else if (headerSize == kDibInfoHeaderSize) {
        header = ParseDibHeader(raw);
    } else {
        return Refuse(DibRefusal::HeaderSize, why);
    }
    // A negative height is accepted, as it marks rows stored top to bottom.
    if (header.width < 1 || header.height == 0 || !SaneBitCount(header.bitCount)) {
        return Refuse(DibRefusal::Shape, why);
    }
    // After this colorCount is at most 256, which bounds the table and the block.
    if (header.colorsUsed > MaxColors(header.bitCount)) return Refuse(DibRefusal::ColourCount, why);

    const int64_t entrySize = headerSize == kDibCoreHeaderSize ? 3 : 4;
    const int64_t tableStart = file.pos();
    // An 8-bit BMP at position 0 has its table at 54 and its end at 54 + 4 x 256 = 1078; with a
    // core header these are 26 and 26 + 3 x 256 = 794.
    const int64_t tableEnd = tableStart + entrySize * colorCount;
    if (tableEnd > fileSize) return Refuse(DibRefusal::ColourTableBeyondFile, why);
    const int64_t pixelStart = pixelOffset != 0 ? start + pixelOffset : tableEnd;

    const int64_t rowsSize = DibRowsSize(header.width, header.height, header.bitCount);
    int64_t imageSize = header.imageSize;
    // An uncompressed 5 x 2 picture of 24 bits needs 2 rows of 16 bytes, so a stated 30 becomes
    // 32. A larger stated size is kept, and so is any nonzero size of compressed data.
    if (imageSize == 0 || (Uncompressed(header.compression) && imageSize < rowsSize)) {
        imageSize = rowsSize;
    }
    // Must precede the narrowing to uint32_t below and the allocation in ReadDib.
    if (imageSize > kMaxDibImageSize) return Refuse(DibRefusal::ImageTooLarge, why);
    // The first test makes the subtraction in the second one non-negative.
    if (pixelStart > fileSize || imageSize > fileSize - pixelStart) {
        return Refuse(DibRefusal::PixelsBeyondFile, why);
    }
    header.imageSize = static_cast<uint32_t>(imageSize);
    // Makes the count explicit, so that DibColorCount gives the same answer for the finished block
    // as for the file.
    if (header.colorsUsed == 0) header.colorsUsed = colorCount;

    QByteArray block(kDibInfoHeaderSize + 4 * colorCount, '\0');
    StoreDibHeader(header, block.data());
    char* table = block.data() + kDibInfoHeaderSize;
    if (colorCount > 0) {
        // The block has room for 4 bytes an entry; 256 core entries first fill 768 of the 1024
        // bytes and are then spread out.
        file.read(table, entrySize * colorCount);
        if (entrySize == 3) WidenCoreColorTable(table, colorCount);
    }
    // Skips any gap between table and pixels. Without a stated offset the reads above have already
    // ended at the pixels.
    if (pixelOffset != 0 && !file.seek(pixelStart)) return Refuse(DibRefusal::CannotOpen, why);
    return block;
}

int64_t ReadInPieces(QIODevice& file, char* buffer, int64_t count) {
    int64_t left = count;
    // An exact multiple leaves a full piece for the last call: 32768 bytes take one read, and
    // 70000 take 32768, 32768 and 4464.
    while (left > kDibReadPiece) {
        if (file.read(buffer, kDibReadPiece) != kDibReadPiece) return 0;
        buffer += kDibReadPiece;
        left -= kDibReadPiece;
    }
    return file.read(buffer, left) == left ? count : 0;
}

std::optional<DibRead> ReadDib(QIODevice& file, DibRefusal* why) {
    std::optional<QByteArray> block = ReadDibInfo(file, why);
    if (!block) return std::nullopt;
    const DibHeader header = ParseDibHeader(*block);
    // Measured on the finished block, whose header is the 40-byte kind, so entries count 4 bytes
    // even when the file held 3.
    const int64_t pixelsAt = kDibInfoHeaderSize + int64_t{DibColorTableSize(*block)};
    block->append(QByteArray(qsizetype(header.imageSize), '\0'));
    DibRead dib;
    // The pointer is taken after the append, which may move the block's data. A short read is no
    // refusal: the DIB is still returned, with 0 as its byte count.
    dib.pixelBytesRead = ReadInPieces(file, block->data() + pixelsAt, header.imageSize);
    dib.packed = std::move(*block);
    return dib;
}

std::optional<DibRead> ReadDibFile(const QString& path, DibRefusal* why) {
    // Only a regular file: a named pipe or a device at the path would block or never end.
    const std::unique_ptr<QFile> file = platform::OpenRegularFile(path);
    if (!file) return Refuse(DibRefusal::CannotOpen, why);
    return ReadDib(*file, why);
}

}  // namespace velmora

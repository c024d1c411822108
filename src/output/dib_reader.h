#pragma once
// Reading a BMP file, or a headerless DIB file, into a packed DIB: the 40-byte information
// header (a 12-byte core header is converted to it), the colour table in 4-byte entries and the
// pixel rows, as the clipboard takes it. Every size a file states is checked against the file
// before it is trusted: a damaged or hostile file gives none, never a read past a buffer or a
// block larger than kMaxDibImageSize.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class QIODevice;

namespace velmora {

// The largest image size (pixel bytes) accepted.
inline constexpr int64_t kMaxDibImageSize = int64_t{256} * 1024 * 1024;
// ReadInPieces reads at most this many bytes in one call.
inline constexpr int64_t kDibReadPiece = 32768;

// Why a file was refused.
enum class DibRefusal {
    CannotOpen,      // missing, unreadable, not a regular file, or of no known size
    HeaderCutShort,  // fewer than 40 header bytes
    HeaderSize,      // an information header size other than 12 or 40
    Shape,           // width below 1, height 0, or a bit count other than 1, 4, 8, 16, 24, 32
    ColourCount,     // more colours than the bit count allows (256 at most)
    ColourTableBeyondFile,
    PixelsBeyondFile,  // the pixel offset or the image size lies beyond the file's end
    ImageTooLarge,     // above kMaxDibImageSize
};
const char* DescribeDibRefusal(DibRefusal refusal);

struct DibRead {
    QByteArray packed;           // header, colour table, pixel rows
    int64_t pixelBytesRead = 0;  // ReadInPieces' answer: the image size, or 0 for a short read
};

// The packed DIB of the file at `path`, or none when the file cannot be opened or is refused
// (see ReadDibInfo); `why`, when given, is then set to the reason.
std::optional<DibRead> ReadDibFile(const QString& path, DibRefusal* why = nullptr);
// The same from an open file at its current position. A short read of the pixel rows leaves
// the rest of them zero.
std::optional<DibRead> ReadDib(QIODevice& file, DibRefusal* why = nullptr);

// Reads the headers and colour table at the file's current position P: a 14-byte file header
// when the file starts with "BM" (its pixel offset then counts from P), else the information
// header at P. Returns the 40-byte information header, completed (image size computed when 0,
// colours used set when 0), and the colour table; the file is left at the pixel data. None for
// a header size other than 12 or 40, a header cut short, and every size the file cannot back:
// a width below 1, a height of 0, a bit count other than 1, 4, 8, 16, 24 or 32, more colours
// than the bit count allows (256 at most), a colour table or image that the file does not hold
// after the pixel offset, an image above kMaxDibImageSize. An uncompressed image's size is never
// taken below what its rows need.
std::optional<QByteArray> ReadDibInfo(QIODevice& file, DibRefusal* why = nullptr);

// Reads `count` bytes into `buffer`, kDibReadPiece at a time and the rest in one last call.
// Returns `count` when every byte arrived, else 0.
int64_t ReadInPieces(QIODevice& file, char* buffer, int64_t count);

}  // namespace velmora

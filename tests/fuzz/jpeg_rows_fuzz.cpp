// Feeds arbitrary bytes to the row-by-row JPEG read and to the EXIF orientation reader. The first
// byte chooses the scale (1/8, 1/4, 1/2, full, or none of them); the rest is the file. Besides
// crashes and sanitizer findings, it checks what the read promises: a decoded picture in RGB32
// within the decode's bounds and of the chosen scale of the full size; the listener told began at
// most once and before any rows, with that picture and size, then rows strictly increasing up to
// the height; nothing told when the read is not taken; a failed read says why in one line.
#include "imaging/jpeg_rows.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool promise) {
    if (!promise) std::abort();
}

struct Told {
    int began = 0;
    QImage picture;
    QSize fullSize;
    int rows = 0;
    int lastRow = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    (void)previous;
    if (size == 0) return 0;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    (void)velmora::ExifOrientation(bytes);

    const int choice = data[0] % 5;  // 0-2: 1/8, 1/4, 1/2; 3: full; 4: none
    const int denominator = choice < 3 ? 8 >> choice : 1;
    const auto scaled = [](const QSize& full, int by) {
        return QSize((full.width() + by - 1) / by, (full.height() + by - 1) / by);
    };
    const velmora::ReducedSizeFilter accept = [&](const QSize& full, const QSize& reduced) {
        return choice < 3 && reduced == scaled(full, denominator);
    };
    Told told;
    const velmora::JpegRowListener listener{
        [&](const QImage& picture, const QSize& fullSize) {
            Check(told.began == 0 && told.rows == 0);
            ++told.began;
            told.picture = picture;
            told.fullSize = fullSize;
        },
        [&](int rowsDone) {
            Check(told.began == 1 && rowsDone > told.lastRow && rowsDone <= told.picture.height());
            ++told.rows;
            told.lastRow = rowsDone;
        }};
    const velmora::JpegRowsRead read =
        velmora::ReadJpegInRows(bytes, accept, choice != 4, listener);
    if (!read.taken) {
        Check(told.began == 0 && told.rows == 0 && read.fullSize.isEmpty() &&
              !read.picture.HasPicture());
        return 0;
    }
    if (!read.picture.HasPicture()) {
        Check(choice == 4 || !read.picture.IsNone());
        // A failed read says why, in one line.
        Check(read.picture.IsNone() ||
              (read.picture.Failure() && !read.picture.Failure()->text.isEmpty() &&
               !read.picture.Failure()->text.contains('\n')));
        return 0;
    }
    const QImage& picture = read.picture.Picture();
    const QSize& full = read.fullSize;
    Check(picture.format() == QImage::Format_RGB32);
    Check(full.width() <= velmora::kMaxDecodeSide && full.height() <= velmora::kMaxDecodeSide &&
          int64_t{full.width()} * full.height() <= velmora::kMaxDecodePixels);
    Check(picture.size() == scaled(full, denominator));
    Check(told.began == 1 && told.fullSize == full &&
          told.picture.constBits() == picture.constBits());
    Check(told.rows > 0 && told.lastRow == picture.height());
    return 0;
}

#pragma once
// A plain JPEG photo decoded by libjpeg-turbo itself, a few scanlines at a time, so that the rows
// decoded so far can be used (resampled) while the rest are still being decoded. It decodes what
// DecodeImageFileReduced would, at the same reduced scale, for the kind of JPEG cameras write
// when it needs no turn and no colour conversion: colour, upright, without colour profile or with
// an sRGB one. Any other file is left to the usual decode.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "imaging/image.h"

namespace velmora {

// What a row-by-row read hands its caller, on the decoding thread: first the picture, its pixels
// allocated and not yet written, with the full picture's size (`began`), then after each run of
// scanlines how many rows from the top are final (`rows`). The picture shares its pixels with the
// one the read returns. When `stopped` says so after a run of rows, the read ends there, its
// picture none.
struct JpegRowListener {
    std::function<void(const QImage& picture, const QSize& fullSize)> began;
    std::function<void(int rowsDone)> rows;
    std::function<bool()> stopped;
};

struct JpegRowsRead {
    // False: not a JPEG this reader decodes (another format, grey or CMYK, turned by its EXIF
    // orientation, with a colour profile other than sRGB); decode it as usual, nothing was called.
    bool taken = false;
    // As DecodeImageFileReduced's (or, unless the full picture is allowed,
    // DecodeImageFileIfReduced's) result: the picture in Format_RGB32, Image::Failed(), or none
    // when no reduced scale suits.
    Image picture;
    QSize fullSize;  // the full picture's size, when taken and the header could be read
};

// The JPEG in the bytes read at the smallest of 1/8, 1/4 and 1/2 that `accept` takes, else in full
// when `fullAllowed`. The header's size is bounded (PictureBound's defaults) before any pixel
// memory is allocated; a decode that fails part way gives Image::Failed() after rows were told.
JpegRowsRead ReadJpegInRows(const QByteArray& bytes, const ReducedSizeFilter& accept,
                            bool fullAllowed, const JpegRowListener& listener = {});
// The same for a regular file, read as the decode goes.
JpegRowsRead ReadJpegFileInRows(const QString& path, const ReducedSizeFilter& accept,
                                bool fullAllowed, const JpegRowListener& listener = {});

// The orientation (1 to 8, or any other stored value) an EXIF block gives: the bytes after its
// "Exif\0\0" mark, a TIFF header and its directories, the first one's orientation else the next
// one's (as Qt's reader takes it). 1 when no directory has one; nothing when the block cannot be
// read.
std::optional<int> ExifOrientation(QByteArrayView tiff);

}  // namespace velmora

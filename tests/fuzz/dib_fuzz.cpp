// Feeds arbitrary bytes to the DIB file reader, as a file the clipboard copy reads back. Besides
// crashes and sanitizer findings, it checks the reader's promises: a 40-byte header, a block of
// exactly header, colour table and image size, an image size within the bound and the bytes
// given, and every pixel byte read (the sizes were checked against the bytes).
#include <QBuffer>
#include <cstdint>
#include <cstdlib>

#include "output/dib_header.h"
#include "output/dib_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const auto dib = velmora::ReadDib(file);
    if (!dib) return 0;
    const velmora::DibHeader header = velmora::ParseDibHeader(dib->packed);
    if (header.size != 40 || header.width < 1 || header.height == 0) std::abort();
    const int64_t imageSize = header.imageSize;
    if (imageSize > velmora::kMaxDibImageSize || imageSize > int64_t(size)) std::abort();
    const int64_t tableSize = velmora::DibColorTableSize(dib->packed);
    if (tableSize > 256 * 4) std::abort();
    if (dib->packed.size() != 40 + tableSize + imageSize) std::abort();
    if (dib->pixelBytesRead != imageSize) std::abort();
    if (velmora::BmpFileOfDib(dib->packed).size() != 14 + dib->packed.size()) std::abort();
    return 0;
}

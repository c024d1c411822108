#pragma once
// Pictures the imaging tests make for themselves: drawn with QImage, encoded by Qt, or built
// byte by byte where the test needs a header Qt would never write.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>

#include "imaging/image.h"
#include "support/temp_install_dir.h"

namespace velmora::test {

// A row of a table of bound cases: the picture's bytes, the bound they are decoded within, and
// whether they decode.
struct BoundCase {
    const char* what;
    QByteArray bytes;
    PictureBound bound;
    bool decodes;
};

// A test that writes picture files of its own, into a folder removed when the test ends.
class PictureFilesTest : public ::testing::Test {
protected:
    // Writes the bytes to the name in the folder and gives the file's path; a failed write fails
    // the test.
    QString Write(const QString& name, const QByteArray& bytes);

    TempInstallDir dir_;
};

// A 64 x 32 picture of four flat quadrants: red top-left, green top-right, blue bottom-left,
// yellow bottom-right. Flat areas survive JPEG compression, so corners can be compared.
QImage QuadrantPicture();
inline const QColor kQuadRed(255, 0, 0);
inline const QColor kQuadGreen(0, 255, 0);
inline const QColor kQuadBlue(0, 0, 255);
inline const QColor kQuadYellow(255, 255, 0);

// Gradients, hard-edged and soft shapes, fine lines and a little texture: what an enlarged
// photo has to keep sharp, and detail enough that a pixel read or filtered wrong shows.
QImage DetailedPicture(int width, int height);

// The picture encoded in the given Qt format ("jpeg", "png", "bmp", "tiff", "webp").
QByteArray EncodeWithQt(const QImage& picture, const char* format, int quality = -1);

// A JPEG with an EXIF APP1 segment carrying the given orientation tag, spliced after SOI: in its
// first directory, or with inSecondDirectory in the one after it (a thumbnail's), the first
// having none.
QByteArray WithExifOrientation(const QByteArray& jpeg, int orientation,
                               bool inSecondDirectory = false);

// The JPEG with its frame header's sample precision set to `bits`: libjpeg refuses 7 in the
// header, with "Unsupported JPEG data precision 7".
QByteArray JpegWithPrecision(QByteArray jpeg, int bits);
// The JPEG whose scan asks for Huffman tables 3 and 3 for its first component, which it never
// defines: its header reads, its scan fails with "Huffman table 0x03 was not defined".
QByteArray JpegWithUndefinedTables(QByteArray jpeg);

// Appends one PNG chunk: its length, type, data and check value.
void AppendPngChunk(QByteArray& out, const char* type, const QByteArray& data);

// A PNG of the given size: an 8-bit RGB header, all-black rows and the end chunk. Without
// pixels only the first row is there: a header claiming that size, cut short.
QByteArray PngOfSize(int width, int height, bool withPixels);

// A 1-bit BMP of the given size, all pixels the first palette colour (black); small in memory
// for Qt, so a refusal of it is the size limit's and not the allocator's. A negative height is
// a picture of that many rows stored top down. With rowsStored given, only that many rows
// follow the header: a file cut short.
QByteArray MonoBmpOfSize(int width, int height, int rowsStored = -1);

// The PNG with a text chunk after its header whose length field claims claimedLength bytes,
// though only a few follow.
QByteArray WithPngChunkClaiming(const QByteArray& png, uint32_t claimedLength);

// A 2 x 2 GIF: red, green / blue, white.
QByteArray TinyGif();

// True when the colour is within tolerance of the expected one in each channel.
bool Near(const QColor& actual, const QColor& expected, int tolerance = 40);

}  // namespace velmora::test

#pragma once
// Small BMP and DIB files for the DIB reader's tests and the fuzz seeds, built field by field.
#include <QByteArray>
#include <cstdint>

namespace velmora::test {

struct DibFixture {
    bool fileHeader = true;    // starts with the 14-byte "BM" header
    uint32_t pixelOffset = 0;  // in the file header; 0: none stated
    uint32_t headerSize = 40;  // 12 writes a core header
    int32_t width = 3;
    int32_t height = 2;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    uint32_t colorsUsed = 0;
    QByteArray colorTable{};  // written as given, after the header
    QByteArray gap{};         // bytes between the colour table and the pixels
    QByteArray pixels{};
};

// The file's bytes. A header size other than 12 is written as a 40-byte header with that size
// field, followed by (headerSize - 40) zero bytes when larger.
QByteArray DibFixtureBytes(const DibFixture& fixture);

// `count` bytes counting 0, 1, 2, ... (mod 251), so a misplaced byte shows.
QByteArray CountingBytes(int count);

}  // namespace velmora::test

#include "platform/little_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace velmora::platform {
namespace {

const QByteArray kBytes("\x01\x02\x03\x84\xFF", 5);

TEST(LittleEndianTest, ReadsTheLowByteFirst) {
    EXPECT_EQ(ReadLe16(kBytes, 0), 0x0201u);
    EXPECT_EQ(ReadLe32(kBytes, 0), 0x84030201u);
    EXPECT_EQ(ReadLe32(kBytes, 1), 0xFF840302u);  // the last field that fits
    EXPECT_EQ(ReadLeI32(kBytes, 0), int32_t(0x84030201u));
    EXPECT_EQ(TryReadLe16(kBytes, 3), uint16_t{0xFF84});
    EXPECT_EQ(TryReadLe32(kBytes, 1), uint32_t{0xFF840302});
    // Unsigned record bytes read the same as a QByteArray's.
    const std::array<uint8_t, 5> record = {0x01, 0x02, 0x03, 0x84, 0xFF};
    EXPECT_EQ(ReadLe32(record, 0), 0x84030201u);
    EXPECT_EQ(ReadLe16(std::span<const uint8_t>(record), 3), 0xFF84u);
}

TEST(LittleEndianTest, AFieldNotWhollyInsideIsNeverRead) {
    const struct {
        qsizetype at;
        qsizetype size;  // of the view
    } cases[] = {
        {4, 5},   // runs past the end
        {5, 5},   // starts at the end
        {-1, 5},  // before the start
        {0, 1},   // the view is shorter than the field
        {0, 0},   // empty
        {qsizetype{1} << 62, 5},
    };
    for (const auto& c : cases) {
        const QByteArrayView view(kBytes.constData(), c.size);
        EXPECT_EQ(TryReadLe32(view, c.at), std::nullopt) << c.at << " of " << c.size;
        EXPECT_EQ(ReadLe32(view, c.at), 0u) << c.at << " of " << c.size;
        EXPECT_EQ(ReadLeI32(view, c.at), 0) << c.at << " of " << c.size;
        EXPECT_EQ(TryReadLe16(view, c.at), std::nullopt) << c.at << " of " << c.size;
        EXPECT_EQ(ReadLe16(view, c.at), 0u) << c.at << " of " << c.size;
    }
    EXPECT_EQ(TryReadLe32(kBytes, 2), std::nullopt);  // fits 16 bits, not 32
}

TEST(LittleEndianTest, WritesInsideTheSpanOnly) {
    std::array<uint8_t, 6> record{};
    WriteLe32(record, 0, 0x84030201u);
    WriteLe16(record, 4, 0xBEEF);
    EXPECT_EQ(record, (std::array<uint8_t, 6>{0x01, 0x02, 0x03, 0x84, 0xEF, 0xBE}));
    WriteLeI32(record, 2, -2);
    EXPECT_EQ(record, (std::array<uint8_t, 6>{0x01, 0x02, 0xFE, 0xFF, 0xFF, 0xFF}));

    // A field that does not fit leaves every byte as it was.
    const std::array<uint8_t, 6> before = record;
    WriteLe32(record, 3, 0);
    WriteLe16(record, 5, 0);
    WriteLe16(record, -1, 0);
    WriteLeI32(std::span<uint8_t>(record).first(3), 0, 0);
    EXPECT_EQ(record, before);

    QByteArray text(5, 'x');
    WriteLe32(text, 1, 0x64636261u);
    WriteLe16(text, 4, 0x7A7A);  // does not fit
    EXPECT_EQ(text, QByteArray("xabcd"));
    WriteLeI32(text, 0, 0x31323334);
    WriteLe16(text, 3, 0x3938);
    EXPECT_EQ(text, QByteArray("43289"));
}

TEST(LittleEndianTest, AppendsReadBackAsWritten) {
    QByteArray out("RIFF");
    AppendLe32(out, 0x11223344u);
    AppendLe16(out, 0xA0B0);
    EXPECT_EQ(out, QByteArray("RIFF\x44\x33\x22\x11\xB0\xA0", 10));
    EXPECT_EQ(ReadLe32(out, 4), 0x11223344u);
    EXPECT_EQ(ReadLe16(out, 8), 0xA0B0u);
}

}  // namespace
}  // namespace velmora::platform

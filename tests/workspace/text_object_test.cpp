/*
 * Checks the fixed 1128-byte record of a text object and the helpers for its text and font.
 * EncodeTextObject and DecodeTextObject must be exact inverses, down to the unused, reserved and
 * padding bytes, so a record that is read and written again does not change. The offsets are
 * pinned one by one, because a round trip alone would not notice two fields swapped in both
 * directions. The text helpers work inside a fixed field and leave the bytes they do not need
 * alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "workspace/text_object.h"

namespace velmora {
namespace {

// Reads four bytes, lowest first: A1 A2 A3 A4 gives 0xA4A3A2A1. The top byte is cast before the
// shift because 0x80 and above would otherwise reach the sign bit of an int.
uint32_t U32At(const TextObjectRecord& r, size_t at) {
    return r[at] | r[at + 1] << 8 | r[at + 2] << 16 | static_cast<uint32_t>(r[at + 3]) << 24;
}

// Every field set to a value distinct from all others, negative numbers included.
TextObject DistinctObject() {
    TextObject o;
    o.state = 2;
    o.unused4 = {0xA1, 0xA2, 0xA3, 0xA4};
    o.left = -123456;
    o.top = 0x01020304;
    o.right = 0x11121314;
    o.bottom = -2;
    o.unused24 = {0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8};
    o.reserved32 = 0x21222324;
    o.font.height = 24;
    o.font.width = -7;
    o.font.escapement = 0x31323334;
    o.font.orientation = 0x41424344;
    o.font.weight = 700;
    o.font.italic = 0xC1;
    o.font.underline = 0xC2;
    o.font.strikeOut = 0xC3;
    o.font.charSet = 0xC4;
    o.font.outPrecision = 0xC5;
    o.font.clipPrecision = 0xC6;
    o.font.quality = 0xC7;
    o.font.pitchAndFamily = 0xC8;
    for (size_t i = 0; i < kLogFontFaceSize; ++i) o.font.faceName[i] = static_cast<char>(0x50 + i);
    // The cast keeps the low eight bits, so the pattern starts 3, 10, 17 and repeats only after
    // 256 bytes. Text shifted by a few bytes would not match.
    for (size_t i = 0; i < kTextFieldSize; ++i) o.text[i] = static_cast<char>(i * 7 + 3);
    o.colour = 0x00E1E2E3;
    o.reserved1124 = 0xD1;
    o.reserved1125 = 0xD2;
    o.padding1126 = {0xD3, 0xD4};
    return o;
}

TEST(TextObjectRecord, FieldsSitAtTheirOffsets) {
    const TextObject o = DistinctObject();
    const TextObjectRecord r = EncodeTextObject(o);
    ASSERT_EQ(r.size(), 1128u);

    struct Field {
        size_t offset;
        uint32_t value;
    };
    // Neighbouring single bytes are checked as one number: italic, underline, strikeOut and
    // charSet at offset 56 read as 0xC4C3C2C1. Negative values appear in two's complement, so -2
    // is 0xFFFFFFFE.
    for (const Field& f :
         {Field{0, 2u}, Field{4, 0xA4A3A2A1u}, Field{8, uint32_t(-123456)}, Field{12, 0x01020304u},
          Field{16, 0x11121314u}, Field{20, 0xFFFFFFFEu}, Field{24, 0xB4B3B2B1u},
          Field{28, 0xB8B7B6B5u}, Field{32, 0x21222324u}, Field{36, 24u}, Field{40, uint32_t(-7)},
          Field{44, 0x31323334u}, Field{48, 0x41424344u}, Field{52, 700u}, Field{56, 0xC4C3C2C1u},
          Field{60, 0xC8C7C6C5u}, Field{1120, 0x00E1E2E3u}}) {
        EXPECT_EQ(U32At(r, f.offset), f.value) << "offset " << f.offset;
    }
    // Compared by length, since neither the face name nor the text is filled as a terminated
    // string here.
    EXPECT_EQ(0, std::memcmp(r.data() + 64, o.font.faceName.data(), kLogFontFaceSize));
    EXPECT_EQ(0, std::memcmp(r.data() + 96, o.text.data(), kTextFieldSize));
    EXPECT_EQ(r[1124], 0xD1);
    EXPECT_EQ(r[1125], 0xD2);
    EXPECT_EQ(r[1126], 0xD3);
    EXPECT_EQ(r[1127], 0xD4);

    const std::optional<TextObject> back = DecodeTextObject(r);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(EncodeTextObject(*back), r);
    EXPECT_EQ(back->left, -123456);
    EXPECT_EQ(back->font.weight, 700);
    EXPECT_EQ(back->font.pitchAndFamily, 0xC8);
    EXPECT_EQ(back->colour, 0x00E1E2E3u);
}

TEST(TextObjectRecord, RandomBytesSurviveDecodeAndEncode) {
    // A fixed seed repeats the same bytes on each run, so a failing round can be reproduced.
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        TextObjectRecord bytes;
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(byte(random));
        const std::optional<TextObject> object = DecodeTextObject(bytes);
        // Any content of the right length decodes, even a state or font value with no meaning.
        // Code that uses the fields cannot rely on decoding to have checked them.
        ASSERT_TRUE(object.has_value());
        ASSERT_EQ(EncodeTextObject(*object), bytes) << "round " << round;
    }
}

TEST(TextObjectRecord, WrongLengthIsRefused) {
    // One byte longer than a record, so that the too-long span still covers real memory.
    const std::vector<uint8_t> bytes(kTextObjectSize + 1, 0);
    for (size_t length : {size_t{0}, size_t{1}, kTextObjectSize - 1, kTextObjectSize + 1}) {
        EXPECT_FALSE(DecodeTextObject(std::span(bytes.data(), length)).has_value()) << length;
    }
    EXPECT_TRUE(DecodeTextObject(std::span(bytes.data(), kTextObjectSize)).has_value());
}

TEST(TextObjectRecord, NewObjectEncodesAsZeros) {
    const TextObjectRecord r = EncodeTextObject(TextObject{});
    for (size_t i = 0; i < r.size(); ++i) ASSERT_EQ(r[i], 0) << i;
}

TEST(TextObjectText, ReadsUpToTheTerminatorAndNeverPastTheField) {
    TextObject o;
    // The explicit count copies past the inner zero, putting "World" behind the terminator, where
    // it must not be read.
    std::memcpy(o.text.data(), "Hello\0World", 11);
    EXPECT_EQ(TextObjectText(o), "Hello");

    o.text.fill('x');  // a damaged record without terminator
    EXPECT_EQ(TextObjectText(o), std::string(kTextFieldSize, 'x'));
}

TEST(TextObjectText, StoresAtMost511BytesAndKeepsTheRestOfTheField) {
    TextObject o;
    o.text.fill('z');
    // 600 bytes are cut to 511 and the terminator goes to index 511. Index 512 keeps its old 'z',
    // although the field itself is larger.
    SetTextObjectText(o, std::string(600, 'a'));
    EXPECT_EQ(TextObjectText(o), std::string(511, 'a'));
    EXPECT_EQ(o.text[511], '\0');
    EXPECT_EQ(o.text[512], 'z');

    // Empty text writes only the terminator at index 0, so the 'a' at index 1 remains from the
    // call before.
    SetTextObjectText(o, "");
    EXPECT_EQ(TextObjectText(o), "");
    EXPECT_EQ(o.text[1], 'a');

    SetTextObjectText(o, "caf\xE9");  // Windows-1252 bytes are kept as they are
    EXPECT_EQ(TextObjectText(o), "caf\xE9");
}

}  // namespace
TEST(TextObject, NewTextObjectFontIsTheEditorsRecord) {
    const LogFont plain = NewTextObjectFont("Liberation Serif", false, false);
    EXPECT_EQ(plain.height, 24);
    EXPECT_EQ(plain.width, 0);
    EXPECT_EQ(plain.weight, 400);
    EXPECT_EQ(plain.italic, 0);
    EXPECT_EQ(plain.outPrecision, 4);
    EXPECT_EQ(FaceName(plain), "Liberation Serif");
    // Comparing whole records shows that bold and italic alter just these two fields.
    LogFont expected = plain;
    expected.weight = 700;
    expected.italic = 1;
    EXPECT_EQ(NewTextObjectFont("Liberation Serif", true, true), expected);
}

}  // namespace velmora

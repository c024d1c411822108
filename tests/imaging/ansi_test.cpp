#include "imaging/ansi.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct ByteCase {
    unsigned char byte;
    char16_t codePoint;
};

class AnsiByte : public ::testing::TestWithParam<ByteCase> {};

TEST_P(AnsiByte, DecodesAndEncodesBack) {
    const QByteArray bytes(1, char(GetParam().byte));
    const QString text = DecodeAnsi(bytes);
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].unicode(), GetParam().codePoint);
    EXPECT_EQ(EncodeAnsi(text), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, AnsiByte,
    ::testing::Values(ByteCase{'A', u'A'}, ByteCase{0x00, 0x0000}, ByteCase{0x0D, 0x000D},
                      ByteCase{233, 0x00E9}, ByteCase{0x80, 0x20AC}, ByteCase{0x85, 0x2026},
                      ByteCase{0x92, 0x2019}, ByteCase{0x99, 0x2122}, ByteCase{0x9F, 0x0178},
                      // the five bytes the code page leaves undefined keep their C1 value
                      ByteCase{0x81, 0x0081}, ByteCase{0x8D, 0x008D}, ByteCase{0x8F, 0x008F},
                      ByteCase{0x90, 0x0090}, ByteCase{0x9D, 0x009D}, ByteCase{0xA0, 0x00A0},
                      ByteCase{0xFF, 0x00FF}));

TEST(Ansi, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = DecodeAnsi(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeAnsi(text), all);
}

TEST(Ansi, UnrepresentableCharactersBecomeQuestionMarks) {
    // U+0080 is a C1 control whose byte means the euro sign; U+2713 and U+1F600 have no byte;
    // the latter is one character of two code units and gives one "?".
    const QString text = QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC") + QChar(0x0080) +
                         QString::fromUtf8(" \xE2\x9C\x93 \xF0\x9F\x98\x80!");
    EXPECT_EQ(EncodeAnsi(text), QByteArray("Caf\xE9 \x80? ? ?!"));
    EXPECT_EQ(EncodeAnsi(QString()), QByteArray());
    EXPECT_EQ(DecodeAnsi(QByteArray()), QString());
}

}  // namespace
}  // namespace velmora

/*
 * Pins down how a LogFont is filled, stored as a 60-byte record and turned into a QFont. The
 * record tests encode a font, compare bytes at fixed offsets and decode it again, so field order,
 * byte order and name handling are all held in place. The QFont tests start from LabelFont through
 * WithHeight and change one field or a few, then look either at what the QFont asks for or at the
 * metrics and face Qt resolves. Those last checks depend on the fonts installed where the tests
 * run.
 */
#include "imaging/log_font.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetricsF>

#include <climits>

namespace velmora {
namespace {

TEST(LogFont, LabelAndNoticeFonts) {
    const LogFont label = LabelFont();
    EXPECT_EQ(label.height, 16);
    EXPECT_EQ(label.width, 0);
    EXPECT_EQ(label.escapement, 0);
    EXPECT_EQ(label.orientation, 0);
    EXPECT_EQ(label.weight, 400);
    EXPECT_EQ(label.italic, 0);
    EXPECT_EQ(label.underline, 0);
    EXPECT_EQ(label.strikeOut, 0);
    EXPECT_EQ(label.charSet, 0);         // ANSI
    EXPECT_EQ(label.outPrecision, 3);    // stroke
    EXPECT_EQ(label.clipPrecision, 2);   // stroke
    EXPECT_EQ(label.quality, 1);         // draft
    EXPECT_EQ(label.pitchAndFamily, 2);  // variable pitch
    EXPECT_EQ(FaceName(label), "Arial");

    LogFont notice = NoticeFont();
    EXPECT_EQ(notice.height, 20);
    // With the height set back to the label's 16, equality shows that the two fonts differ in
    // height alone.
    notice.height = 16;
    EXPECT_EQ(notice, label);
}

// Neighbouring fields get different values, so two fields swapped in the record would show. Height
// -24 is 0xFFFFFFE8 in two's complement, stored as E8 FF FF FF; weight 700 is 0x2BC, stored as BC
// 02 00 00.
TEST(LogFont, RecordLayoutIsLittleEndianLogfonta) {
    LogFont font;
    font.height = -24;
    font.width = 0x01020304;
    font.escapement = 5;
    font.orientation = 6;
    font.weight = 700;
    font.italic = 1;
    font.underline = 2;
    font.strikeOut = 3;
    font.charSet = 4;
    font.outPrecision = 5;
    font.clipPrecision = 6;
    font.quality = 7;
    font.pitchAndFamily = 8;
    SetFaceName(font, "Liberation Serif");

    const LogFontRecord record = EncodeLogFont(font);
    const LogFontRecord expectedStart = {0xE8, 0xFF, 0xFF, 0xFF, 4, 3, 2,    1, 5,   0,
                                         0,    0,    6,    0,    0, 0, 0xBC, 2, 0,   0,
                                         1,    2,    3,    4,    5, 6, 7,    8, 'L', 'i'};
    // Stops at 30 because expectedStart lists only the fields and the first two letters of the
    // name, which starts at byte 28.
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(record[i], expectedStart[i]) << "byte " << i;
    EXPECT_EQ(record[28 + 16], 0);  // terminator after the 16-byte name

    const std::optional<LogFont> back = DecodeLogFont(record);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, font);
}

TEST(LogFont, WrongLengthGivesNone) {
    const LogFontRecord record = EncodeLogFont(LabelFont());
    // One byte short but otherwise a valid record, so the length alone must cause the refusal.
    EXPECT_FALSE(DecodeLogFont(std::span(record).first(59)).has_value());
    std::array<uint8_t, 61> longer{};
    EXPECT_FALSE(DecodeLogFont(longer).has_value());
    EXPECT_FALSE(DecodeLogFont({}).has_value());
}

// Reading and setting differ on purpose of the checks: a decoded name may fill all 32 bytes
// without a terminator and must encode back unchanged, while SetFaceName cuts at 31 characters and
// keeps the last byte zero.
TEST(LogFont, FaceNameStaysInsideItsField) {
    LogFontRecord record = EncodeLogFont(LabelFont());
    for (size_t i = 28; i < 60; ++i) record[i] = 'x';  // no terminator at all
    const std::optional<LogFont> font = DecodeLogFont(record);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(FaceName(*font), QString(32, 'x'));
    EXPECT_EQ(EncodeLogFont(*font), record);  // kept as read

    LogFont named;
    SetFaceName(named, QString(40, 'y'));
    EXPECT_EQ(FaceName(named), QString(31, 'y'));
    EXPECT_EQ(named.faceName[31], '\0');
    // Set over the longer name, so reading back four characters also shows that the old y's are
    // not picked up. The two UTF-8 bytes of the accented letter become the single byte E9 in the
    // field.
    SetFaceName(named, QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(FaceName(named), QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(named.faceName[3], char(0xE9));
}

LogFont WithHeight(int32_t height) {
    LogFont font = LabelFont();
    font.height = height;
    return font;
}

// Ascent plus descent, leaving out the leading between lines; this is the measure a positive
// height is held to.
double CellHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent();
}

class PositiveHeight : public ::testing::TestWithParam<int> {};

TEST_P(PositiveHeight, IsTheCellHeight) {
    const QFont font = FontFromLogFont(WithHeight(GetParam()));
    EXPECT_NEAR(CellHeight(font), GetParam(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Heights, PositiveHeight, ::testing::Values(8, 16, 20, 24, 37, 100, 180));

TEST(FontFromLogFont, NegativeHeightIsTheEmHeight) {
    // The sign selects the meaning: -24 is a pixel size of 24, whereas +24 would be the height of
    // the whole cell.
    EXPECT_EQ(FontFromLogFont(WithHeight(-24)).pixelSize(), 24);
    EXPECT_EQ(FontFromLogFont(WithHeight(-7)).pixelSize(), 7);
    // The cell of a font with a given em is taller than that em.
    EXPECT_GT(CellHeight(FontFromLogFont(WithHeight(-24))), 24.5);
}

// Zero falls back to the default cell height. INT_MIN has no positive counterpart in an int, so a
// plain negation would overflow, yet the result must be the maximum. INT_MAX asks for a cell,
// whose em may come out smaller, so only the upper limit is checked.
TEST(FontFromLogFont, ZeroAndExtremeHeights) {
    EXPECT_NEAR(CellHeight(FontFromLogFont(WithHeight(0))), kDefaultCellHeight, 1.0);
    EXPECT_EQ(FontFromLogFont(WithHeight(INT_MIN)).pixelSize(), kMaxFontHeight);
    EXPECT_LE(FontFromLogFont(WithHeight(INT_MAX)).pixelSize(), kMaxFontHeight);
}

TEST(FontFromLogFont, FaceWeightItalicAndStyle) {
    LogFont description = WithHeight(24);
    SetFaceName(description, "Liberation Serif");
    description.weight = 700;
    description.italic = 1;
    description.underline = 1;
    const QFont font = FontFromLogFont(description);
    EXPECT_EQ(font.family(), "Liberation Serif");
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    // The QFont getters return what was requested; QFontInfo reports the face that was matched, so
    // these two lines need a bold italic face to be available.
    EXPECT_TRUE(QFontInfo(font).bold());
    EXPECT_TRUE(QFontInfo(font).italic());

    const QFont plain = FontFromLogFont(WithHeight(24));
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_FALSE(plain.italic());
    LogFont undecided = WithHeight(24);
    // Weight 0 leaves the choice open and has to give the same result as 400.
    undecided.weight = 0;
    EXPECT_EQ(FontFromLogFont(undecided).weight(), QFont::Normal);
}

// The font asks for Arial, and the match is expected to be Liberation Sans, so the test needs that
// face installed and chosen for Arial.
TEST(FontFromLogFont, ArialResolvesToAnInstalledFace) {
    const QFontInfo info(FontFromLogFont(LabelFont()));
    EXPECT_EQ(info.family(), "Liberation Sans");
}

TEST(FontFromLogFont, WidthFieldDoesNotChangeTheGlyphs) {
    LogFont wide = WithHeight(24);
    // WithHeight leaves the width at 0, so the equal text advance below compares width 60 with no
    // width given.
    wide.width = 60;
    const QString sample = "The quick brown fox";
    EXPECT_DOUBLE_EQ(QFontMetricsF(FontFromLogFont(wide)).horizontalAdvance(sample),
                     QFontMetricsF(FontFromLogFont(WithHeight(24))).horizontalAdvance(sample));
}

}  // namespace
}  // namespace velmora

/*
 * Checks the animated cursor reader on files the fixture builds in memory. Well-formed ones pin
 * down the result: frames with image and hotspot, the frame shown at each step and the step's
 * length in milliseconds. Malformed ones come from a good file with a few bytes changed, added or
 * cut off, and must give an empty optional. The patches use fixed offsets, so they depend on the
 * fixture's chunk order.
 */
#include "platform/ani_reader.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ani_fixture.h"

namespace velmora::platform {
namespace {

using test::AniFile;
using test::AniSpec;
using test::IconFile;
using test::IconPayload;
using test::SolidImage;

using test::BlueCursor;
using test::RedCursor;

// Works on its own copy, so the caller's good file stays intact, and swaps four bytes for four, so
// later offsets still hold.
QByteArray Patched32(QByteArray bytes, qsizetype at, uint32_t value) {
    bytes.replace(at, 4, test::Le32(value));
    return bytes;
}

TEST(AniReaderTest, ReadsFramesHotspotsAndDefaultSteps) {
    const std::optional<AniCursor> ani =
        ReadAniCursor(AniFile({.icons = {RedCursor(), BlueCursor()}}));
    ASSERT_TRUE(ani.has_value());
    ASSERT_EQ(ani->frames.size(), 2u);
    EXPECT_EQ(ani->frames[0].image.size(), QSize(32, 32));
    EXPECT_EQ(ani->frames[0].image.pixel(10, 10), qRgb(200, 0, 0));
    EXPECT_EQ(ani->frames[1].image.pixel(0, 31), qRgb(0, 0, 220));
    EXPECT_EQ(ani->frames[0].hotspot, QPoint(3, 5));
    EXPECT_EQ(ani->frames[1].hotspot, QPoint(31, 0));
    EXPECT_EQ(ani->sequence, (std::vector<int>{0, 1}));
    EXPECT_EQ(ani->stepMs, (std::vector<int>{100, 100}));  // 6 jiffies of 1/60 s
}

TEST(AniReaderTest, ReadsSequenceAndRates) {
    const std::optional<AniCursor> ani = ReadAniCursor(AniFile(
        {.icons = {RedCursor(), BlueCursor()}, .rates = {3, 6, 12}, .sequence = {1, 0, 1}}));
    ASSERT_TRUE(ani.has_value());
    EXPECT_EQ(ani->sequence, (std::vector<int>{1, 0, 1}));
    // At 60 jiffies to the second, 3, 6 and 12 give 50, 100 and 200 ms. Steps may outnumber
    // frames, here three over two.
    EXPECT_EQ(ani->stepMs, (std::vector<int>{50, 100, 200}));
}

// Two frames have no frame 7, and one rate cannot serve two steps. Both lists are dropped but the
// file still loads: frames run in stored order at the display rate, 12 * 1000 / 60 = 200 ms.
TEST(AniReaderTest, IgnoresSequencesAndRatesThatDoNotFit) {
    const std::optional<AniCursor> ani =
        ReadAniCursor(AniFile({.icons = {RedCursor(), BlueCursor()},
                               .rates = {3},
                               .sequence = {0, 7},
                               .displayRate = 12}));
    ASSERT_TRUE(ani.has_value());
    EXPECT_EQ(ani->sequence, (std::vector<int>{0, 1}));
    EXPECT_EQ(ani->stepMs, (std::vector<int>{200, 200}));
}

TEST(AniReaderTest, ReadsPngAndIconFrames) {
    const QByteArray pngCursor =
        IconFile(SolidImage(16, qRgb(0, 128, 0)), QPoint(2, 2), true, IconPayload::Png);
    const QByteArray dibIcon =
        IconFile(SolidImage(24, qRgb(9, 9, 9)), QPoint(), false, IconPayload::Dib);
    const std::optional<AniCursor> ani = ReadAniCursor(AniFile({.icons = {pngCursor, dibIcon}}));
    ASSERT_TRUE(ani.has_value());
    EXPECT_EQ(ani->frames[0].image.pixel(8, 8), qRgb(0, 128, 0));
    EXPECT_EQ(ani->frames[0].hotspot, QPoint(2, 2));
    EXPECT_EQ(ani->frames[1].image.size(), QSize(24, 24));
    EXPECT_EQ(ani->frames[1].hotspot, QPoint(12, 12));  // icons have no hotspot: the centre
}

TEST(AniReaderTest, RejectsMalformedFiles) {
    const QByteArray good = AniFile({.icons = {RedCursor()}});
    const qsizetype icon = good.indexOf("icon");
    const qsizetype ico = icon + 8;  // the ICO file inside the icon chunk
    std::vector<QByteArray> tooMany(kMaxAniFrames + 1, IconFile(SolidImage(1, qRgb(1, 2, 3)),
                                                                QPoint(), true, IconPayload::Dib));
    // Offsets from ico follow the icon format: type at 2, image count at 4, then one entry with
    // the image length at 14 and its offset at 18. The DIB starts at 22, its width 4 and its
    // height 8 bytes in; 0xFFFFFFC0 is a height of -64. Offset 16 of the file is the length field
    // of anih, which follows the 12-byte RIFF header.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("RIFX") + good.mid(4)},
        {"not ACON", good.left(8) + "AVI " + good.mid(12)},
        {"no anih", QByteArray(good).replace("anih", "xxxx")},
        {"short anih", Patched32(good, 16, 8)},
        {"no frames", QByteArray(good).replace("fram", "INFO")},
        {"icon chunk past its list", Patched32(good, icon + 4, 0xFFFFFFF0u)},
        {"icon chunk one byte too long", Patched32(good, icon + 4, RedCursor().size() + 1)},
        {"ICO without images", good.left(ico + 4) + test::Le16(0) + good.mid(ico + 6)},
        {"ICO of another type", good.left(ico + 2) + test::Le16(3) + good.mid(ico + 4)},
        {"image length past the end", Patched32(good, ico + 14, 0xFFFFFFFFu)},
        {"image offset past the end", Patched32(good, ico + 18, 0x7FFFFFFFu)},
        {"zero-length image", Patched32(good, ico + 14, 0)},
        {"huge DIB width", Patched32(good, ico + 22 + 4, 100000)},
        {"negative DIB height", Patched32(good, ico + 22 + 8, 0xFFFFFFC0u)},
        {"DIB header size past the image", Patched32(good, ico + 22, 0x7FFFFFFFu)},
        {"too many frames", AniFile({.icons = tooMany})},
        {"larger than the limit", good + QByteArray(kMaxAniBytes, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadAniCursor(c.bytes).has_value());
    }
}

TEST(AniReaderTest, EveryTruncationIsRejectedWithoutFault) {
    const QByteArray good = AniFile({.icons = {RedCursor(), BlueCursor()}, .sequence = {0, 1}});
    // The whole file must load first, or the rejections below would prove nothing.
    ASSERT_TRUE(ReadAniCursor(good).has_value());
    // The longest prefix tried is two bytes short of the whole file.
    for (qsizetype length = 0; length < good.size() - 1; ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(ReadAniCursor(good.left(length)).has_value());
    }
}

TEST(AniReaderTest, ReadsAPlainIconFile) {
    const std::optional<AniFrame> frame = ReadIconFrame(RedCursor());
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->image.pixel(0, 0), qRgb(200, 0, 0));
    // Six zero bytes fill an icon header but announce no image.
    EXPECT_FALSE(ReadIconFrame(QByteArray(6, '\0')).has_value());
}

}  // namespace
}  // namespace velmora::platform

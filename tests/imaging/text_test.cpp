/*
 * Checks that the box MeasureString reports and the ink DrawString leaves agree over wrapping,
 * line breaks, centring and height limits. Expected heights are multiples of LineHeight, itself a
 * MeasureString result, so the tests count lines instead of relying on one font's metrics. The
 * drawing tests go through Drawn, which paints on a transparent surface, and InkBounds then finds
 * the text by alpha alone.
 */
#include "imaging/text.h"
#include "imaging/log_font.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>

namespace velmora {
namespace {

const QByteArray kSentence = "The quick brown fox jumps over the lazy dog";

QFont TestFont() {
    LogFont font = LabelFont();
    font.height = 24;
    return FontFromLogFont(font);
}

// The empty rectangle sets no limits, so this is the height of a single unwrapped line in whatever
// font the machine resolves.
double LineHeight(const QFont& font) {
    return MeasureString(font, "Xg", QRectF(), false).height();
}

QImage TransparentSurface(int width, int height) {
    QImage surface(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without the fill InkBounds would find ink where
    // nothing was drawn.
    surface.fill(Qt::transparent);
    return surface;
}

// The smallest rectangle holding every pixel with ink on it.
QRect InkBounds(const QImage& surface) {
    // Uniting with a null rectangle gives the other one, so the first inked pixel starts the
    // bounds. A surface without ink returns the null rectangle.
    QRect ink;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (qAlpha(surface.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Layouts must fit the 600 x 300 surface, since ink beyond its edges is lost and the bounds would
// come out too small.
QImage Drawn(const QByteArray& text, const QRectF& layout, bool centre, int dpi = 96) {
    QImage surface = TransparentSurface(600, 300);
    // Dots per inch become dots per metre, truncated: 96 gives 3779 and 600 gives 23622. This
    // comes before the painter opens, so that the painter starts with the chosen resolution.
    surface.setDotsPerMeterX(int(dpi / 0.0254));
    surface.setDotsPerMeterY(int(dpi / 0.0254));
    QPainter painter(&surface);
    PrepareSmoothing(painter);
    DrawString(painter, TestFont(), text, layout, Qt::black, centre);
    return surface;
}

TEST(MeasureString, OneLineWithoutLimits) {
    const QFont font = TestFont();
    // A width and height of 0 mean no limit, while the position still carries over to the box.
    const QRectF box = MeasureString(font, kSentence, QRectF(10, 20, 0, 0), false);
    EXPECT_DOUBLE_EQ(box.left(), 10);
    EXPECT_DOUBLE_EQ(box.top(), 20);
    EXPECT_NEAR(box.width(), QFontMetricsF(font).horizontalAdvance(kSentence), 2.0);
    EXPECT_DOUBLE_EQ(box.height(), LineHeight(font));
    EXPECT_GE(box.height(), 24.0);
}

TEST(MeasureString, WrapsInANarrowRectangle) {
    const QFont font = TestFont();
    const QRectF layout(0, 0, 120, 0);
    const QRectF box = MeasureString(font, kSentence, layout, false);
    EXPECT_LE(box.width(), 120.0);
    EXPECT_GT(box.width(), 60.0);
    // The height is rounded to a whole number of lines here; the exact comparison below then shows
    // that no extra spacing is added between lines.
    const int lines = int(std::lround(box.height() / LineHeight(font)));
    EXPECT_GE(lines, 3);
    EXPECT_DOUBLE_EQ(box.height(), lines * LineHeight(font));
    // A word longer than the line is broken rather than left sticking out.
    const QRectF longWord = MeasureString(font, "Supercalifragilistic", QRectF(0, 0, 60, 0), false);
    EXPECT_LE(longWord.width(), 60.0);
    // One and a half lines lies between one line and two, so passing means the word was split at
    // least once.
    EXPECT_GT(longWord.height(), LineHeight(font) * 1.5);
}

TEST(MeasureString, EveryLineBreakKind) {
    const QFont font = TestFont();
    // The CR LF pair has to count as one break; taken as two, the first text would measure three
    // lines high.
    for (const QByteArray& text :
         {QByteArray("one\r\ntwo"), QByteArray("one\rtwo"), QByteArray("one\ntwo")}) {
        const QRectF box = MeasureString(font, text, QRectF(), false);
        EXPECT_DOUBLE_EQ(box.height(), 2 * LineHeight(font)) << text.toStdString();
        EXPECT_NEAR(box.width(), QFontMetricsF(font).horizontalAdvance("one"), 2.0);
    }
    // The empty line between the two breaks keeps its full height, so two letters take three
    // lines.
    EXPECT_DOUBLE_EQ(MeasureString(font, "a\n\nb", QRectF(), false).height(), 3 * LineHeight(font));
}

TEST(MeasureString, CentredAndEmptyAndHeightLimit) {
    const QFont font = TestFont();
    const QRectF layout(680, 574, 120, 24);
    const QRectF box = MeasureString(font, "Version 2.15", layout, true);
    // The box shrinks to the text but stays centred across the layout, here about x = 680 + 120 /
    // 2 = 740. Its top is not moved.
    EXPECT_NEAR(box.center().x(), layout.center().x(), 0.5);
    EXPECT_DOUBLE_EQ(box.top(), 574);
    EXPECT_LE(box.bottom(), layout.bottom());

    const QRectF empty = MeasureString(font, "", QRectF(5, 6, 100, 100), true);
    // Empty text gives a box of no size at the layout's corner. Centring does not apply: x stays 5
    // and does not become 55.
    EXPECT_EQ(empty, QRectF(5, 6, 0, 0));

    // Four lines meet a rectangle two lines high, and the measured height stops at the limit.
    const QRectF limited =
        MeasureString(font, "a\nb\nc\nd", QRectF(0, 0, 100, LineHeight(font) * 2), false);
    EXPECT_DOUBLE_EQ(limited.height(), LineHeight(font) * 2);
}

TEST(MeasureString, DecodesWindows1252) {
    const QFont font = TestFont();
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so the width
    // tells the two decodings apart.
    EXPECT_NEAR(MeasureString(font, "\x80", QRectF(), false).width(),
                QFontMetricsF(font).horizontalAdvance(QChar(0x20AC)), 0.5);
}

// The ink DrawString leaves lies inside the box MeasureString gives and fills it out.
struct InkCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    QByteArray text;
    QRectF layout;
    bool centre;
};

class MeasureAgreesWithInk : public ::testing::TestWithParam<InkCase> {};

TEST_P(MeasureAgreesWithInk, InkInsideTheMeasuredBox) {
    const InkCase& c = GetParam();
    const QRectF box = MeasureString(TestFont(), c.text, c.layout, c.centre);
    const QRect ink = InkBounds(Drawn(c.text, c.layout, c.centre));
    // Without this, a DrawString that painted nothing would be reported as a misplaced box.
    ASSERT_FALSE(ink.isEmpty());
    // The box has fractional edges and antialiasing can tint the neighbouring pixel, so one pixel
    // is allowed on each side.
    const QRectF slack = box.adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(slack.contains(QRectF(ink)))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    // The ink spans nearly the whole box: within a line's descent or a side bearing.
    EXPECT_GT(ink.width(), box.width() - 6);
    EXPECT_GT(ink.height(), box.height() - LineHeight(TestFont()) * 0.6);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, MeasureAgreesWithInk,
    ::testing::Values(InkCase{"Unlimited", kSentence, QRectF(10, 10, 0, 0), false},
                      InkCase{"Wrapped", kSentence, QRectF(20, 30, 130, 0), false},
                      InkCase{"WrappedCentred", kSentence, QRectF(20, 30, 200, 200), true},
                      InkCase{"LineBreaks", "Hello\r\nWide world\rX\nEnd", QRectF(5, 5, 0, 0),
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawString, CutsOffBelowALimitedRectangle) {
    const double line = LineHeight(TestFont());
    const QRectF layout(10, 10, 300, line);
    const QRect ink = InkBounds(Drawn("First\nSecond\nThird", layout, false));
    EXPECT_LE(ink.bottom(), layout.bottom());
    // Equal bounds with the first line drawn alone show that the later lines leave no ink outside
    // it, even above the layout's bottom edge.
    EXPECT_EQ(InkBounds(Drawn("First", layout, false)), ink);
}

TEST(DrawString, ColourIsOpaqueAndPainterStateKept) {
    QImage surface = TransparentSurface(200, 60);
    QPainter painter(&surface);
    painter.setPen(Qt::green);
    // The colour's alpha is only 10, yet the pixels counted below must be fully opaque: DrawString
    // uses the red and ignores the transparency.
    DrawString(painter, TestFont(), "IIII", QRectF(0, 0, 200, 60), QColor(255, 0, 0, 10), false);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_FALSE(painter.hasClipping());
    painter.end();
    int opaqueRed = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor c = surface.pixelColor(x, y);
            // Antialiased edges are partly transparent and are not counted; only pixels wholly
            // covered by the letters' stems are.
            if (c.alpha() == 255 && c.red() == 255 && c.green() == 0) ++opaqueRed;
        }
    }
    EXPECT_GT(opaqueRed, 20);
}

// Pixel-sized fonts draw the same on a surface of any logical resolution (a printer's
// 600 dots per inch, say): callers scale the font height themselves.
TEST(DrawString, IndependentOfTheSurfaceResolution) {
    // The 200 pixel width forces wrapping, so a font size that followed the resolution would
    // change the line breaks as well as the glyphs.
    const QRectF layout(10, 10, 200, 0);
    const QRect screenInk = InkBounds(Drawn(kSentence, layout, false, 96));
    const QRect printerInk = InkBounds(Drawn(kSentence, layout, false, 600));
    EXPECT_EQ(printerInk, screenInk);
}

TEST(PrepareSmoothing, TurnsOnAntialiasing) {
    QImage surface = TransparentSurface(4, 4);
    QPainter painter(&surface);
    // Both hints are cleared first, because one already on by default would let the checks pass
    // without PrepareSmoothing doing anything.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    PrepareSmoothing(painter);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_TRUE(painter.testRenderHint(QPainter::TextAntialiasing));
}

}  // namespace
}  // namespace velmora

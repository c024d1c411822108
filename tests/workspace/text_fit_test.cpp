// A text layer's box from its measured text: the derived edges, centring a new text object,
// and the font record a new text object gets.
#include <gtest/gtest.h>

#include <limits>

#include "workspace/text_fit.h"
#include "workspace/text_object.h"

namespace velmora {
namespace {

TextObject TextAt(int32_t left, int32_t top, const char* text) {
    TextObject object;
    object.state = kTextObjectInUse;
    object.left = left;
    object.top = top;
    object.font = NewTextObjectFont("DejaVu Sans", false, false);
    SetTextObjectText(object, text);
    return object;
}

TEST(TextFit, EdgesFollowTheMeasuredText) {
    struct Case {
        int32_t left, top;
        QSizeF measured;
        int32_t right, bottom;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (const Case& c :
         {Case{210, 186, QSizeF(60.9, 27.9), 290, 213}, Case{-50, -10, QSizeF(0, 0), -30, -10},
          Case{kMax - 5, kMax, QSizeF(100, 30), kMax, kMax}}) {
        const TextBoxEnd end = FittedTextBoxEnd(TextAt(c.left, c.top, "x"), c.measured);
        EXPECT_EQ(end.right, c.right) << c.left;
        EXPECT_EQ(end.bottom, c.bottom) << c.left;
    }
}

// The text editor's example: a text measured 60 x 27 on the 10X8 canvas goes to (210, 186).
// Halves truncate toward zero, also where the box is wider than the canvas.
TEST(TextFit, NewTextIsCentredOnTheCanvas) {
    struct Case {
        QSizeF measured;
        int canvasWidth, canvasHeight;
        int32_t left, top;
    };
    for (const Case& c :
         {Case{QSizeF(60, 27), 500, 400, 210, 186}, Case{QSizeF(60.8, 27.6), 500, 400, 209, 186},
          Case{QSizeF(61, 31), 10, 20, -35, -5}}) {
        TextObject object = TextAt(7, 7, "x");
        CentreTextBox(object, c.measured, c.canvasWidth, c.canvasHeight);
        EXPECT_EQ(object.left, c.left) << c.measured.width();
        EXPECT_EQ(object.top, c.top) << c.measured.width();
    }
}

TEST(TextFit, MeasuresTheSlotsTextInItsFont) {
    const QSizeF word = MeasureTextObject(TextAt(0, 0, "Hello"));
    const QSizeF twoWords = MeasureTextObject(TextAt(300, 40, "Hello Hello"));
    const QSizeF twoLines = MeasureTextObject(TextAt(0, 0, "Hello\r\nHello"));
    EXPECT_GT(word.width(), 20);
    EXPECT_NEAR(word.height(), 24, 3);  // height 24 is the cell height
    EXPECT_GT(twoWords.width(), 1.8 * word.width());
    EXPECT_DOUBLE_EQ(twoWords.height(), word.height());
    EXPECT_DOUBLE_EQ(twoLines.width(), word.width());
    EXPECT_NEAR(twoLines.height(), 2 * word.height(), 1);
    EXPECT_EQ(MeasureTextObject(TextAt(0, 0, "")), QSizeF(0, 0));

    TextObject larger = TextAt(0, 0, "Hello");
    larger.font.height = 48;
    EXPECT_NEAR(MeasureTextObject(larger).width(), 2 * word.width(), 0.05 * word.width());
}

}  // namespace
}  // namespace velmora

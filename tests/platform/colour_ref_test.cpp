/*
 * Checks both directions between a packed colour value and a QColor, with one table serving the
 * two.
 */
#include "platform/colour_ref.h"

#include <gtest/gtest.h>
#include <QColor>

namespace velmora::platform {
namespace {

TEST(ColourRefTest, RedIsTheLowByte) {
    const struct {
        ColourRef ref;
        QColor colour;
    } cases[] = {
        {0x000000FF, QColor(255, 0, 0)},
        {0x0000FF00, QColor(0, 255, 0)},
        {0x00FF0000, QColor(0, 0, 255)},
        {0x00123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourFromRef(c.ref), c.colour);
        EXPECT_EQ(RefFromColour(c.colour), c.ref);
    }
    EXPECT_EQ(ColourFromRef(0xFF0000FF), QColor(255, 0, 0));  // high byte ignored, opaque
    // Alpha 10 is dropped: 1 lands in the lowest byte, 2 and 3 above it, and the top byte stays
    // zero.
    EXPECT_EQ(RefFromColour(QColor(1, 2, 3, 10)), 0x00030201u);
}

}  // namespace
}  // namespace velmora::platform

// What Done stores for a field's text, and what the folder button stores for a chosen folder.
#include <gtest/gtest.h>

#include <limits>

#include "screens/options_screen.h"

namespace velmora {
namespace {

TEST(LeadingNumber, TakesTheLeadingDigits) {
    struct Case {
        const char* text;
        int32_t number;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"12ab", 12},
        {"ab12", 0},
        {"-3", -3},  // a stored negative offset survives a visit to the screen
        {"+8", 8},
        {"-", 0},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"99999999999999999999", std::numeric_limits<int32_t>::max()},
        {"-99999999999999999999", std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.number) << c.text;
}

TEST(LeadingNumber, LooksAtNoMoreThan255Characters) {
    const QString zeros(254, '0');
    EXPECT_EQ(LeadingNumber(zeros + "7"), 7);
    EXPECT_EQ(LeadingNumber(zeros + "07"), 0);
}

TEST(PhotoFolderSetting, KeepsTheFolderWithoutTrailingSeparatorButTheRootKeepsIt) {
    struct Case {
        const char* chosen;
        const char* stored;
    } cases[] = {
        {"/home/ann/Pictures/Summer", "/home/ann/Pictures/Summer"},
        {"/home/ann/Pictures/Summer/", "/home/ann/Pictures/Summer"},
        {"/", "/"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PhotoFolderSetting(c.chosen), c.stored) << c.chosen;
}

}  // namespace
}  // namespace velmora

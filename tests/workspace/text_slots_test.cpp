/*
 * Checks how a slot is picked for a new text and how a slot is given back. ChooseNewTextSlot names
 * the slot, and TakeNewTextSlot goes on to select it, zero its reserved fields and move
 * nextTextSlot. Both go by each slot's state, which the tests set themselves. EraseTextObject
 * empties a slot so that it can be picked again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "workspace/creation.h"
#include "workspace/text_slots.h"

namespace velmora {
namespace {

struct SlotCase {
    const char* name;
    int32_t nextTextSlot;
    std::vector<int> inUse;  // {-1}: every slot
    std::optional<int> expectedSlot;
    int32_t expectedNext;
};

class NewTextSlotTable : public ::testing::TestWithParam<SlotCase> {};

TEST_P(NewTextSlotTable, NeverOverwritesAndNeverPassesSlot24) {
    const SlotCase& c = GetParam();
    Creation creation;
    creation.nextTextSlot = c.nextTextSlot;
    for (int slot : c.inUse) {
        if (slot < 0) {
            for (TextObject& o : creation.textObjects) o.state = kTextObjectInUse;
        } else {
            creation.textObjects[slot].state = kTextObjectInUse;
        }
    }
    // Copied before the call, so the test can prove that the slot handed out was empty beforehand.
    const auto before = creation.textObjects;

    // Choosing comes first and taking must agree with it, so choosing may not use up the slot.
    EXPECT_EQ(ChooseNewTextSlot(creation), c.expectedSlot);
    const std::optional<int> taken = TakeNewTextSlot(creation);
    EXPECT_EQ(taken, c.expectedSlot);
    EXPECT_EQ(creation.nextTextSlot, c.expectedNext);
    if (taken) {
        EXPECT_EQ(before[*taken].state, kTextObjectEmpty);
        EXPECT_EQ(creation.selectedText, *taken);
    } else {
        // -1 is the value of a fresh Creation: a refusal leaves the selection alone.
        EXPECT_EQ(creation.selectedText, -1);
    }
}

// The slot at nextTextSlot is used if it is free, otherwise the lowest free one. nextTextSlot then
// becomes the slot after it but never moves back: with 6 in use, slot 0 is taken even though 7 is
// free, and the value stays 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewTextSlotTable,
    ::testing::Values(SlotCase{"first_of_new_creation", 0, {}, 0, 1},
                      SlotCase{"next_in_order", 3, {0, 1, 2}, 3, 4},
                      SlotCase{"last_slot", 24, {}, 24, 25},
                      SlotCase{"past_the_end_takes_lowest_free", 25, {0, 1, 2, 4}, 3, 25},
                      SlotCase{"deleted_slot_not_reused_while_higher_free", 3, {0, 2}, 3, 4},
                      SlotCase{"next_slot_in_use_after_project_load", 1, {0, 1, 2, 5}, 3, 4},
                      SlotCase{"next_slot_in_use_lower_free_keeps_next", 6, {1, 6}, 0, 6},
                      SlotCase{"negative_next_slot", -4, {0}, 1, 2},
                      SlotCase{"all_in_use_refused", 25, {-1}, std::nullopt, 25},
                      SlotCase{"all_in_use_from_middle_refused", 10, {-1}, std::nullopt, 10}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST(TakeNewTextSlot, ZeroesOnlyTheReservedFields) {
    Creation creation;
    TextObject& o = creation.textObjects[0];
    o.reserved32 = 77;
    o.reserved1124 = 1;
    o.reserved1125 = 2;
    o.unused4 = {1, 2, 3, 4};
    o.padding1126 = {5, 6};
    // The 0 is a slot number and counts as success; a refusal is std::nullopt.
    ASSERT_EQ(TakeNewTextSlot(creation), 0);
    EXPECT_EQ(o.reserved32, 0);
    EXPECT_EQ(o.reserved1124, 0);
    EXPECT_EQ(o.reserved1125, 0);
    EXPECT_EQ(o.unused4[3], 4);
    EXPECT_EQ(o.padding1126[1], 6);
}

TEST(TakeNewTextSlot, FillsAllTwentyFiveSlotsThenRefuses) {
    Creation creation;
    for (int expected = 0; expected < kTextSlotCount; ++expected) {
        const std::optional<int> slot = TakeNewTextSlot(creation);
        ASSERT_EQ(slot, expected);
        // The refusal after the loop depends on every state being set.
        creation.textObjects[*slot].state = kTextObjectInUse;
    }
    EXPECT_EQ(TakeNewTextSlot(creation), std::nullopt);
    // A deleted slot becomes available again once nothing above is free.
    EraseTextObject(creation.textObjects[7]);
    // nextTextSlot is 25, past the last slot, so the search falls back to the lowest free one.
    EXPECT_EQ(TakeNewTextSlot(creation), 7);
    EXPECT_EQ(creation.nextTextSlot, 25);
}

TEST(EraseTextObject, EmptiesTheSlotAndItsEdges) {
    TextObject o;
    o.state = kTextObjectInUse;
    SetTextObjectText(o, "Hello");
    o.left = 1;
    o.top = 2;
    o.right = 3;
    o.bottom = 4;
    o.font.height = 30;
    EraseTextObject(o);
    EXPECT_EQ(o.state, kTextObjectEmpty);
    EXPECT_EQ(TextObjectText(o), "");
    EXPECT_EQ(o.left, 0);
    EXPECT_EQ(o.top, 0);
    EXPECT_EQ(o.right, 0);
    EXPECT_EQ(o.bottom, 0);
    // The font survives erasing, while the edges are zeroed; ClearTextObjects keeps the edges too.
    EXPECT_EQ(o.font.height, 30);
}

}  // namespace
}  // namespace velmora

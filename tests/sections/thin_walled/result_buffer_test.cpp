#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/line_outlines.h"
#include "sections/thin_walled/result_tree.h"
#include "sections/thin_walled/topology.h"

#include <gtest/gtest.h>

namespace {

/// Topology, outlines, node counters and the result tree, as the outline model builds them.
int Build_Tree()
{
    _Winged_Edge_Structure();
    Set_Line_Outlines();
    for (VIRE_NODE* node = VIRE_State.node_head; node != nullptr; node = node->next) {
        node->packed_index = node->use_count;
    }
    return Init_VIRE_Result_Buffer();
}

TEST(ResultBuffer, SinglePlateIsOneChainOfOneEntry)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    ASSERT_EQ(Build_Tree(), 0);
    ASSERT_EQ(VIRE_Result_Root->count, 1);
    const VIRE_RESULT_ITEM* part = VIRE_Result_Root->children[0];
    ASSERT_EQ(part->entry_count, 1);
    EXPECT_EQ(part->entries[0].flags, Chain_Start | Chain_Forward | Chain_End);
    EXPECT_EQ(VIRE_Shear_Root->count, 1);
    EXPECT_EQ(VIRE_Shear_Root->entry_count, 1);
    Reset_VIRE_Section();
}

TEST(ResultBuffer, TubeIsOneChainAroundItsCell)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 20, 0);
    Add_VIRE_Node(3, 20, 10);
    Add_VIRE_Node(4, 0, 10);
    for (int i = 1; i <= 4; ++i) {
        Add_VIRE_Line_of_Thickness(i, i, i % 4 + 1, 1.0);
    }
    ASSERT_EQ(Build_Tree(), 0);
    const VIRE_RESULT_ITEM* part = VIRE_Result_Root->children[0];
    ASSERT_EQ(part->entry_count, 4);
    EXPECT_EQ(part->entries[0].line->id, 1);
    EXPECT_EQ(part->entries[0].flags, Chain_Start | Chain_Inner_Start | Chain_Forward);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(part->entries[i].flags, Chain_Forward);
    }
    EXPECT_EQ(part->entries[3].flags, Chain_Forward | Chain_End);
    Reset_VIRE_Section();
}

TEST(ResultBuffer, TwoPartsKeepTheirOwnEntries)
{
    // A T (three lines meeting at one node) and a separate plate.
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, -5, 0);
    Add_VIRE_Node(3, 5, 0);
    Add_VIRE_Node(4, 0, -10);
    Add_VIRE_Node(5, 20, 0);
    Add_VIRE_Node(6, 30, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    Add_VIRE_Line_of_Thickness(2, 5, 6, 1.0);
    Add_VIRE_Line_of_Thickness(3, 1, 3, 1.0);
    Add_VIRE_Line_of_Thickness(4, 1, 4, 1.0);
    ASSERT_EQ(Build_Tree(), 0);
    ASSERT_EQ(VIRE_Result_Root->count, 2);
    const VIRE_RESULT_ITEM* tee = VIRE_Result_Root->children[0];
    const VIRE_RESULT_ITEM* plate = VIRE_Result_Root->children[1];
    EXPECT_EQ(tee->count, 3);
    EXPECT_EQ(tee->entry_count, 3);
    EXPECT_EQ(plate->entry_count, 1);
    EXPECT_EQ(plate->entries, tee->entries + 3);
    // Line 1 is walked from its free end into the node; the node then has two lines left and the chain ends.
    EXPECT_EQ(tee->entries[0].flags, Chain_Start | Chain_Backward | Chain_End);
    // Every line of the T is placed exactly once.
    int seen = 0;
    for (int i = 0; i < tee->entry_count; ++i) {
        seen |= 1 << tee->entries[i].line->id;
    }
    EXPECT_EQ(seen, (1 << 1) | (1 << 3) | (1 << 4));
    Reset_VIRE_Section();
}

} // namespace

/*
 * Builds sections from nodes and lines in the global state and checks record reuse, build errors,
 * reading lines back, packing into fixed arrays and lookup by number. Nodes must be added before
 * the lines that use them, and Reset_VIRE_Section ends a section by releasing its records and
 * clearing the error state and the lookup cache.
 */
#include "sections/thin_walled/thin_walled_section.h"

#include <gtest/gtest.h>

namespace {

TEST(SectionModel, ResetReusesReleasedRecords)
{
    Reset_VIRE_Section();
    VIRE_NODE* a = Add_VIRE_Node(1, 0, 0);
    VIRE_NODE* b = Add_VIRE_Node(2, 10, 0);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    EXPECT_EQ(a->use_count, 1);
    EXPECT_EQ(b->use_count, 1);
    EXPECT_EQ(Reset_VIRE_Section(), 0);
    EXPECT_EQ(VIRE_State.node_head, nullptr);
    EXPECT_EQ(VIRE_State.line_head, nullptr);
    EXPECT_STREQ(Cur_VIRE_Section.name, " ");
    // The free list hands back the released records, first the former head.
    EXPECT_EQ(Add_VIRE_Node(5, 1, 1), a);
    EXPECT_EQ(Add_VIRE_Node(6, 2, 2), b);
    // The record counted one line before the reset; a reused record must start again at 0.
    EXPECT_EQ(a->use_count, 0);
    Reset_VIRE_Section();
}

TEST(SectionModel, LineBeforeItsNodesIsABuildError)
{
    Reset_VIRE_Section();
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    EXPECT_EQ(VIRE_State.build_state, VIRE_Missing_Node);
    Add_VIRE_Node(1, 0, 0);
    // The error stays when a node is added afterwards; the reset below clears it.
    EXPECT_EQ(VIRE_State.build_state, VIRE_Missing_Node);
    Reset_VIRE_Section();
    EXPECT_EQ(VIRE_State.build_state, 0);
}

TEST(SectionModel, LineArraysKeepArcs)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 0);
    // The values differ from one another, so a field read from the wrong place shows: the sagitta
    // is the third, r_end_right the last.
    const VIRE_LINE_PROPS props = {1.0, 2.0, 3.0, 0.1, -0.1, 0.5, 0.6, 0.7, 0.8};
    Add_VIRE_Line(7, Line_Plate, 1, 2, &props);
    int ids[2], kinds[2], starts[2], ends[2];
    VIRE_LINE_PROPS out[2];
    ASSERT_EQ(Get_VIRE_Line_Arrays(ids, kinds, starts, ends, out, 2), 1);
    EXPECT_EQ(ids[0], 7);
    EXPECT_EQ(starts[0], 1);
    EXPECT_EQ(ends[0], 2);
    EXPECT_EQ(out[0].sagitta, 3.0);
    EXPECT_EQ(out[0].r_end_right, 0.8);
    // With room for fewer lines than the section has, the result is -1 instead of a count.
    EXPECT_EQ(Get_VIRE_Line_Arrays(ids, kinds, starts, ends, out, 0), -1);
    Reset_VIRE_Section();
}

TEST(SectionModel, PackingCutsAtOneHundred)
{
    Reset_VIRE_Section();
    for (int i = 1; i <= 101; ++i) {
        Add_VIRE_Node(i, i, 0);
    }
    // Too many nodes are not an error: the call still returns 1 and packs the first 100.
    EXPECT_EQ(Pack_VIRE_Section_Arrays(), 1);
    EXPECT_EQ(Cur_VIRE_Section.packed_node_count, 100);
    EXPECT_EQ(Cur_VIRE_Section.packed_line_count, 0);
    EXPECT_EQ(VIRE_State.node_tail->packed_index, 100);

    Reset_VIRE_Section();
    for (int i = 1; i <= 100; ++i) {
        Add_VIRE_Node(i, i, 0);
    }
    for (int i = 1; i <= 101; ++i) {
        Add_VIRE_Line_of_Thickness(i, 1 + i % 100, 1 + (i + 1) % 100, 1.0);
    }
    EXPECT_EQ(Pack_VIRE_Section_Arrays(), 1);
    EXPECT_EQ(Cur_VIRE_Section.packed_line_count, 100);
    Reset_VIRE_Section();
}

TEST(SectionModel, FindKeepsCacheOnMiss)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 1, 0);
    VIRE_LINE* line = Add_VIRE_Line_of_Thickness(3, 1, 2, 1.0);
    EXPECT_EQ(Find_VIRE_Line(3), line);
    EXPECT_EQ(Find_VIRE_Line(4), nullptr);
    // The failed search for 4 leaves the last line found in the cache.
    EXPECT_EQ(VIRE_State.cache_line, line);
    EXPECT_EQ(Get_VIRE_Line_Results(3), line->outline);
    Reset_VIRE_Section();
    // The line's record has been released, so a cached pointer to it must not survive the reset.
    EXPECT_EQ(VIRE_State.cache_line, nullptr);
}

} // namespace

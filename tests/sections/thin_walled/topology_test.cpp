/*
 * Builds small thin-walled sections from nodes and lines and checks how _Winged_Edge_Structure
 * sorts them into connected parts, closed cells and outer outlines. The section lives in the
 * shared VIRE_State, so each test resets it, adds nodes and then the lines that name them. The
 * call returns the number of parts; the other results are read from the lines: the face on either
 * side, the side flags and the line standing for the part.
 */
#include "sections/thin_walled/topology.h"

#include <gtest/gtest.h>

namespace {

/// Number of distinct faces (face line and side code) whose sides carry the given kind bit.
int Count_Faces(int kind)
{
    int faces = 0;
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        faces += L->left_face == L && (L->left_flags & kind) != 0 ? 1 : 0;
        // In an open section both sides of a line can belong to one face, so the right side counts
        // only if its code differs from the left one's; otherwise a single outline would give 2.
        // When the left side belongs to another line's face, the right code is compared with 0.
        const bool own_right = L->right_face == L && (L->right_flags & Side_Code_Mask) !=
                                                         (L->left_face == L ? L->left_flags & Side_Code_Mask : 0);
        faces += own_right && (L->right_flags & kind) != 0 ? 1 : 0;
    }
    return faces;
}

void Build_Box(double y0, double b, double h, int first_id)
{
    Add_VIRE_Node(first_id, y0, 0);
    Add_VIRE_Node(first_id + 1, y0 + b, 0);
    Add_VIRE_Node(first_id + 2, y0 + b, h);
    Add_VIRE_Node(first_id + 3, y0, h);
    for (int i = 0; i < 4; ++i) {
        Add_VIRE_Line_of_Thickness(first_id + i, first_id + i, first_id + (i + 1) % 4, 1.0);
    }
}

TEST(SectionTopology, BoxHasOneCellInsideAndOneOutline)
{
    Reset_VIRE_Section();
    Build_Box(0, 20, 10, 1);
    EXPECT_EQ(_Winged_Edge_Structure(), 1);
    EXPECT_EQ(Count_Faces(Side_Cell), 1);
    EXPECT_EQ(Count_Faces(Side_Outer), 1);
    // Counter-clockwise nodes: the cell lies on the left of every line.
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        EXPECT_NE(L->left_flags & Side_Cell, 0) << L->id;
        EXPECT_NE(L->right_flags & Side_Outer, 0) << L->id;
        EXPECT_EQ(L->part_line, VIRE_State.line_head);
    }
}

TEST(SectionTopology, OpenSectionIsOneOutlineWalkedOnBothSides)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 5);
    Add_VIRE_Node(2, 0, -5);
    Add_VIRE_Node(3, 5, 5);
    Add_VIRE_Node(4, -5, 5);
    Add_VIRE_Node(5, 5, -5);
    Add_VIRE_Node(6, -5, -5);
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1);
    Add_VIRE_Line_of_Thickness(2, 1, 3, 1);
    Add_VIRE_Line_of_Thickness(3, 1, 4, 1);
    Add_VIRE_Line_of_Thickness(4, 2, 5, 1);
    Add_VIRE_Line_of_Thickness(5, 2, 6, 1);
    EXPECT_EQ(_Winged_Edge_Structure(), 1);
    EXPECT_EQ(Count_Faces(Side_Cell), 0);
    EXPECT_EQ(Count_Faces(Side_Outer), 1);
    for (const VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        EXPECT_EQ(L->left_face, VIRE_State.line_head);
        EXPECT_EQ(L->right_face, VIRE_State.line_head);
    }
}

TEST(SectionTopology, MiddleWebOfTwoCellBoxBordersBothCells)
{
    Reset_VIRE_Section();
    const double y[6] = {0, 10, 20, 20, 10, 0};
    const double z[6] = {0, 0, 0, 10, 10, 10};
    for (int i = 0; i < 6; ++i) {
        Add_VIRE_Node(i + 1, y[i], z[i]);
    }
    for (int i = 0; i < 6; ++i) {
        Add_VIRE_Line_of_Thickness(i + 1, i + 1, (i + 1) % 6 + 1, 1);
    }
    Add_VIRE_Line_of_Thickness(7, 2, 5, 1);
    EXPECT_EQ(_Winged_Edge_Structure(), 1);
    EXPECT_EQ(Count_Faces(Side_Cell), 2);
    const VIRE_LINE* web = VIRE_State.line_tail;
    ASSERT_NE(web->left_face, nullptr);
    EXPECT_NE(web->left_flags & Side_Cell, 0);
    EXPECT_NE(web->right_flags & Side_Cell, 0);
    // One line can stand for a different face on each side, so equal pointers alone do not mean
    // the same cell; the side codes are compared too.
    const bool same_face =
        web->left_face == web->right_face && (web->left_flags & Side_Code_Mask) == (web->right_flags & Side_Code_Mask);
    EXPECT_FALSE(same_face);
}

TEST(SectionTopology, SeparateBoxesAreTwoPartsWithTwoCells)
{
    Reset_VIRE_Section();
    Build_Box(0, 10, 10, 1);
    // Spans y from 20 to 30, clear of the first box's 0 to 10, and shares no node with it.
    Build_Box(20, 10, 10, 11);
    EXPECT_EQ(_Winged_Edge_Structure(), 2);
    EXPECT_EQ(Count_Faces(Side_Cell), 2);
    EXPECT_EQ(VIRE_State.line_tail->part_line->id, 11);
}

} // namespace

#include "outline_fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace outline_test;

TEST(LineOutlines, SinglePlateIsARectangle)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 0);
    VIRE_LINE* line = Add_VIRE_Line_of_Thickness(1, 1, 2, 1.0);
    EXPECT_EQ(Set_Line_Outlines(), 0);
    EXPECT_TRUE(Outlines_Are_Closed());
    EXPECT_NEAR(Outline_Area(), 10.0, 1e-12);
    const VIRE_OUTLINE_PIECE* k = line->outline;
    EXPECT_NEAR(k[Outline_K0].z2, -0.5, 1e-12); // k0 runs from the node to the corner on face q = -1
    EXPECT_FALSE(Is_Valid_Outline_Piece(k[Outline_K1]));
    EXPECT_FALSE(Is_Valid_Outline_Piece(k[Outline_K3]));
    EXPECT_NEAR(k[Outline_K4].y2, 10.0, 1e-12);
    for (const VIRE_OUTLINE_PIECE& piece : line->outline) {
        EXPECT_EQ(piece.flags & Outline_Border, 0u);
    }
    Reset_VIRE_Section();
}

TEST(LineOutlines, RoundedAndObliqueFreeEnds)
{
    // Rounded plate corners r = 0.3 at all four corners: the rectangle loses (4 - pi) r2.
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 0);
    const VIRE_LINE_PROPS rounded = {1, 1, 0, 0, 0, 0.3, 0.3, 0.3, 0.3};
    Add_VIRE_Line(1, Line_Plate, 1, 2, &rounded);
    EXPECT_EQ(Set_Line_Outlines(), 0);
    EXPECT_TRUE(Outlines_Are_Closed());
    EXPECT_NEAR(Outline_Area(), 10.0 - (4.0 - std::numbers::pi) * 0.09, 1e-6);

    // A 45 degree end cut at the end node: the trapezoid loses nothing, the cut passes through the node.
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 0);
    const VIRE_LINE_PROPS oblique = {1, 1, 0, 0, std::numbers::pi / 4, 0, 0, 0, 0};
    VIRE_LINE* line = Add_VIRE_Line(1, Line_Plate, 1, 2, &oblique);
    EXPECT_EQ(Set_Line_Outlines(), 0);
    EXPECT_NEAR(Outline_Area(), 10.0, 1e-9);
    EXPECT_NEAR(line->outline[Outline_K4].y1, 10.5, 1e-9); // face q = -1 reaches further
    EXPECT_NEAR(line->outline[Outline_K5].y2, 9.5, 1e-9);
    Reset_VIRE_Section();
}

TEST(LineOutlines, CornerWithFillet)
{
    // An L of two 1 cm plates meeting at the origin, inner fillet r = 1: 10.5 + 9.5 plus (1 - pi/4) r2.
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 10, 0);
    Add_VIRE_Node(2, 0, 0);
    Add_VIRE_Node(3, 0, 10);
    const VIRE_LINE_PROPS first = {1, 1, 0, 0, 0, 0, 0, 0, 1};  // inner face q = -1 at its end
    const VIRE_LINE_PROPS second = {1, 1, 0, 0, 0, 0, 1, 0, 0}; // inner face q = -1 at its start
    VIRE_LINE* a = Add_VIRE_Line(1, Line_Plate, 1, 2, &first);
    VIRE_LINE* b = Add_VIRE_Line(2, Line_Plate, 2, 3, &second);
    _Winged_Edge_Structure();
    EXPECT_EQ(Set_Line_Outlines(), 0);
    EXPECT_TRUE(Outlines_Are_Closed());
    EXPECT_NEAR(Outline_Area(), 20.0 + (1.0 - std::numbers::pi / 4), 1e-5);
    // The fillet's tangent points lie at 1.5 cm from the corner lines on both faces.
    EXPECT_NEAR(a->outline[Outline_K3].y1, 1.5, 1e-9);
    EXPECT_NEAR(b->outline[Outline_K1].z2, 1.5, 1e-9);
    // The outer corner is sharp; the pieces at the shared node border the neighbour.
    EXPECT_NE(a->outline[Outline_K4].flags & Outline_Border, 0u);
    Reset_VIRE_Section();
}

TEST(LineOutlines, IpeAreaWithFillets)
{
    Build_IPE_300();
    _Winged_Edge_Structure();
    EXPECT_EQ(Set_Line_Outlines(), 0);
    EXPECT_TRUE(Outlines_Are_Closed());
    // EN 10365: A = 53.81 cm2 = 2 b t_f + (h - 2 t_f) t_w + (4 - pi) r2.
    EXPECT_NEAR(Outline_Area(), 53.81, 0.005);
    Reset_VIRE_Section();
}

} // namespace

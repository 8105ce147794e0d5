#include "sections/thin_walled/plate_elements.h"

#include "sections/thin_walled/analysis_driver.h"

#include "outline_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct OUTLINE_MODEL
{
    OUTLINE_MODEL() { VIRE_Extended_Mode = 1; }
    ~OUTLINE_MODEL()
    {
        VIRE_Extended_Mode = 0;
        Reset_VIRE_Section();
    }
};

const VIRE_LINE* Line(int id)
{
    return Find_VIRE_Line(id);
}

TEST(PlateElements, IpeWebIsInternalAndFlangeHalvesAreOutstands)
{
    OUTLINE_MODEL model;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    EXPECT_EQ(Build_VIRE_Plate_Elements(1, 0), 5);
    EXPECT_EQ(Line(1)->support, Support_Both);
    // EN 1993-1-1 Table 5.2: web c = h - 2 t_f - 2 r, outstand c = (b - t_w - 2 r) / 2 (cm).
    EXPECT_NEAR(Line(1)->c_elem, 30.0 - 2 * 1.07 - 2 * 1.5, 1e-6);
    EXPECT_NEAR(Line(1)->t_elem, 0.71, 1e-9);
    for (int id = 2; id <= 5; ++id) {
        EXPECT_EQ(Line(id)->support, Support_Start) << id; // supported at the web, free at the tip
        EXPECT_NEAR(Line(id)->c_elem, (15.0 - 0.71 - 2 * 1.5) / 2, 1e-6) << id;
    }
    // Without the outlines the widths are the centre-line lengths.
    EXPECT_EQ(Build_VIRE_Plate_Elements(0, 0), 5);
    EXPECT_NEAR(Line(1)->c_elem, 30.0 - 1.07, 1e-9);
}

TEST(PlateElements, CollinearLinesFormOneElementAndKinksEndIt)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 0);
    Add_VIRE_Node(3, 20, 0);
    Add_VIRE_Node(4, 20 + 10 * std::cos(0.2), 10 * std::sin(0.2));
    Add_VIRE_Line_of_Thickness(1, 1, 2, 1);
    Add_VIRE_Line_of_Thickness(2, 2, 3, 1);
    Add_VIRE_Line_of_Thickness(3, 3, 4, 1);
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        L->length = L->geometry.length;
    }
    EXPECT_EQ(Build_VIRE_Plate_Elements(0, 0), 2);
    EXPECT_EQ(Line(1)->element, Line(2)->element);
    EXPECT_NEAR(Line(1)->c_elem, 20, 1e-9);
    EXPECT_EQ(Line(1)->support, Support_End);  // free start, the kink supports the other end
    EXPECT_EQ(Line(2)->support, -Support_End); // other lines carry the negated code
    EXPECT_EQ(Line(3)->support, Support_Start);
}

TEST(PlateElements, SmoothClosedRingEndsTheChainSearch)
{
    // 64 sides turn by 0.098 rad at each node: every neighbour continues the plate.
    constexpr int Sides = 64;
    Reset_VIRE_Section();
    for (int i = 0; i < Sides; ++i) {
        const double a = 2 * std::numbers::pi * i / Sides;
        Add_VIRE_Node(i + 1, 10 * std::cos(a), 10 * std::sin(a));
    }
    for (int i = 0; i < Sides; ++i) {
        Add_VIRE_Line_of_Thickness(i + 1, i + 1, (i + 1) % Sides + 1, 1);
    }
    for (VIRE_LINE* L = VIRE_State.line_head; L != nullptr; L = L->next) {
        L->length = L->geometry.length;
    }
    EXPECT_EQ(Build_VIRE_Plate_Elements(0, 0), 1);
    EXPECT_NEAR(Line(1)->c_elem, Sides * 2 * 10 * std::sin(std::numbers::pi / Sides), 1e-9);
    EXPECT_EQ(Line(1)->support, Support_Both);
}

} // namespace

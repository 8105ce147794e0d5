// Dimension lines: the records of one dimension, its texts, text levels and end marks.

#include "exchange/ptr_array.h"
#include "report/pictures/picture_dimensions.h"
#include "report/pictures/picture_frame.h"
#include "report/plot/plot_file.h"

#include "picture_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::PICTURE_TEST;

// The dimension mode and the text alternation are set through free functions and outlast a single
// call, so SetUp puts both into a known state. Without that, the levels and end marks a test
// expects would depend on the tests run before it.
class Picture_Dimensions : public PICTURE_TEST
{
  protected:
    void SetUp() override
    {
        PICTURE_TEST::SetUp();
        Set_OLI_Dimension_Mode(0);
        Set_Dimension_Text_Alternating();
        Begin(0, 0, 200, 100);
    }
    void TearDown() override
    {
        // Clears flags such as dots or plain values, so that no later test inherits them.
        Set_OLI_Dimension_Mode(0);
        PICTURE_TEST::TearDown();
    }
};

// Counts matches by searching on from one character past each hit, so overlapping matches count
// too: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(Picture_Dimensions, Whole_Horizontal_Dimension_With_Ticks)
{
    // h = 0.1: the line runs 0.1 beyond both points, witness lines from 0.4 above to 0.2 below,
    // ticks of half length 0.1 * 0.4 sqrt(2) * 1.5 at 45 degrees (0.06 along each axis), and the
    // text 2 * 0.1 * 0.8 above the middle.
    EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 10, 0, 0.1, "10", "", 0, 0), 0.0);
    // The outer lines are the pair written by pushing and popping the graphic state, so every
    // change of pattern or text size made for the dimension stays inside it.
    EXPECT_EQ(Records(), " 30\n 52\n 4 1\n 38 0   0\n"
                         " 1  -0.100000 0.000000 10.100000 0.000000\n"
                         " 1  0.000000 0.400000 0.000000 -0.200000\n"
                         " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                         " 1  10.000000 0.400000 10.000000 -0.200000\n"
                         " 1  9.940000 -0.060000 10.060000 0.060000\n"
                         " 13 0.210000\n 8 6\n"
                         " 14 0.000000 0\n 10 5.000000 0.160000 5.000000 0.160000 210 «10»\n"
                         " 31\n 53\n");
}

TEST_F(Picture_Dimensions, Plot_Attributes_Come_Back_After_The_Dimension)
{
    Begin_Plot(0, 0, 200, 100);
    Set_Plot_Pen(5);
    Set_Plot_Font(7);
    Draw_OLI_Dimension_Line(0, 0, 10, 0, 0.1, "10", "", 0, 0);
    EXPECT_EQ(Plot_Pen, 5);
    EXPECT_EQ(Plot_Font, 7);
    // The entity carries pen 1 although pen 5 was set, so the dimension switches pens while
    // drawing. The two checks above therefore prove a real restore, not just an untouched value.
    EXPECT_NE(Entities().find("-line @1 ( @1 -0.100000 0.000000 ) #2 1 0 1 0.0\n"), std::string::npos);
    EXPECT_NE(Entities().find("-text / 1 3 2 2 1 5 5.000000 0.160000 0.000000 1.2 0. 0.\n    «10»\n"),
              std::string::npos);
}

TEST_F(Picture_Dimensions, Millimetre_Texts_With_The_Tenth_Raised)
{
    // 123.44 is split into the main text 123 and a raised 4. The raised text is set at 0.1575,
    // three quarters of the 0.21 used for the main text.
    Draw_OLI_Dimension(0, 0, 123.44, 0, 0.1, 0);
    EXPECT_EQ(Count(Records(), "«123»"), 1);
    EXPECT_NE(Records().find(" 13 0.157500\n 14 0.000000 0\n 3 "), std::string::npos);
    EXPECT_EQ(Count(Records(), "«4»"), 1);
    Mark();
    // A tenth of zero still writes its raised text, but as a blank: 123.04 gives 123 and « », not
    // «0».
    Draw_OLI_Dimension(0, 0, 123.04, 0, 0.1, 0);
    EXPECT_EQ(Count(Records(), "«123»"), 1);
    EXPECT_EQ(Count(Records(), "« »"), 1);
}

TEST_F(Picture_Dimensions, Scaled_Values_To_Halves_And_Hundreds)
{
    const struct
    {
        double length;
        const char* text;
        const char* superscript;
    } cases[] = {{12.5, "«12»", "«5»"}, {12.8, "«13»", nullptr}, {250, "«2.50»", nullptr}, {12.1, "«12»", nullptr}};
    // Values go to the nearest half: 12.8 becomes 13, 12.1 becomes 12, and 12.5 stays 12 with a
    // raised 5. The value 250 is shown in hundreds as 2.50. A null superscript means that no
    // record 3, the one used for the raised text, may appear.
    for (const auto& c : cases) {
        Mark();
        Draw_OLI_Dimension_Scaled(0, 0, 0, c.length, 0, 0.1, 1.0);
        EXPECT_EQ(Count(Records(), c.text), 1) << c.length;
        EXPECT_EQ(Count(Records(), " 3 "), c.superscript ? 1 : 0) << c.length;
        if (c.superscript) {
            EXPECT_EQ(Count(Records(), c.superscript), 1) << c.length;
        }
    }
    Set_OLI_Dimension_Mode(OLI_Dimension_Plain_Values);
    Mark();
    Draw_OLI_Dimension_Scaled(0, 0, 0, 250, 0, 0.1, 1.0);
    EXPECT_EQ(Count(Records(), "«250»"), 1);
    Mark();
    // A factor this small gives no dimension at all, not even the pair of records for the saved
    // state.
    EXPECT_EQ(Draw_OLI_Dimension_Factor(0, 0, 10, 0, 0.1, 1e-6, 0), 0.0);
    EXPECT_EQ(Records(), "");
}

TEST_F(Picture_Dimensions, Metre_Lengths_In_Centimetres_And_Metres)
{
    const struct
    {
        double length;
        const char* text;
        bool half;
    } cases[] = {{0.125, "«12»", true}, {1.255, "«1.25»", true}, {1.258, "«1.26»", false}, {0.5, "«50»", false}};
    // Below one metre the text is in centimetres, above it in metres, and a half centimetre is
    // raised. 0.125 is 12.5 cm, so 12 and 5; 1.255 is 125.5 cm, so 1.25 and 5; 1.258 is 125.8 cm,
    // which rounds to 126 and has no raised digit.
    for (const auto& c : cases) {
        Mark();
        Draw_OLI_Dimension_cm(0, 0, c.length, 0, 0.1);
        EXPECT_EQ(Count(Records(), c.text), 1) << c.length;
        EXPECT_EQ(Count(Records(), "«5»"), c.half ? 1 : 0) << c.length;
    }
    Mark();
    EXPECT_EQ(Draw_OLI_Dimension_cm(0, 0, 0.004, 0, 0.1), 0.0);
    EXPECT_EQ(Records(), "");
}

TEST_F(Picture_Dimensions, Texts_That_Do_Not_Fit_Alternate_Between_Two_Levels)
{
    // The text width of 100 exceeds the line length of 10, so the text is lifted. The return value
    // is the level used, and the text stands 2 * h * (level + 0.8) above the line; level 0 gives
    // the 0.16 of a text that fits.
    EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 10, 0, 0.1, "long", "", 100, 0), 2.0);
    EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 10, 0, 0.1, "long", "", 100, 0), 3.2);
    EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 10, 0, 0.1, "long", "", 100, 0), 2.0);
    // Levels 2 * 0.1 * 2.8 and 2 * 0.1 * 4.0 above the line.
    EXPECT_EQ(Count(Records(), " 10 5.000000 0.560000 "), 2);
    EXPECT_EQ(Count(Records(), " 10 5.000000 0.800000 "), 1);
    // After the third call the next alternating level would be 3.2, so the 2.0 that follows shows
    // that the single mode takes effect at once.
    Set_Dimension_Text_Single();
    EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 10, 0, 0.1, "long", "", 100, 0), 2.0);
    EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 10, 0, 0.1, "long", "", 100, 0), 2.0);
}

TEST_F(Picture_Dimensions, Points_Too_Close_Draw_Nothing_Inside_The_Saved_State)
{
    // Here the state is saved before the length is found too small, so the empty pair remains in
    // the records.
    EXPECT_EQ(Draw_OLI_Dimension(0, 0, 0.004, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Records(), " 30\n 52\n 31\n 53\n");
}

TEST_F(Picture_Dimensions, Dots_And_Suppressed_Ends)
{
    Set_OLI_Dimension_Mode(OLI_Dimension_Dots);
    Draw_OLI_Dimension(0, 0, 10, 0, 0.1, 0);
    EXPECT_EQ(Count(Records(), " 18 32 "), 2);
    // Has to be taken before the next Mark, after which Records() holds only the second dimension.
    const int lines_with_both = Count(Records(), " 1  ");
    Set_OLI_Dimension_Mode(OLI_Dimension_Dots | OLI_Dimension_No_First_Mark);
    Mark();
    Draw_OLI_Dimension(0, 0, 10, 0, 0.1, 0);
    EXPECT_EQ(Count(Records(), " 18 32 "), 1);
    EXPECT_EQ(Count(Records(), " 0.000000 0.400000 "), 0); // no witness line at the first point
    EXPECT_LT(Count(Records(), " 1  "), lines_with_both);
}

TEST_F(Picture_Dimensions, Chain_Along_A_Line_In_Order)
{
    const double x[] = {0.5, 0.0, 1.5}, y[] = {0.2, -0.1, 0.3};
    // The points are sorted along the line and only their distance along it counts. The order 0,
    // 0.5, 1.5 gives gaps of 0.5 and 1.0, shown as 50 and 1.00; the y offsets have no influence.
    Draw_OLI_Chain_Dimension(3, x, y, 0, 0, 2, 0, 0.1);
    EXPECT_EQ(Count(Records(), "«50»"), 1);
    EXPECT_EQ(Count(Records(), "«1.00»"), 1);
    EXPECT_LT(Records().find("«50»"), Records().find("«1.00»"));
}

TEST_F(Picture_Dimensions, Point_Chains_Take_Over_Their_Points)
{
    PTR_ARRAY points;
    // Points off the line are moved onto the horizontal through (0, 5) and ordered by x.
    ASSERT_EQ(Add_Dimension_Point(&points, 300, 1), 1);
    ASSERT_EQ(Add_Dimension_Point(&points, 0, 2), 1);
    ASSERT_EQ(Add_Dimension_Point(&points, 120.5, 3), 1);
    // The sorted x values 0, 120.5 and 300 give gaps of 120.5 and 179.5. The call also empties the
    // array, so a caller must not expect to find its points there afterwards.
    EXPECT_DOUBLE_EQ(Draw_OLI_Point_Chain_Dimension(&points, "mm", 0, 5, 0, 0.1, 1, 0), 179.5);
    EXPECT_EQ(Get_Ptr_Array_Count(points), 0);
    EXPECT_LT(Records().find("«120»"), Records().find("«179»"));
    // This witness line runs from 5 + 0.4 to 5 - 0.2, measured from the dimension line at y = 5
    // and not from the point's own y of 2.
    EXPECT_NE(Records().find(" 1  0.000000 5.400000 0.000000 4.800000\n"), std::string::npos);

    // A vertical chain at x = 7, highest first; the two points at the same height get no dimension.
    Mark();
    Add_Dimension_Point(&points, 1, 40);
    Add_Dimension_Point(&points, 2, 10);
    Add_Dimension_Point(&points, 3, 40);
    // Sorted downwards the heights are 40, 40 and 10. The zero gap is skipped before any state is
    // saved, so a single record 30 is left, for the gap of 30.
    EXPECT_DOUBLE_EQ(Draw_OLI_Point_Chain_Dimension_Offset(&points, "mm", OLI_Chain_Vertical_Descending, 7, 0.1, 1, 0),
                     30.0);
    EXPECT_EQ(Count(Records(), " 30\n"), 1);
    EXPECT_EQ(Get_Ptr_Array_Count(points), 0);

    Add_Dimension_Point(&points, 1, 1);
    Add_Dimension_Point(&points, 2, 2);
    Mark();
    // A chain kind of 9 draws nothing and returns 0, yet the points are still taken out of the
    // array.
    EXPECT_EQ(Draw_OLI_Point_Chain_Dimension_Offset(&points, "mm", 9, 0, 0.1, 1, 0), 0.0);
    EXPECT_EQ(Records(), "");
    EXPECT_EQ(Get_Ptr_Array_Count(points), 0);
}

} // namespace

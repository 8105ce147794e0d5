// Plot palette, pixel rounding, widget-state ring and the palette-coloured primitives.

#include "report/pictures/palette.h"
#include "report/pictures/palette_primitives.h"
#include "report/pictures/picture_frame.h"

#include "picture_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::PICTURE_TEST;

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The cut lies between the fractions 0.44 and 0.45, not at one half, and negative numbers mirror
// positive ones: -2.5 goes to -3. Code that needs ordinary rounding must not use this function.
TEST(Palette, Round_to_Int_Rounds_From_Four_Ninths)
{
    const struct
    {
        double x;
        int expected;
    } cases[] = {{2.44, 2}, {2.45, 3}, {0.4, 0}, {-2.5, -3}, {-0.44, 0}, {0.0, 0}, {-7.0, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(Round_to_Int(c.x), c.expected) << c.x;
}

// Values within about 0.001 of -1, 0 or 1 become exactly that number, from either side: 0.9995 is
// 0.0005 away and snaps, 0.998 is 0.002 away and stays.
TEST(Palette, Snap_Unit_Value)
{
    EXPECT_EQ(Snap_Unit_Value(0.9995), 1.0);
    EXPECT_EQ(Snap_Unit_Value(0.998), 0.998);
    EXPECT_EQ(Snap_Unit_Value(-1.0009), -1.0);
    EXPECT_EQ(Snap_Unit_Value(0.0009), 0.0);
}

TEST(Palette, Entries_And_Unset_Slots)
{
    Init_Plot_Palette();
    // The 9s are there to show whether the outputs are really written.
    int r = 9, g = 9, b = 9;
    EXPECT_EQ(Get_Palette_RGB(20, &r, &g, &b), 0);
    EXPECT_EQ(r, 171);
    EXPECT_EQ(g, 12);
    EXPECT_EQ(b, 36);
    // Gaps in the table and an index below it are reported by 1, with the outputs set to black.
    // Only the return value tells such a slot from a real black component.
    for (int index : {21, 28, 30, -1}) {
        r = g = b = 9;
        EXPECT_EQ(Get_Palette_RGB(index, &r, &g, &b), 1) << index;
        EXPECT_EQ(r + g + b, 0) << index;
    }
    r = 9;
    // Outputs that are not wanted may be null.
    EXPECT_EQ(Get_Palette_RGB(29, &r, nullptr, nullptr), 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Plot_Palette_Slots.colour_crimson, 20);
    EXPECT_EQ(Plot_Palette_Slots.Profile_Fill_Pattern_Slot, 34);
    Set_Plot_Colour_Slots(6, 12);
    EXPECT_EQ(Plot_Palette_Slots.Label_Background_Slot, 6);
    // A new Init also undoes the slots chosen by Set_Plot_Colour_Slots.
    Init_Plot_Palette();
    EXPECT_EQ(Plot_Palette_Slots.Label_Background_Slot, 1);
    EXPECT_EQ(Plot_Palette_Slots.Label_Pattern_Slot, 0);
}

// Each call moves Widget_Index on by one and stores its flag there; Reset puts the index at -1, so
// the first flag lands in slot 0.
TEST(Palette, Widget_State_Ring_Wraps)
{
    Reset_Widget_States();
    int* first = Take_Widget_State(1);
    EXPECT_EQ(first, &Widget_States[0]);
    for (int i = 1; i < Widget_State_Count; ++i)
        Take_Widget_State(0);
    // The pointer handed out first now holds another flag. A pointer is therefore good only until
    // the ring has gone round once.
    EXPECT_EQ(Take_Widget_State(1), first); // the 1001st flag reuses slot 0
    Reset_Widget_States();
    EXPECT_EQ(Widget_Index, -1);
    EXPECT_EQ(*first, 0);
}

class Palette_Primitives : public PICTURE_TEST
{
  protected:
    // The base SetUp comes first because it makes the stream current. Begin comes last and sets
    // the mark, so Records starts after the picture's head.
    void SetUp() override
    {
        PICTURE_TEST::SetUp();
        Init_Plot_Palette();
        Begin(0, 0, 100, 100);
    }
};

TEST_F(Palette_Primitives, Coloured_Line)
{
    Draw_OLI_Line_Coloured(0, 0, 1, 1, 4, 3);
    // Colour and width are set between the save (30) and the restore (31), so they apply to this
    // line alone.
    EXPECT_EQ(Records(), " 30\n 52\n50 255 50 50\n 4 3\n 1  0.000000 0.000000 1.000000 1.000000\n 31\n 53\n");
    Mark();
    Draw_OLI_Line_Coloured(0, 0, 1, 1, 25, 3); // unset entry: the current colour stays
    EXPECT_EQ(Records(), " 30\n 52\n 4 3\n 1  0.000000 0.000000 1.000000 1.000000\n 31\n 53\n");
    Mark();
    // A negative colour or a negative width suppresses the whole line, not just that setting.
    Draw_OLI_Line_Coloured(0, 0, 1, 1, -1, 3);
    Draw_OLI_Line_Coloured(0, 0, 1, 1, 2, -1);
    EXPECT_EQ(Records(), "");
}

TEST_F(Palette_Primitives, Circle_Marker_Outline_Only)
{
    Draw_OLI_Circle_Marker(10, 10, 2, -1, 0, 2, 6);
    const std::string records = Records();
    // The fill colour -1 leaves only the outline, whose first point is at x = 10 + 2. The prefix
    // is enough, as the circle's other points follow.
    EXPECT_EQ(records.substr(0, 34), " 30\n 52\n 4 2\n50 30 30 255\n 1  12.0");
    EXPECT_EQ(Count(records, " 18 "), 0);
    Mark();
    Draw_OLI_Circle_Marker(10, 10, 2, 8, 5, -1, 6);
    // Now the width is -1: fill colour and pattern are written, but no line width.
    EXPECT_EQ(Records().substr(0, 41), " 30\n 52\n50 100 255 100\n 20  5\n 18 32 12.0");
}

// A band too narrow to show as an area shrinks to its axis. At width 2 the quadrangle reaches 1 to
// either side of the axis, which is written before it.
TEST_F(Palette_Primitives, Narrow_Band_Is_A_Line_And_Wide_Band_A_Quadrangle)
{
    Draw_OLI_Band(0, 0, 10, 0, 0.005, 0);
    EXPECT_EQ(Records(), " 1  0.000000 0.000000 10.000000 0.000000\n");
    Mark();
    Draw_OLI_Band(0, 0, 10, 0, 2, 1);
    EXPECT_EQ(Records(), " 1  0.000000 0.000000 10.000000 0.000000\n"
                         " 18 4 0.000000 1.000000 10.000000 1.000000 10.000000 -1.000000 0.000000 -1.000000 \n");
}

TEST_F(Palette_Primitives, Regular_Polygon_And_Ring)
{
    // 65 corners are too many, and nothing is drawn at all.
    Draw_OLI_Regular_Polygon(0, 0, 2, 1, 65, 1, 0, 1, 0);
    EXPECT_EQ(Records(), "");
    Draw_OLI_Regular_Polygon(0, 0, 2, 2, 4, 1, 0, 1, 0); // r = R: no ring
    EXPECT_EQ(Count(Records(), " 18 4 "), 1);
    EXPECT_EQ(Count(Records(), " 1  "), 4);
    Mark();
    Draw_OLI_Regular_Polygon(0, 0, 2, 1, 4, 1, 0, -1, 0); // a negative width alone drops the outline
    // A ring is one polygon: 4 corners plus the repeated first one, for the outer and the inner
    // edge, makes 2 * 5 = 10 points.
    EXPECT_EQ(Count(Records(), " 18 10 "), 1);
    EXPECT_EQ(Count(Records(), " 1  "), 0);
    Mark();
    Draw_OLI_Regular_Polygon(0, 0, 2, 1, 4, 1, 0, 1, 0);
    // Four outer and four inner edges, each a line of its own.
    EXPECT_EQ(Count(Records(), " 1  "), 8);
    EXPECT_NE(Records().find(" 4 2\n"), std::string::npos);
}

// A step is 180 / 16 = 11.25 degrees, so 90 degrees take 8 steps and 9 points. A span close to
// zero draws nothing.
TEST_F(Palette_Primitives, Arc_Segment_Samples_Every_Sixteenth_Of_A_Half_Turn)
{
    Draw_OLI_Arc_Segment(0, 0, 1, 0, 90, 1, 0, -1, 0, 0);
    EXPECT_EQ(Count(Records(), " 18 9 "), 1);
    // Counted from the negative x direction: the first point is (-1, 0), the last (0, 1).
    EXPECT_NE(Records().find(" 18 9 -1.000000 0.000000 "), std::string::npos);
    Mark();
    Draw_OLI_Arc_Segment(0, 0, 1, 0, 0.0005, 1, 0, 1, 0, 0);
    EXPECT_EQ(Records(), "");
}

TEST_F(Palette_Primitives, Bar_Labels)
{
    Draw_OLI_Bar_Label(5, 5, 4, 1.2, 15);
    // The middle value is printed times ten: 1.2 becomes 12.
    EXPECT_EQ(Count(Records(), "«4î12/15»"), 1);
    EXPECT_EQ(Count(Records(), "«    »"), 1);
    EXPECT_NE(Records().find(" 13 0.200000\n"), std::string::npos);
    Mark();
    Draw_OLI_Bar_Label(5, 5, 4, 1.25, 15);
    // 12.5 needs a decimal, and the last number then gets one as well.
    EXPECT_EQ(Count(Records(), "«4î12.5/15.0»"), 1);
    EXPECT_EQ(Count(Records(), "«     »"), 1);
    Mark();
    Draw_OLI_Bar_Label(5, 5, 0, 1.2, 15);
    // A zero leaves out its own part: here the leading number, and below the slash with the number
    // after it.
    EXPECT_EQ(Count(Records(), "«î12/15»"), 1);
    Mark();
    Draw_OLI_Bar_Label(5, 5, 3, 1.6, 0);
    EXPECT_EQ(Count(Records(), "«3î16»"), 1);
    Mark();
    // With both numbers zero there is nothing to label, and a middle value near zero drops the
    // label even when the others are set.
    Draw_OLI_Bar_Label(5, 5, 0, 1.2, 0);
    Draw_OLI_Bar_Label(5, 5, 4, 0.0001, 15);
    EXPECT_EQ(Records(), "");
}

} // namespace

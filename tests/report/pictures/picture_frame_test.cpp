// Picture frame: block head, orientation, text angle, fill pattern, graphic-state stack.

#include "host/sheets/message_box_recorder.h"
#include "report/pictures/picture_frame.h"
#include "report/pictures/picture_points.h"
#include "report/plot/plot_file.h"

#include "picture_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

using test_support::PICTURE_TEST;

using Picture_Frame = PICTURE_TEST;

TEST_F(Picture_Frame, Head_of_A_Window_Whose_Y_Runs_Down)
{
    Mark();
    // The corners are passed as x1, y1, x2, y2, but the last line of the head lists both x values
    // before both y values. Null captions give two lines of zeros.
    Begin_OLI_Picture(list_.Stream(), 0, 26, 15, 0, 1, 1, 0, nullptr);
    EXPECT_EQ(Records(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    EXPECT_EQ(Mirror_Mode, OLI_Mirror_Y);
    // The sum of both window y values, 26 + 0. Mirroring by sum - y keeps the result inside the
    // window: 0 becomes 26 and 26 becomes 0.
    EXPECT_EQ(Mirror_Axis_Sum, 26);
    EXPECT_EQ(Angle_Sign, -1);
    EXPECT_EQ(Flip_Side, 1);
    EXPECT_EQ(Orientation_X, OLI_X_Forward);
}

TEST_F(Picture_Frame, Orientation_of_The_Four_Window_Directions)
{
    struct CASE
    {
        double x1, y1, x2, y2;
        int orientation, mirror;
        double sign;
        int flip;
    };
    const CASE cases[] = {
        {0, 0, 10, 5, OLI_X_Forward, OLI_Mirror_None, 1, 0},
        {0, 5, 10, 0, OLI_X_Forward, OLI_Mirror_Y, -1, 1},
        {10, 0, 0, 5, OLI_X_Backward, OLI_Mirror_None, -1, 0},
        {10, 5, 0, 0, OLI_X_Backward, OLI_Mirror_Y, 1, 1},
    };
    // The angle sign is negative when exactly one axis runs backwards. With both reversed the two
    // mirrorings amount to a half turn, which keeps the sense of rotation, so the sign is positive
    // again. Flip_Side follows the y direction alone.
    for (const CASE& c : cases) {
        Begin(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Orientation_X, c.orientation) << c.x1 << " " << c.y1;
        EXPECT_EQ(Mirror_Mode, c.mirror) << c.x1 << " " << c.y1;
        EXPECT_EQ(Angle_Sign, c.sign) << c.x1 << " " << c.y1;
        EXPECT_EQ(Flip_Side, c.flip) << c.x1 << " " << c.y1;
    }
}

TEST_F(Picture_Frame, Captions_Above_And_Below)
{
    // Zero initialisation leaves the other caption slots empty. Only slot 1 is filled, so the
    // middle number of each head line becomes 1 and the text follows on the next line.
    OLI_PICTURE_CAPTIONS captions{};
    std::strcpy(captions.Above[1], "Stirnplatte");
    std::strcpy(captions.Below[1], "M 1:10");
    Mark();
    Begin_OLI_Picture(list_.Stream(), 0, 0, 10, 5, 2, 3, 0, &captions);
    // The window is written in scaled units, 10 * 2 by 5 * 3, with each axis using its own scale.
    EXPECT_EQ(Records(), "#SHOWGRAFIC\n 0 1 0\n Stirnplatte\n 0 1 0\n M 1:10\n-1\n"
                         "0.000000 20.000000 0.000000 15.000000\n");
    EXPECT_EQ(Picture_Scale_Min, 2);
    EXPECT_EQ(Picture_Scale_Max, 3);
}

TEST_F(Picture_Frame, Turned_Window_Keeps_Its_Directions_And_Tiny_Angles_Leave_It)
{
    Mark();
    Begin_OLI_Picture(list_.Stream(), 0, 0, 20, 10, 1, 1, 0.0004, nullptr);
    // Turning by 0.0004 would shift the corner at x = 20 by about 0.008 in y, which six decimals
    // would show, so the plain numbers prove that the angle was dropped. The window line is
    // whatever follows the last "-1" line.
    EXPECT_EQ(Records().substr(Records().rfind("-1\n") + 3), "0.000000 20.000000 0.000000 10.000000\n");
    // A quarter turn: x' = y, y' = -x; the window becomes 0..10 by -20..0, still running forward.
    Mark();
    Begin_OLI_Picture(list_.Stream(), 0, 0, 20, 10, 1, 1, std::numbers::pi / 2, nullptr);
    EXPECT_EQ(Records().substr(Records().rfind("-1\n") + 3), "0.000000 10.000000 -20.000000 0.000000\n");
    double px = 0, py = 0;
    // Compared with a tolerance because the cosine of pi / 2 in double precision is about 6e-17,
    // not zero.
    Transform_OLI_Point(20, 10, &px, &py);
    EXPECT_NEAR(px, 10, 1e-12);
    EXPECT_NEAR(py, -20, 1e-12);
}

TEST_F(Picture_Frame, Text_Angle_Takes_The_Angle_Sign_And_Drops_Full_Turns)
{
    Begin(0, 0, 10, 10);
    // The angle is multiplied by the angle sign first and then reduced only while it is above a
    // full turn. 7.0 becomes about 0.717, whereas -1.0 is not raised to a positive angle.
    Set_OLI_Text_Angle(7.0);
    EXPECT_DOUBLE_EQ(Get_OLI_Text_Angle(), 7.0 - 2 * std::numbers::pi);
    Set_OLI_Text_Angle(-1.0);
    EXPECT_DOUBLE_EQ(Get_OLI_Text_Angle(), -1.0);
    Begin(0, 10, 10, 0); // Angle_Sign -1
    Set_OLI_Text_Angle(-1.0);
    EXPECT_DOUBLE_EQ(Get_OLI_Text_Angle(), 1.0);
    Set_OLI_Text_Angle(-4 * std::numbers::pi);
    EXPECT_NEAR(Get_OLI_Text_Angle(), 2 * std::numbers::pi, 1e-12); // whole turns leave a full turn, not 0

    // A huge angle from a file drops its turns in one step.
    Begin(0, 0, 10, 10);
    // Near 1e300 neighbouring doubles lie far more than a turn apart, so subtracting 2 pi changes
    // nothing and a subtracting loop would never end.
    Set_OLI_Text_Angle(1e300);
    EXPECT_GT(Get_OLI_Text_Angle(), 0.0);
    EXPECT_LE(Get_OLI_Text_Angle(), 2 * std::numbers::pi);
}

TEST(Arc_Angles, Huge_Start_Angles_Reduce_and_the_End_Follows)
{
    double a0 = -3 * std::numbers::pi / 2, a1 = -5 * std::numbers::pi / 2;
    // The start gains one turn, from -3 pi / 2 to pi / 2. The end needs two, because after the
    // first it is still at -pi / 2, below the start.
    Raise_Arc_Angles(a0, a1);
    EXPECT_NEAR(a0, std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(a1, 3 * std::numbers::pi / 2, 1e-12); // counter-clockwise from a0: three quarters further

    // A rotation of -1e308 degrees (-1.7e306 rad): the start lies within one turn, the end at or after it.
    const std::vector<double> angles = Arc_Chord_Angles(-1e308, 90.0);
    ASSERT_GE(angles.size(), 2u);
    EXPECT_GE(angles.front(), 0.0);
    EXPECT_LT(angles.front(), 2 * std::numbers::pi);
    // At this size an exact end angle has no meaning in double precision, so only the order of
    // start and end is checked.
    EXPECT_GE(angles.back(), angles.front());
}

TEST_F(Picture_Frame, Fill_Pattern_Is_Plain_While_Colour_Output_Is_Off)
{
    Begin(0, 0, 10, 10);
    Set_OLI_Fill_Pattern(12);
    Set_OLI_Colour_Output(0);
    // With colour output off the record is still written, but with pattern 0 in place of 12.
    Set_OLI_Fill_Pattern(12);
    EXPECT_EQ(Records(), " 20  12\n 20  0\n");
}

TEST_F(Picture_Frame, Nested_Pushes_Restore_Each_Saved_State)
{
    Begin(0, 0, 10, 10);
    Begin_Plot(0, 0, 10, 10);
    Set_Plot_Pen(3);
    Set_OLI_Text_Angle(0.5);
    // Saves pen 3, font 0 and angle 0.5. The second push below saves 7, 4 and 1.0 on top, and the
    // pops return them in reverse order.
    Push_OLI_Graphic_State();
    Set_Plot_Pen(7);
    Set_Plot_Font(4);
    Set_OLI_Text_Angle(1.0);
    Push_OLI_Graphic_State();
    Set_Plot_Pen(9);
    Set_OLI_Text_Angle(1.5);
    Pop_OLI_Graphic_State();
    EXPECT_EQ(Plot_Pen, 7);
    EXPECT_EQ(Plot_Font, 4);
    EXPECT_EQ(Text_Angle, 1.0);
    Pop_OLI_Graphic_State(); // the first state is not lost
    EXPECT_EQ(Plot_Pen, 3);
    EXPECT_EQ(Plot_Font, 0);
    EXPECT_EQ(Text_Angle, 0.5);
    Pop_OLI_Graphic_State(); // unmatched: records only
    EXPECT_EQ(Plot_Pen, 3);
    // Two pushes and three pops appear, the unmatched one included. Setting pens, fonts and text
    // angles writes no record of its own.
    EXPECT_EQ(Records(), " 30\n 52\n 30\n 52\n 31\n 53\n 31\n 53\n 31\n 53\n");

    // Without extended records the push and pop leave out their second lines, 52 and 53.
    Set_OLI_Extended_Records(0);
    Mark();
    Push_OLI_Graphic_State();
    Pop_OLI_Graphic_State();
    EXPECT_EQ(Records(), " 30\n 31\n");
}

TEST_F(Picture_Frame, Redirect_And_Restore_The_Picture_File)
{
    test_support::MEMORY_STREAM other;
    Begin(0, 0, 10, 10);
    // Must be undone before the local stream goes out of scope, or later records would go to a
    // stream that no longer exists.
    Redirect_OLI_Picture_File(other.Stream());
    Set_OLI_Fill_Pattern(3);
    Restore_OLI_Picture_File();
    Set_OLI_Fill_Pattern(4);
    EXPECT_EQ(other.Text(), " 20  3\n");
    EXPECT_EQ(Records(), " 20  4\n");
}

TEST_F(Picture_Frame, No_List_Writes_Nothing)
{
    Begin(0, 0, 10, 10);
    // Cleared only after Begin, which has set up the picture. The calls below must cope with a
    // null file and return without writing.
    Cur_OLI_File = nullptr;
    Set_OLI_Fill_Pattern(3);
    Push_OLI_Graphic_State();
    Pop_OLI_Graphic_State();
    EXPECT_EQ(Records(), "");
}

} // namespace

namespace {

TEST(Picture_Scale, First_Denominator_That_Fits)
{
    const double denominators[] = {5, 10, 20, 50};
    // 15 by 10 units of paper for a model of 100 by 50: the fit is 0.15, so 1:10 is the first.
    EXPECT_EQ(Choose_OLI_Picture_Scale(15, 10, 100, 50, 4, denominators), 1);
    // Has to exist before the call that fails, since it collects the message raised there. The fit
    // is now 0.015, smaller than even 1:50 = 0.02, so no entry is suitable and the result is -1
    // instead of an index.
    MESSAGE_BOX_RECORDER messages;
    EXPECT_EQ(Choose_OLI_Picture_Scale(15, 10, 1000, 500, 4, denominators), -1);
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_NE(messages.Lines()[0].find("zu klein"), std::string::npos);
}

} // namespace

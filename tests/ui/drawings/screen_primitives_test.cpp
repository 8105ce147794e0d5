// Screen primitives: the rotation of pixel points, what the guards against missing colours and sizes leave out, the
// corners of welds and the colours of bolts, and one picture of all of them.

#include "ui/drawings/screen_primitives.h"

#include "drawing_fixture.h"

#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

using SCREEN_PRIMITIVES = DRAWING_TEST;

TEST(Screen_Rotation, NearQuarterTurnsAreExactAndWholePixelsSurviveATinyAngle)
{
    struct CASE
    {
        double angle;
        int x, y; // (10, 3) from the centre (100, 100) goes here
    };
    // Counter-clockwise on the screen: a point to the right goes up.
    const CASE cases[] = {
        {0.0005, 110, 103}, {Pi / 2 + 0.0005, 103, 90}, {Pi - 0.0009, 90, 97}, {3 * Pi / 2 - 0.0005, 97, 110},
        {Pi / 4, 109, 95},
    };
    for (const CASE& c : cases) {
        int x = 110, y = 103;
        Rotate_Screen_Point(100, 100, &x, &y, c.angle);
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
    }
}

TEST_F(SCREEN_PRIMITIVES, MissingColoursWidthsAndSizesDrawNothingAndKeepTheColour)
{
    pxFgc(0x123456);
    Draw_Profile_Line_on_Screen(10, 10, 100, 10, -1, 2);
    Draw_Profile_Line_on_Screen(10, 20, 100, 20, 0, -1);
    const int xs[3] = {10, 100, 50}, ys[3] = {30, 30, 80};
    Draw_Profile_Polygon_on_Screen(0, xs, ys, -1, 1, 0);
    Draw_Profile_Polygon_on_Screen(3, xs, ys, -1, -1, 0);
    Draw_Circle_16_on_Screen(200, 200, 0, 0, 1, 0);
    Draw_Hexagon_on_Screen(200, 200, -3, 0, 1, 0);
    Draw_Quadrant_Fillet_Weld_on_Screen(300, 300, 20, 4, 0, 1, 0);
    Draw_Slot_on_Screen(300, 100, 10, 5, 0, 0, 1, 0); // shorter than its radius
    EXPECT_EQ(Count_Inked(0, 0, Width - 1, Height - 1), 0);
    EXPECT_EQ(pxQFgc(), 0x123456);
    // A polygon fills before it outlines and still puts the colour back.
    Draw_Profile_Polygon_on_Screen(3, xs, ys, 0xFF0000, 1, 0);
    EXPECT_EQ(Screen_Pixel(50, 50), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(50, 30), 0x000000);
    EXPECT_EQ(pxQFgc(), 0x123456);
}

TEST_F(SCREEN_PRIMITIVES, FilletCornersLieOnTheirLegs)
{
    // At the angle pi the first leg runs exactly 10 pixels to the left; the opening of 90 degrees then turns it
    // down on the screen (counter-clockwise from the left).
    Draw_Fillet_Weld_on_Screen(200, 100, 10, Pi, Pi / 2, 0xFF0000, -1, -1);
    EXPECT_EQ(Screen_Pixel(196, 102), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(201, 101), White);
    EXPECT_EQ(Screen_Pixel(189, 101), White);
    EXPECT_EQ(Screen_Pixel(199, 97), White);
    // Quadrant 0: right and up.
    Draw_Quadrant_Fillet_Weld_on_Screen(300, 100, 10, 0, 0x00FF00, -1, -1);
    EXPECT_EQ(Screen_Pixel(302, 98), 0x00FF00);
    EXPECT_EQ(Screen_Pixel(298, 102), White);
    // The joint triangle has its right angle at (x - leg_h, y) with the flag, else at (x, y + leg_v).
    Draw_Plate_Joint_Weld_on_Screen(400, 100, 20, 10, 0.0, 1, 0x0000FF, 0x0000FF);
    EXPECT_EQ(Screen_Pixel(383, 102), 0x0000FF);
    EXPECT_EQ(Screen_Pixel(398, 108), White);
    Draw_Plate_Joint_Weld_on_Screen(500, 100, 20, 10, 0.0, 0, 0x0000FF, 0x0000FF);
    EXPECT_EQ(Screen_Pixel(498, 108), 0x0000FF);
    EXPECT_EQ(Screen_Pixel(483, 102), White);
}

TEST_F(SCREEN_PRIMITIVES, ABoltWithAWasherHasAGreyShankAndABlackHexagon)
{
    const int black = GUI_Colour_Table.black, grey = GUI_Colour_Table.grey;
    // The 16-gon's first corner lies straight below the centre, the hexagon's too.
    Draw_Bolt_Circles_on_Screen(100, 100, 0, 20, 10, -1, 0);
    EXPECT_TRUE(Near_Colour(100, 110, black));
    EXPECT_TRUE(Near_Colour(100, 120, grey));
    Draw_Bolt_Circles_on_Screen(200, 100, 25, 20, 10, -1, 0);
    EXPECT_TRUE(Near_Colour(200, 110, grey));
    EXPECT_TRUE(Near_Colour(200, 120, black));
    // A negative colour: both grey, no washer.
    Draw_Bolt_Circles_on_Screen(300, 100, 25, 20, 10, -1, -1);
    EXPECT_TRUE(Near_Colour(300, 110, grey));
    EXPECT_TRUE(Near_Colour(300, 120, grey));
    EXPECT_EQ(Count_Inked(270, 124, 330, 130), 0);
}

TEST_F(SCREEN_PRIMITIVES, AllPrimitivesOnOnePicture)
{
    const int black = GUI_Colour_Table.black, grey = GUI_Colour_Table.grey;
    const int fill = GUI_Colour_Table.light_violet, pale = GUI_Colour_Table.pale_grey;
    Draw_Circle_16_on_Screen(60, 60, 30, fill, 1, black);
    Draw_Hexagon_on_Screen(140, 60, 30, fill, 2, black);
    Draw_Rectangle_on_Screen(190, 30, 260, 90, pale, 1, grey);
    const int x4[4] = {290, 290, 350, 370}, y4[4] = {30, 90, 90, 30};
    Draw_Four_Point_Polygon_on_Screen(x4, y4, fill, 1, black);
    const int x8[8] = {400, 390, 390, 400, 440, 450, 450, 440}, y8[8] = {30, 40, 80, 90, 90, 80, 40, 30};
    Draw_Eight_Point_Polygon_on_Screen(x8, y8, pale, black);
    for (int q = 0; q < 4; ++q) {
        Draw_Quadrant_Fillet_Weld_on_Screen(500 + 40 * q, 60, 20, q, grey, 1, black);
    }
    Draw_Fillet_Weld_on_Screen(60, 180, 30, Pi / 6, Pi / 3, grey, 1, black);
    Draw_Plate_Joint_Weld_on_Screen(160, 160, 30, 20, Pi / 8, 1, grey, black);
    Draw_Bolt_Circles_on_Screen(240, 180, 34, 28, 14, pale, 0);
    Draw_Bolt_Circles_on_Screen(330, 180, 0, 28, 14, pale, 0);
    Draw_Bolt_Outlines_on_Screen(420, 180, 34, 28, 14, 1, black);
    Draw_Band_on_Screen(480, 150, 600, 210, 0, 20, fill, 1, black);
    Draw_Rotated_Rectangle_on_Screen(680, 180, 80, 30, Pi / 6, pale, 1, black);
    Draw_Slot_on_Screen(100, 290, 15, 60, 0, pale, 1, black);
    Draw_Slot_on_Screen(260, 290, 15, 60, 30, pale, 1, black);
    int ax[5], ay[5];
    Get_Screen_Arc_Points(400, 320, 60, 40, ax, ay, -1, 5, 1);
    for (int k = 0; k < 5; ++k) {
        Draw_Circle_16_on_Screen(ax[k], ay[k], 3, black, -1, -1);
    }
    Screenshot("screen_primitives");
    EXPECT_GT(Count_Colour(fill, 0, 0, Width - 1, Height - 1), 1000);
}

} // namespace

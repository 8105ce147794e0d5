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

/// A pixel offset from a bolt's axis point in the direction-0 frame, turned like the drawing by a quarter turns:
/// counter-clockwise as seen, (dx, dy) -> (dy, -dx) for each.
struct OFFSET
{
    int dx, dy;
};

OFFSET Turned(OFFSET o, int quarter_turns)
{
    for (int k = 0; k < quarter_turns; ++k) {
        o = {o.dy, -o.dx};
    }
    return o;
}

TEST_F(SCREEN_PRIMITIVES, BoltHeadAndTipChamferTheirFreeCornersInEveryDirection)
{
    // Head 24 wide and 12 high: chamfers of 2 at the free face x + 12; tip 20 wide, 10 long: chamfers of 3.
    struct PIXEL
    {
        OFFSET at;
        bool inked;
    };
    const PIXEL head[] = {{{6, 0}, true},    {{1, -11}, true}, {{1, 11}, true},  {{12, 0}, true}, {{12, -12}, false},
                          {{12, 12}, false}, {{-1, 0}, false}, {{13, 0}, false}, {{6, 13}, false}};
    const PIXEL tip[] = {{{5, 0}, true}, {{0, -10}, true}, {{10, 0}, true}, {{10, -10}, false}, {{10, 10}, false}};
    for (int direction = 0; direction < 4; ++direction) {
        Clear_Screen();
        Draw_Bolt_Head_on_Screen(200, 100, 24, 12, direction, 0xFF0000, -1, -1);
        Draw_Bolt_Tip_on_Screen(400, 100, 20, 10, direction, 0xFF0000, -1, -1);
        for (const PIXEL& p : head) {
            const OFFSET o = Turned(p.at, direction);
            EXPECT_EQ(Screen_Pixel(200 + o.dx, 100 + o.dy) == 0xFF0000, p.inked)
                << "head, direction " << direction << " at " << p.at.dx << ", " << p.at.dy;
        }
        for (const PIXEL& p : tip) {
            const OFFSET o = Turned(p.at, direction);
            EXPECT_EQ(Screen_Pixel(400 + o.dx, 100 + o.dy) == 0xFF0000, p.inked)
                << "tip, direction " << direction << " at " << p.at.dx << ", " << p.at.dy;
        }
    }
    Clear_Screen();
    pxFgc(0x123456);
    Draw_Bolt_Head_on_Screen(200, 100, 24, 12, 4, 0xFF0000, 1, 0);
    Draw_Bolt_Tip_on_Screen(400, 100, 20, 10, -1, 0xFF0000, 1, 0);
    EXPECT_EQ(Count_Inked(0, 0, Width - 1, Height - 1), 0);
    EXPECT_EQ(pxQFgc(), 0x123456);
}

/// An M16 set through 20 pixels of plates, seen in section.
SCREEN_BOLT_ASSEMBLY Bolt_Pack(int x, int y)
{
    SCREEN_BOLT_ASSEMBLY p;
    p.x = x, p.y = y;
    p.grip = 20, p.pack_width = 80, p.bolt_diameter = 16;
    p.washer_thickness = 4, p.washer_width = 30;
    p.head_height = 12, p.head_width = 28, p.nut_height = 14, p.nut_width = 28;
    p.tip_length = 8;
    p.plate_fill = GUI_Colour_Table.light_violet;
    p.bolt_fill = GUI_Colour_Table.grey;
    p.washer_fill = GUI_Colour_Table.brown_1;
    p.width = 1, p.colour = GUI_Colour_Table.black;
    return p;
}

TEST_F(SCREEN_PRIMITIVES, BoltAssemblyPartsLieAlongTheAxisAndTurnWithIt)
{
    // Along the axis from the head-side plate face: head -16..-4, washers -4..0 and 20..24, plates 0..20,
    // nut 24..38, thread end 38..46.
    const GUI_COLOUR_TABLE& c = GUI_Colour_Table;
    struct PIXEL
    {
        OFFSET at;
        int colour;
    };
    const PIXEL pixels[] = {
        {{10, 0}, c.light_violet}, {{10, 30}, c.light_violet}, {{10, -40}, c.light_violet}, // plates, open cut ends
        {{0, 30}, c.black},        {{20, -30}, c.black},                                    // the two faces
        {{-2, 10}, c.brown_1},     {{22, -10}, c.brown_1},                                  // washers
        {{-10, 0}, c.grey},        {{31, 0}, c.grey},          {{42, 0}, c.grey},           // head, nut, end
        {{-18, 0}, White},         {{48, 0}, White},           {{10, 42}, White},
    };
    for (int direction = 0; direction < 5; ++direction) {
        Clear_Screen();
        // Direction 4 is the rotated form at a full turn less a hair: the same picture.
        if (direction < 4) {
            Draw_Bolt_Assembly_on_Screen(Bolt_Pack(400, 300), direction);
        } else {
            Draw_Bolt_Assembly_Rotated_on_Screen(Bolt_Pack(400, 300), 2 * Pi - 0.0005);
        }
        for (const PIXEL& p : pixels) {
            const OFFSET o = Turned(p.at, direction % 4);
            EXPECT_TRUE(Near_Colour(400 + o.dx, 300 + o.dy, p.colour))
                << "direction " << direction << " at " << p.at.dx << ", " << p.at.dy << ": " << std::hex
                << Screen_Pixel(400 + o.dx, 300 + o.dy);
        }
    }
    Clear_Screen();
    pxFgc(0x123456);
    Draw_Bolt_Assembly_on_Screen(Bolt_Pack(400, 300), 4);
    EXPECT_EQ(Count_Inked(0, 0, Width - 1, Height - 1), 0);
    // Washers under one pixel are left out.
    SCREEN_BOLT_ASSEMBLY thin = Bolt_Pack(400, 300);
    thin.washer_thickness = 0;
    Draw_Bolt_Assembly_on_Screen(thin, 0);
    EXPECT_EQ(Count_Colour(c.brown_1, 0, 0, Width - 1, Height - 1), 0);
    EXPECT_EQ(pxQFgc(), 0x123456);
}

TEST_F(SCREEN_PRIMITIVES, BoltAssembliesOnOnePicture)
{
    for (int direction = 0; direction < 4; ++direction) {
        Draw_Bolt_Assembly_on_Screen(Bolt_Pack(80 + 140 * direction, 120), direction);
    }
    Draw_Bolt_Assembly_Rotated_on_Screen(Bolt_Pack(660, 120), Pi / 6);
    const int fill = GUI_Colour_Table.pale_grey, black = GUI_Colour_Table.black;
    for (int direction = 0; direction < 4; ++direction) {
        Draw_Bolt_Head_on_Screen(80 + 140 * direction, 300, 40, 24, direction, fill, 1, black);
        Draw_Bolt_Tip_on_Screen(80 + 140 * direction, 400, 24, 16, direction, fill, 1, black);
    }
    Draw_Bolt_Head_Rotated_on_Screen(660, 300, 40, 24, Pi / 6, fill, 1, black);
    Screenshot("screen_bolt_assemblies");
    EXPECT_GT(Count_Colour(GUI_Colour_Table.light_violet, 0, 0, Width - 1, Height - 1), 5 * 1000);
}

} // namespace

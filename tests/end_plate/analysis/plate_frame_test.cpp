// The plate's own axes: the turn that lays every edge of a polygonal plate along x or y, and the record turned into
// them and back.

#include "end_plate/analysis/plate_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

constexpr double Round_Off = 1e-9; // mm

/// (x, y) of the upright 260 x 340 plate turned by `degrees` in the sense of the profile's rotation, about its
/// middle, which lands at (300, 300).
OUTLINE_POINT Turned(OUTLINE_POINT p, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    const double u = p.X - 130.0, v = p.Y - 170.0;
    return {300.0 + u * c + v * s, 300.0 - u * s + v * c};
}

void Turned_Plate(END_PLATE& ep, double degrees)
{
    Reset_End_Plate(&ep);
    ep.Plate_Shape = PLATE_POLYGONAL;
    ep.Plate.B = ep.Plate.L = 600.0;
    ep.Plate_Outline.Count = 0;
    for (const OUTLINE_POINT p : {OUTLINE_POINT{0, 0}, {260, 0}, {260, 340}, {0, 340}}) {
        ep.Plate_Outline.Points[ep.Plate_Outline.Count++] = Turned(p, degrees);
    }
    ep.Bolt_Count = 1;
    ep.Bolts[0].X = Turned({40, 40}, degrees).X, ep.Bolts[0].Y = Turned({40, 40}, degrees).Y;
    ep.Centroid_On_Plate_X = ep.Centroid_On_Plate_Y = 300.0;
    ep.Rotation = degrees;
}

// A rectangle turned as a whole is the upright one in its own axes: its box, the bolt where it stood upright and
// the profile's rotation gone; a turn beyond 45° takes the other edge as x.
TEST(PlateFrame, ATurnedRectangleIsUprightInItsOwnAxes)
{
    for (const double degrees : {-30.0, 10.0, 40.0, 60.0}) {
        END_PLATE ep;
        Turned_Plate(ep, degrees);
        const PLATE_FRAME frame = Find_Plate_Frame(ep);
        const bool across = degrees > 45.0;
        EXPECT_NEAR(frame.Angle, across ? degrees - 90.0 : degrees, 1e-9) << degrees;
        EXPECT_NEAR(frame.Width, across ? 340.0 : 260.0, Round_Off) << degrees;
        EXPECT_NEAR(frame.Length, across ? 260.0 : 340.0, Round_Off) << degrees;
        {
            const OWN_AXES_SCOPE own(ep, frame);
            EXPECT_NEAR(ep.Plate.B, frame.Width, Round_Off);
            EXPECT_NEAR(ep.Rotation, across ? 90.0 : 0.0, 1e-9) << degrees;
            if (!across) {
                EXPECT_NEAR(ep.Bolts[0].X, 40.0, Round_Off) << degrees;
                EXPECT_NEAR(ep.Bolts[0].Y, 40.0, Round_Off) << degrees;
                EXPECT_NEAR(ep.Centroid_On_Plate_X, 130.0, Round_Off) << degrees;
                EXPECT_NEAR(ep.Centroid_On_Plate_Y, 170.0, Round_Off) << degrees;
            }
            for (int i = 0; i < 4; ++i) {
                const OUTLINE_POINT& p = ep.Plate_Outline.Points[i];
                const OUTLINE_POINT& q = ep.Plate_Outline.Points[(i + 1) % 4];
                EXPECT_NEAR(std::fabs(p.X - q.X) * std::fabs(p.Y - q.Y), 0.0, 1e-6) << degrees << ", edge " << i;
            }
            const OUTLINE_POINT back = To_Plate_Axes(frame, {ep.Bolts[0].X, ep.Bolts[0].Y});
            EXPECT_NEAR(back.X, Turned({40, 40}, degrees).X, Round_Off);
            EXPECT_NEAR(back.Y, Turned({40, 40}, degrees).Y, Round_Off);
        }
        // The scope gives the plate coordinates back.
        EXPECT_DOUBLE_EQ(ep.Bolts[0].X, Turned({40, 40}, degrees).X);
        EXPECT_DOUBLE_EQ(ep.Rotation, degrees);
        EXPECT_DOUBLE_EQ(ep.Plate.B, 600.0);
    }
}

// A turned rectangle with a corner cut off keeps its own axes: all but the 21 mm of the cut run along them.
TEST(PlateFrame, ATurnedRectangleWithACornerCutKeepsItsOwnAxes)
{
    END_PLATE ep;
    Reset_End_Plate(&ep);
    ep.Plate_Shape = PLATE_POLYGONAL;
    ep.Plate.B = ep.Plate.L = 600.0;
    ep.Plate_Outline.Count = 0;
    for (const OUTLINE_POINT p : {OUTLINE_POINT{0, 0}, {260, 0}, {260, 340}, {15, 340}, {0, 325}}) {
        ep.Plate_Outline.Points[ep.Plate_Outline.Count++] = Turned(p, -30.0);
    }
    const PLATE_FRAME frame = Find_Plate_Frame(ep);
    EXPECT_NEAR(frame.Angle, -30.0, 1e-9);
    EXPECT_NEAR(frame.Width, 260.0, Round_Off);
    EXPECT_NEAR(frame.Length, 340.0, Round_Off);
}

// An axis-parallel polygon, a turned polygon with only half of its perimeter along one pair of directions (one
// corner moved, two of its four edges oblique) and a rectangular plate stay in the plate's axes.
TEST(PlateFrame, APlateThatNoTurnMakesAxisParallelStaysUpright)
{
    END_PLATE ep;
    Turned_Plate(ep, 0.0);
    EXPECT_FALSE(Find_Plate_Frame(ep).Turned());
    Turned_Plate(ep, 30.0);
    ep.Plate_Outline.Points[2].X += 15.0; // one corner moved: two edges run off the turned directions
    const PLATE_FRAME frame = Find_Plate_Frame(ep);
    EXPECT_FALSE(frame.Turned());
    EXPECT_DOUBLE_EQ(frame.Width, 600.0);
    Turned_Plate(ep, 30.0);
    ep.Plate_Shape = PLATE_RECTANGULAR;
    EXPECT_FALSE(Find_Plate_Frame(ep).Turned());
}

} // namespace

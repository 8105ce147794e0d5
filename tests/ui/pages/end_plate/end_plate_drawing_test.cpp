// The end-plate drawing: scale from the plate and the section's extent, and what it paints on the screen.

#include "end_plate/model/end_plate_geometry.h"
#include "host/screen/colours.h"
#include "page_fixture.h"
#include "report/pictures/gui_colours.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/bolt_tables.h"
#include "support/angle_profiles.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/end_plate_drawing_parts.h"
#include "ui/pages/end_plate/end_plate_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

class END_PLATE_DRAWING : public END_PLATE_PAGE_TEST
{
  protected:
    static constexpr int X1 = 100, Y1 = 100;

    /// Draws the record into a box of w × h px at (X1, Y1) and counts the pixels of a colour in it.
    int Draw_and_Count(int w, int h, int colour)
    {
        Compute_Drawing_Scale(&Record, w, h);
        Draw_End_Plate_Item(X1, Y1, X1 + w, Y1 + Drawing_Height + 20, &Record);
        const SCREEN_PIXELS pixels = Copy_Screen_Pixels(X1, Y1, X1 + w, Y1 + Drawing_Height + 20);
        int n = 0;
        for (const auto pixel : pixels.Pixels) {
            n += static_cast<int>(pixel & 0xFFFFFF) == colour;
        }
        return n;
    }
};

TEST_F(END_PLATE_DRAWING, TheScaleFitsThePlateOrTheSectionWhicheverIsLarger)
{
    // The default plate 120 × 120 mm under a QR 60 × 60 fits 300 × 200 px by its height.
    Compute_Drawing_Scale(&Record, 300, 200);
    EXPECT_NEAR(Drawing_Scale, 200.0 / 120.0, 1e-12);
    EXPECT_EQ(Drawing_Height, 200);
    const PROFILE_EXTENT extent = Profile_Contour_Extent(Record);
    EXPECT_NEAR(extent.X, 60.0, 0.5);
    EXPECT_NEAR(extent.Y, 60.0, 0.5);
    Record.Plate.B = Record.Plate.L = 0.5;
    Compute_Drawing_Scale(&Record, 300, 200);
    EXPECT_NEAR(Drawing_Scale, 200.0 / extent.Y, 1e-9);
}

TEST_F(END_PLATE_DRAWING, APlateWidenedSinceTheLayoutStillFitsItsRectangle)
{
    // Laid out for 120 x 120 mm in 300 x 200 px (scale 200/120 px/mm); then b = 600 mm typed, the page not yet
    // laid out anew: at the old scale the plate would be 1000 px wide. It is drawn at 300/600 px/mm instead.
    Compute_Drawing_Scale(&Record, 300, 200);
    Record.Plate.B = 600;
    Draw_End_Plate_Item(X1, Y1, X1 + 300, Y1 + 200, &Record);
    const SCREEN_PIXELS beside = Copy_Screen_Pixels(X1 + 310, Y1 + 50, X1 + 600, Y1 + 150);
    int plate = 0;
    for (const auto pixel : beside.Pixels) {
        plate += static_cast<int>(pixel & 0xFFFFFF) == GUI_Colour_Table.lavender_grey;
    }
    EXPECT_EQ(plate, 0) << "the plate spilled beyond its rectangle";
    const SCREEN_PIXELS inside = Copy_Screen_Pixels(X1, Y1, X1 + 300, Y1 + 200);
    EXPECT_TRUE(std::any_of(inside.Pixels.begin(), inside.Pixels.end(), [](unsigned int pixel) {
        return static_cast<int>(pixel & 0xFFFFFF) == GUI_Colour_Table.lavender_grey;
    }));
}

TEST_F(END_PLATE_DRAWING, PlateSectionAndBoltsArePaintedAndAFailedSteelLeavesThePlateUnfilled)
{
    Record.Draw_Bolts_Marked = 1;
    EXPECT_GT(Draw_and_Count(400, 300, GUI_Colour_Table.lavender_grey), 10000);
    EXPECT_GT(Draw_and_Count(400, 300, GUI_Colour_Table.light_violet), 1000);
    EXPECT_GT(Draw_and_Count(400, 300, GUI_Colour_Table.pale_green), 100);
    Screenshot("end_plate_drawing");
    Record.Plate.Material.Grade_Index = -1; // no grade of the list
    EXPECT_EQ(Draw_and_Count(400, 300, GUI_Colour_Table.lavender_grey), 0);
}

TEST_F(END_PLATE_DRAWING, APolygonalPlateIsFilledInsideItsOutlineWhicheverWayTheOutlineRuns)
{
    Record.Plate_Shape = PLATE_POLYGONAL;
    for (const bool backwards : {false, true}) {
        const OUTLINE_POINT corners[4] = {{0, 0}, {120, 0}, {120, 120}, {0, 60}};
        Record.Plate_Outline.Count = 4;
        for (int i = 0; i < 4; ++i) {
            Record.Plate_Outline.Points[i] = corners[backwards ? 3 - i : i];
        }
        // 400 × 300 px for 120 × 120 mm: 2.5 px/mm; the trapezoid covers three quarters of the 300 × 300 px square.
        const int plate = Draw_and_Count(400, 300, GUI_Colour_Table.lavender_grey);
        EXPECT_GT(plate, 300 * 300 * 3 / 4 - 20000) << backwards;
        EXPECT_LT(plate, 300 * 300 * 3 / 4) << backwards;
    }
}

// The page draws a mirrored L 120 x 60 x 10 as the mirror image of the angle as defined, as the FE and the list
// lay it: the profile's pixels of the left half of the plate are those of the right half of its mirror image. (The
// drawing once turned the mirrored angle upside down.)
TEST_F(END_PLATE_DRAWING, AMirroredAngleIsDrawnAsTheMirrorImageOfTheAngle)
{
    constexpr int Width = 800, Height = 600; // 300 x 300 mm at 2 px/mm
    const auto halves = [&](bool mirrored) {
        From_Sheet_Units();
        test_support::Make_Parametric_Angle(Record.Profile, 120.0, 60.0, 10.0);
        Record.Profile_Mirrored = mirrored ? 1 : 0;
        Record.Plate.B = Record.Plate.L = 300.0;
        Record.Profile_Position = POSITION_CENTRED;
        Record.Bolt_Arrangement = BOLTS_FREE;
        Record.Bolt_Count = 0;
        Check_End_Plate_Geometry(&Record, nullptr, 0, 0);
        To_Sheet_Units();
        Compute_Drawing_Scale(&Record, Width, Height);
        Draw_End_Plate_Item(X1, Y1, X1 + Width, Y1 + Drawing_Height + 20, &Record);
        const SCREEN_PIXELS pixels = Copy_Screen_Pixels(X1, Y1, X1 + Width, Y1 + Drawing_Height);
        const auto colour_at = [&](std::size_t i) { return static_cast<int>(pixels.Pixels[i] & 0xFFFFFF); };
        const auto column = [&](std::size_t i) { return static_cast<int>(i % static_cast<std::size_t>(pixels.Width)); };
        // The plate's columns: where its fill or the profile on it is painted.
        int left = pixels.Width, right = 0;
        for (std::size_t i = 0; i < pixels.Pixels.size(); ++i) {
            if (colour_at(i) == GUI_Colour_Table.lavender_grey || colour_at(i) == GUI_Colour_Table.light_violet) {
                left = std::min(left, column(i));
                right = std::max(right, column(i));
            }
        }
        std::pair<int, int> counts{0, 0};
        for (std::size_t i = 0; i < pixels.Pixels.size(); ++i) {
            if (colour_at(i) == GUI_Colour_Table.light_violet) {
                (2 * column(i) < left + right ? counts.first : counts.second) += 1;
            }
        }
        return counts;
    };
    const std::pair<int, int> plain = halves(false);
    const std::pair<int, int> mirrored = halves(true);
    ASSERT_GT(plain.first + plain.second, 1000);
    EXPECT_NE(plain.first, plain.second); // the angle is not symmetric
    EXPECT_NEAR(mirrored.first, plain.second, 0.02 * plain.second);
    EXPECT_NEAR(mirrored.second, plain.first, 0.02 * plain.first);
}

/// The mean column of the pixels of a colour in the upper and in the lower half of a picture; -1 for a half
/// without.
std::pair<double, double> Mean_Columns_of_Halves(const SCREEN_PIXELS& pixels, int colour)
{
    double sum[2] = {0.0, 0.0}, count[2] = {0.0, 0.0};
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            if (static_cast<int>(pixels.Pixels[static_cast<std::size_t>(y * pixels.Width + x)] & 0xFFFFFF) == colour) {
                const int half = 2 * y < pixels.Height ? 0 : 1;
                sum[half] += x;
                count[half] += 1;
            }
        }
    }
    return {count[0] > 0 ? sum[0] / count[0] : -1.0, count[1] > 0 ? sum[1] / count[1] : -1.0};
}

// An IPE 300 turned by β = ±30° in the middle of a plate of 400 × 400 mm, drawn at 1 px/mm: β is positive
// counter-clockwise on the page, as the analysis places the section, so the top of the web leans to the left. The
// rotation's arc runs from the reference line to the left of
// the centroid down to the turned y' axis, below that line.
TEST_F(END_PLATE_DRAWING, ATurnedSectionLeansCounterClockwiseAndItsArcFollowsY)
{
    From_Sheet_Units();
    ASSERT_EQ(Set_Library_Profile(&Record.Profile, "IPE300"), 0);
    Record.Plate.B = Record.Plate.L = 400.0;
    Record.Draw_Centroid = 1;
    for (const double beta : {30.0, -30.0}) {
        Record.Rotation = beta;
        Check_End_Plate_Geometry(&Record, nullptr, 0, 0);
        To_Sheet_Units();
        Compute_Drawing_Scale(&Record, 400, 400);
        ASSERT_NEAR(Drawing_Scale, 1.0, 1e-9);
        Draw_End_Plate_Item(X1, Y1, X1 + 400, Y1 + 400, &Record);
        Screenshot(beta > 0 ? "end_plate_turned_30" : "end_plate_turned_minus_30");
        const SCREEN_PIXELS plate = Copy_Screen_Pixels(X1, Y1, X1 + 400, Y1 + 400);
        // The upper half of the section (mostly its top flange, about 110 mm above the centroid) lies left of the
        // middle for β > 0, by about 110 mm · sin 30° = 55 mm; the lower half as far to the right.
        const auto [upper, lower] = Mean_Columns_of_Halves(plate, GUI_Colour_Table.light_violet);
        ASSERT_GT(upper, 0.0);
        ASSERT_GT(lower, 0.0);
        const double lean = (upper - lower) / 2.0; // px of the upper half's shift right of the middle
        EXPECT_LT(beta > 0 ? lean : -lean, -35.0) << beta;
        EXPECT_GT(beta > 0 ? lean : -lean, -75.0) << beta;
        // The arc (radius 25 px about the centroid at (200, 200)) runs from the reference line to the left by β,
        // counter-clockwise on the page for β > 0, so down to 210°; its label "β" stands at 195°, y' at 210°.
        // Angles are counted counter-clockwise on the page; each band below holds only the arc, if anything.
        const auto marked_at = [&](double from, double to) {
            int n = 0;
            for (int y = 170; y <= 230; ++y) {
                for (int x = 170; x <= 200; ++x) {
                    const double radius = std::hypot(x - 200.0, y - 200.0);
                    const double angle = std::atan2(200.0 - y, x - 200.0) * 180.0 / std::numbers::pi;
                    const double turned = angle < 0.0 ? angle + 360.0 : angle;
                    const unsigned int pixel = plate.Pixels[static_cast<std::size_t>(y * plate.Width + x)];
                    n += radius > 23.5 && radius < 26.5 && turned > from && turned < to &&
                         static_cast<int>(pixel & 0xFFFFFF) != GUI_Colour_Table.lavender_grey;
                }
            }
            return n;
        };
        if (beta > 0) {
            EXPECT_GT(marked_at(200.0, 204.0), 0) << "no arc below the reference line";
            EXPECT_EQ(marked_at(155.0, 165.0), 0) << "an arc above the reference line";
        } else {
            EXPECT_GT(marked_at(172.0, 177.0), 0) << "no arc above the reference line";
            EXPECT_EQ(marked_at(195.0, 205.0), 0) << "an arc below the reference line";
        }
        From_Sheet_Units();
    }
}

// A plate cut out inside a tube of 168.3 × 8 mm with a gap Δa = 20 mm keeps a ring of plate 20 mm wide inside the
// wall: the opening is a circle of D − 2(t + Δa) = 112.3 mm, where with Δa = 0 it is the tube's inside, 152.3 mm.
TEST_F(END_PLATE_DRAWING, ACutOutInsideATubeLeavesItsGapOfPlate)
{
    From_Sheet_Units();
    Record.Profile.kind = PROFILE_PARAMETRIC;
    Record.Profile.type = PROFILE_CHS;
    Record.Profile.h = Record.Profile.b_o = Record.Profile.b_u = 168.3;
    Record.Profile.t_w = Record.Profile.t_fo = Record.Profile.t_fu = 8.0;
    Record.Plate.B = Record.Plate.L = 300.0;
    Record.Cut_Out = 1;
    const int background = GetNVOColor(-21) & 0xFFFFFF;
    const auto opening_pixels = [&](double gap) {
        Record.Cut_Out_Inner_Distance = gap;
        Check_End_Plate_Geometry(&Record, nullptr, 0, 0);
        To_Sheet_Units();
        Compute_Drawing_Scale(&Record, 300, 300);
        Draw_End_Plate_Item(X1, Y1, X1 + 300, Y1 + 300, &Record);
        From_Sheet_Units();
        // Inside the plate's square, every background pixel is the opening.
        const SCREEN_PIXELS plate = Copy_Screen_Pixels(X1 + 1, Y1 + 1, X1 + 298, Y1 + 298);
        return static_cast<double>(std::count_if(plate.Pixels.begin(), plate.Pixels.end(), [&](unsigned int pixel) {
            return static_cast<int>(pixel & 0xFFFFFF) == background;
        }));
    };
    const double quarter_pi = std::numbers::pi / 4.0;
    EXPECT_NEAR(opening_pixels(0.0), quarter_pi * 152.3 * 152.3, 0.05 * quarter_pi * 152.3 * 152.3);
    const double with_gap = opening_pixels(20.0);
    Screenshot("end_plate_tube_cut_out_with_gap");
    EXPECT_NEAR(with_gap, quarter_pi * 112.3 * 112.3, 0.05 * quarter_pi * 112.3 * 112.3);
}

TEST_F(END_PLATE_DRAWING, TheDrawingLeavesTheRecordInSheetUnits)
{
    const double spring = Record.Bolts[0].Spring_Stiffness, tolerance = Record.Tolerance;
    const double area = Record.Bolts[0].Fastener.A_s;
    Draw_and_Count(400, 300, 0);
    EXPECT_DOUBLE_EQ(Record.Bolts[0].Spring_Stiffness, spring);
    EXPECT_DOUBLE_EQ(Record.Tolerance, tolerance);
    EXPECT_NEAR(Record.Bolts[0].Fastener.A_s, area, 1e-12);
}

} // namespace

namespace {

// IPE 300 on 200 x 400 x 10 with 2 x 2 M20 at e_links = e_oben = 40: the bolts' centres lie at y = 40, the flange
// starts at y = 50, and their washers reach into it. The page draws them red at once, as the check refuses them,
// and the results tab names the rule; at e = 20 they stand clear of the flanges and are drawn in green.
TEST_F(END_PLATE_DRAWING, BoltsOnTheProfileAreRedAsSoonAsTheyArePlaced)
{
    ASSERT_EQ(Set_Library_Profile(&Record.Profile, "IPE300"), 0);
    Record.Plate.B = 200.0;
    Record.Plate.L = 400.0;
    Record.Bolt_Arrangement = BOLTS_REGULAR;
    Record.Distribute_Evenly = 1;
    Record.Check_Bolt_Spacing = 0;
    Record.Draw_Bolts_Marked = 1;
    Sheet_Bolts_X = Sheet_Bolts_Y = 2.0;
    Record.Bolt_Template.Size_Index = BOLT_M20;
    Record.Edge_Left = Record.Edge_Top = 20.0;
    Commit();
    EXPECT_EQ(Draw_and_Count(300, 600, GUI_Colour_Table.pale_red), 0);
    EXPECT_TRUE(Describe_Bolt_Place_Refusals(&Record).empty());
    Record.Edge_Left = Record.Edge_Top = 40.0;
    Commit();
    EXPECT_GT(Draw_and_Count(300, 600, GUI_Colour_Table.pale_red), 100);
    EXPECT_EQ(Draw_and_Count(300, 600, GUI_Colour_Table.pale_green), 0);
    Screenshot("end_plate_drawing_bolts_on_profile");
    const std::vector<std::string> lines = Describe_Bolt_Place_Refusals(&Record);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Schraube 1: auf dem Profil");
}

// IPE 300 on 200 × 400 mm, 2 × 2 M20 at e = 20 mm and p_y = 500 mm: the second row's centres lie at y = 520 mm,
// 120 mm below the plate. Laid out for the plate, 300 × 600 px gives 1.5 px/mm, and that row would sit at 780 px,
// beyond the rectangle. The drawing takes the bolts' washers into its box (down to 520 + 18.5 mm), so that both
// refused bolts show in red inside the rectangle.
TEST_F(END_PLATE_DRAWING, BoltsPlacedOffThePlateAreDrawnInsideTheRectangle)
{
    ASSERT_EQ(Set_Library_Profile(&Record.Profile, "IPE300"), 0);
    Record.Plate.B = 200.0;
    Record.Plate.L = 400.0;
    Record.Bolt_Arrangement = BOLTS_REGULAR;
    Record.Distribute_Evenly = 0;
    Record.Check_Bolt_Spacing = 0;
    Record.Draw_Bolts_Marked = 1;
    Sheet_Bolts_X = Sheet_Bolts_Y = 2.0;
    Record.Bolt_Template.Size_Index = BOLT_M20;
    Record.Edge_Left = Record.Edge_Top = 20.0;
    Record.Spacing_X[0] = 160.0;
    Record.Spacing_Y[0] = 500.0;
    Commit();
    ASSERT_EQ(Record.Bolt_Count, 4);
    ASSERT_NEAR(Record.Bolts[3].Y, 520.0, 1e-9);
    EXPECT_GT(Draw_and_Count(300, 600, GUI_Colour_Table.pale_red), 200);
    EXPECT_GT(Draw_and_Count(300, 600, GUI_Colour_Table.pale_green), 200) << "the bolts on the plate stay drawn";
    Screenshot("end_plate_drawing_bolts_off_the_plate");
}

} // namespace

namespace {

// IPE 300 on 200 × 460 mm: upright it lies on the plate; turned by 45° its flange tips reach 0.5·(300 + 150)/√2 ≈
// 159 mm either side of the centroid across the plate, beyond the plate's half width of 100 mm. The check refuses
// that, and the drawing outlines the profile in red as soon as it is turned.
TEST_F(END_PLATE_DRAWING, AProfileReachingOffThePlateIsOutlinedInRed)
{
    ASSERT_EQ(Set_Library_Profile(&Record.Profile, "IPE300"), 0);
    Record.Plate.B = 200.0;
    Record.Plate.L = 460.0;
    Record.Bolt_Arrangement = BOLTS_FREE;
    Record.Bolt_Count = 0;
    // The outline is drawn smoothed: its pixels are counted as red by their hue, not by the exact colour.
    const auto reddish = [&] {
        Compute_Drawing_Scale(&Record, 300, 600);
        Draw_End_Plate_Item(X1, Y1, X1 + 300, Y1 + Drawing_Height + 20, &Record);
        const SCREEN_PIXELS pixels = Copy_Screen_Pixels(X1, Y1, X1 + 300, Y1 + Drawing_Height + 20);
        return std::count_if(pixels.Pixels.begin(), pixels.Pixels.end(), [](unsigned int pixel) {
            const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            return r > 180 && g < 120 && b < 120;
        });
    };
    Commit();
    EXPECT_EQ(Record.Profile_Off_Plate, 0);
    EXPECT_EQ(reddish(), 0);
    Record.Rotation = 45.0;
    Commit();
    EXPECT_EQ(Record.Profile_Off_Plate, 1);
    EXPECT_GT(reddish(), 300);
    Screenshot("end_plate_drawing_profile_off_the_plate");
}

// The check places each bolt by its washer (d_p) against plate and profile: the drawing shows that ring for a bolt
// with one washer as for one with two, so that it does not vanish when a change makes the check take one washer.
TEST_F(END_PLATE_DRAWING, TheWasherTheCheckTakesIsDrawnForEveryBolt)
{
    Record.Draw_Bolts_Marked = 1;
    Commit();
    ASSERT_GT(Record.Bolt_Count, 0);
    const auto filled = [&](int washer_sides) {
        for (int i = 0; i < Record.Bolt_Count; ++i) {
            Record.Bolts[i].Fastener.Washer_Sides = washer_sides;
        }
        return Draw_and_Count(400, 300, GUI_Colour_Table.pale_green);
    };
    const int both = filled(2);
    EXPECT_GT(both, 100);
    EXPECT_EQ(filled(1), both);
}

} // namespace

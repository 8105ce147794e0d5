// The end-plate drawing: scale from the plate and the section's extent, and what it paints on the screen.

#include "end_plate/model/end_plate_geometry.h"
#include "host/screen/colours.h"
#include "page_fixture.h"
#include "report/pictures/gui_colours.h"
#include "sections/profiles/steel_profile.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/end_plate_drawing_parts.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
        STEEL_PROFILE& p = Record.Profile;
        const STEEL_MATERIAL steel = p.steel;
        Init_Profile(&p);
        p.steel = steel;
        p.kind = PROFILE_PARAMETRIC;
        p.type = PROFILE_ANGLE;
        p.h = 120.0, p.b_o = p.b_u = 60.0, p.t_w = p.t_fo = p.t_fu = 10.0;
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

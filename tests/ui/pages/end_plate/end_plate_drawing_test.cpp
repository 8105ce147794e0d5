// The end-plate drawing: scale from the plate and the section's extent, and what it paints on the screen.

#include "host/screen/colours.h"
#include "page_fixture.h"
#include "report/pictures/gui_colours.h"
#include "ui/pages/end_plate/end_plate_drawing.h"
#include "ui/pages/end_plate/end_plate_drawing_parts.h"

#include <algorithm>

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

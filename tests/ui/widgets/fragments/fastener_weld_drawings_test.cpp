// The fastener and weld sketches: each paints its bodies in their colours where the scale puts them.

#include "../../pages/end_plate/page_fixture.h"
#include "connections/welds/weld.h"
#include "host/screen/colours.h"
#include "report/pictures/gui_colours.h"
#include "standards/materials/fastener.h"
#include "ui/widgets/fragments/fastener_weld_drawings.h"

namespace {

class FASTENER_DRAWINGS : public END_PLATE_PAGE_TEST
{
  protected:
    static int Count(int x1, int y1, int x2, int y2, int colour)
    {
        int n = 0;
        for (const auto pixel : Copy_Screen_Pixels(x1, y1, x2, y2).Pixels) {
            n += static_cast<int>(pixel & 0xFFFFFF) == colour;
        }
        return n;
    }
};

TEST_F(FASTENER_DRAWINGS, ABoltThroughTwoPlatesHasItsShankHeadWashersAndNut)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    FASTENER bolt;
    Reset_Fastener_to_Defaults(&bolt); // M20 10.9 with washers on both sides
    bolt.Washer_Sides = 2;
    constexpr double Scale = 4.0; // px per mm
    Draw_Fastener_Section(200, 300, Scale, bolt, 80, 80, 0, 0);
    // The shank of 20 mm is 80 px wide between the faces 220 and 380.
    EXPECT_GT(Count(161, 230, 239, 370, GUI_Colour_Table.light_green_grey), 70 * 130);
    EXPECT_GT(Count(100, 100, 300, 220, GUI_Colour_Table.light_red), 100); // the washer under the head
    EXPECT_GT(Count(100, 380, 300, 500, GUI_Colour_Table.light_red), 100); // and under the nut

    WELD weld;
    Reset_Weld_to_Defaults(&weld);
    Draw_Weld_Cross_Section(600, 300, Scale, WELD_FILLET, 90.0, weld.Throat, 0.0, 1);
    // A 4 mm throat at right angles: legs of 4·√2 = 5.7 mm, a triangle of about 23 px on each side.
    const int weld_pixels = Count(590, 270, 640, 310, GUI_Colour_Table.light_green_grey);
    EXPECT_GT(weld_pixels, 120); // half of 23 × 23 less its outline
    EXPECT_LT(weld_pixels, 23 * 23 / 2);
    Draw_Welded_Plates(900, 500, 40, 30, 120, 150, 1, 2, 60.0, 0, 1, 1, 10);
    EXPECT_GT(Count(760, 480, 1040, 560, GUI_Colour_Table.violet), 1000);
    EXPECT_GT(Count(760, 300, 1100, 500, GUI_Colour_Table.khaki), 100);
    Screenshot("fastener_weld_drawings");
}

// A countersunk nut of depth t_m,s = 8 mm (32 px at 4 px/mm) sits in the last plate as a trapezoid, from the
// shank's 80 px at the depth to 80 + 2 · 32 = 144 px at the face y = 380: no washer and no hexagon below the face.
TEST_F(FASTENER_DRAWINGS, ACountersunkNutSitsInThePlateInPlaceOfWasherAndHexagon)
{
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    FASTENER bolt;
    Reset_Fastener_to_Defaults(&bolt);
    bolt.Washer_Sides = 1;
    bolt.T_ms = 8.0;
    constexpr double Scale = 4.0;
    Draw_Fastener_Section(200, 300, Scale, bolt, 80, 80, 0, 0);
    // Beside the shank (x 160 to 240), within the trapezoid near the face: x 130 to 158 at y 372 to 378.
    EXPECT_GT(Count(130, 372, 158, 378, GUI_Colour_Table.light_green_grey), 50);
    EXPECT_EQ(Count(100, 381, 300, 500, GUI_Colour_Table.light_red), 0) << "no washer under the nut";
    EXPECT_EQ(Count(100, 400, 300, 500, GUI_Colour_Table.light_green_grey), 0) << "no hexagon below the face";
    Screenshot("fastener_countersunk_nut");
}

} // namespace

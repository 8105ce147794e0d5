// Screen symbols: where arrows, polygons, sectors and fillets put their pixels, and a
// picture of all of them.

#include "../../host/screen/screen_fixture.h"
#include "host/screen/colours.h"
#include "support/test_paths.h"
#include "ui/toolkit/screen_symbols.h"

#include <filesystem>
#include <numbers>

namespace {

class SYMBOLS : public SCREEN_TEST
{
  protected:
    static bool Inked(int x, int y) { return Screen_Pixel(x, y) != 0xFFFFFF; }
};

TEST_F(SYMBOLS, AnArrowAtZeroPointsLeftWithItsApexANinthBeyondTheShaft)
{
    pxFgc(BLACK_CI);
    Draw_Screen_Arrow(200, 100, 30, nullptr, 0.0);
    EXPECT_TRUE(Inked(185, 100));  // the shaft
    EXPECT_TRUE(Inked(168, 100));  // the apex at x - 33
    EXPECT_FALSE(Inked(164, 100)); // nothing beyond it
    EXPECT_FALSE(Inked(205, 100)); // the arrow starts at x
}

TEST_F(SYMBOLS, PolygonsSkipTooManyCornersAndANegativeLineColourOnlyFills)
{
    Draw_Screen_Polygon(100, 100, 20, 65, BLACK_CI, 1, BLACK_CI);
    EXPECT_FALSE(Inked(100, 100));
    const int red = Nearest_Color_Index(220, 0, 0);
    Draw_Screen_Polygon(100, 100, 20, 6, red, 1, -1);
    EXPECT_EQ(Screen_Pixel(100, 100), red);
    EXPECT_EQ(Screen_Pixel(119, 100), red); // no outline in another colour at corner 0
    // A ring leaves its hole.
    Draw_Screen_Regular_Polygon(300, 100, 30, 15, 8, red, 1, BLACK_CI);
    EXPECT_FALSE(Inked(300, 100));
    EXPECT_EQ(Screen_Pixel(300 + 22, 100 + 1), red);
    // The colour in force is put back.
    pxFgc(0x123456);
    Draw_Screen_Rectangle(10, 10, 20, 20, red);
    EXPECT_EQ(pxQFgc(), 0x123456);
    Draw_Screen_Rectangle(30, 10, 40, 20, -1);
    EXPECT_FALSE(Inked(35, 15));
}

TEST_F(SYMBOLS, AQuarterSectorAndAFilletStayInTheirQuadrants)
{
    const int blue = Nearest_Color_Index(0, 0, 200);
    // Points at (x - R cos, y + R sin): 0 to 90 degrees lies left of and below the centre.
    Draw_Screen_Sector(200, 200, 40, 0, 90, blue, -1, 1);
    EXPECT_EQ(Screen_Pixel(200 - 25, 200 + 25), blue);
    EXPECT_FALSE(Inked(200 + 10, 200 + 10));
    EXPECT_FALSE(Inked(200 - 10, 200 - 10));
    Draw_Screen_Fillet(400, 200, 20, 0, blue, -1);
    EXPECT_EQ(Screen_Pixel(401, 199), blue); // near the corner
    EXPECT_FALSE(Inked(400 + 15, 200 - 15)); // beyond the arc
}

TEST_F(SYMBOLS, AllSymbolsOnOnePicture)
{
    const int steel = Nearest_Color_Index(120, 150, 190), red = Nearest_Color_Index(200, 40, 40);
    Draw_Screen_Polygon(60, 60, 30, 6, steel, 1, BLACK_CI);
    Draw_Screen_Regular_Polygon(150, 60, 30, 14, 6, steel, 1, BLACK_CI);
    Draw_Screen_Rectangle(200, 40, 260, 80, steel);
    Draw_Screen_Text_Aligned(380, 60, "rechts", 1, BLACK_CI, SCREEN_TEXT_NORMAL);
    Draw_Screen_Text_Aligned(390, 60, "klein", 0, BLACK_CI, SCREEN_TEXT_SMALL);
    pxFgc(red);
    Draw_Screen_Arrow(100, 160, 45, "N", 0.0);
    Draw_Screen_Arrow(160, 160, 45, "V", std::numbers::pi / 2);
    Draw_Screen_Arrow_Head(220, 160, 0.3);
    Draw_Screen_Centred_Arrow(300, 160, 60, 0, "M", 0.0);
    Draw_Screen_Centred_Arrow(400, 160, 60, 1, "T", std::numbers::pi / 2);
    Draw_Screen_Curved_Arrow(500, 160, 50, 0, "My", 0.0);
    Draw_Screen_Curved_Arrow(600, 160, 50, 1, "Mz", std::numbers::pi / 2);
    pxFgc(BLACK_CI);
    for (int q = 0; q < 4; ++q) {
        Draw_Screen_Fillet(100 + 60 * q, 280, 25, q, steel, 1);
    }
    Draw_Screen_Pinned_Bar(400, 260, 520, 300, "Stab", 0);
    Draw_Screen_Sector(650, 280, 40, 30, 120, steel, BLACK_CI, 1);
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(Write_Screen_PNG((folder / "screen_symbols.png").string().c_str()), 1);
}

} // namespace

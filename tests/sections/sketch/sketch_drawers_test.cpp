// Composite drawers: weld labels, slotted holes, nuts seen from the side, bolted plate packs.

#include "sections/sketch/sketch_drawers.h"

#include "report/pictures/palette.h"
#include "report/pictures/picture_frame.h"
#include "sections/sketch/profile_sketch.h"

#include "../../report/pictures/picture_capture.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Sketch_Drawers : public test_support::PICTURE_TEST
{
  protected:
    void SetUp() override
    {
        PICTURE_TEST::SetUp();
        Init_Plot_Palette();
        Begin(-100, 100, 100, -100);
    }
    bool Has(const std::string& record) { return Records().find(record) != std::string::npos; }
};

TEST_F(Sketch_Drawers, WeldLabelLeaderReferenceLineTextAndTriangle)
{
    Sketch_Single_Weld_Label(0, 0, 5, 0, 10, 2, 1, 0);
    EXPECT_TRUE(Has(" 1  0.000000 0.000000 1.000000 -1.000000\n")) << Records();
    EXPECT_TRUE(Has(" 1  1.000000 -1.000000 6.000000 -1.000000\n"));
    EXPECT_TRUE(Has("a5"));
    EXPECT_TRUE(Has(" 18 3 6.000000 -1.000000 4.000000 -3.000000 4.000000 -1.000000 \n"));
    Mark();
    Sketch_Single_Weld_Label(0, 0, 12, 0, 10, 2, 1, 0);
    EXPECT_TRUE(Has(" 1  1.000000 -1.000000 7.000000 -1.000000\n"));
    Mark();
    Sketch_Single_Weld_Label(0, 0, 0.0005, 0, 10, 2, 1, 0);
    Sketch_Corner_Wedge(0, 0, 5, 4, 2, 1, 0);
    EXPECT_EQ(Records(), "");
}

TEST_F(Sketch_Drawers, SlotRunsOverTheRightHalfCircleFirst)
{
    Sketch_Slot(0, 0, 2, 6, 0, 5, 34, 1, 0);
    const std::string r = Records();
    EXPECT_NE(r.find(" 18 18 3.000000 2.000000 "), std::string::npos) << r;
    EXPECT_NE(r.find(" 5.000000 0.000000 "), std::string::npos);
    EXPECT_NE(r.find(" 3.000000 -2.000000 -3.000000 -2.000000 "), std::string::npos);
}

TEST_F(Sketch_Drawers, NutSideViewOutline)
{
    Sketch_Nut_Side_View(0, 1, 0, 0, 10, 4, 3, 12, 0);
    EXPECT_TRUE(Has(" 18 8 3.000000 -6.000000 13.000000 -6.000000 17.000000 -5.000000 17.000000 5.000000 "
                    "13.000000 6.000000 3.000000 6.000000 0.000000 5.000000 0.000000 -5.000000 \n"))
        << Records();
    Set_Sketch_Picture_Height(7.9);
    EXPECT_EQ(Sketch_Picture_Height, 7);
    Set_Sketch_Picture_Height(5);
}

/// An M20 set through 20 mm of plates: washers 3 x 24, head and nut 10 high and 22 across, 5 mm of bolt end.
BOLTED_PLATE_PACK M20_Pack()
{
    BOLTED_PLATE_PACK p;
    p.grip = 20, p.pack_width = 60, p.bolt_diameter = 12;
    p.washer_thickness = 3, p.washer_width = 24;
    p.head_height = 10, p.head_width = 22, p.nut_height = 10, p.nut_width = 22;
    p.tip_length = 5;
    p.fill_colour = 5, p.fill_pattern = 34;
    return p;
}

using POLYGON = std::vector<double>; ///< y, z, y, z, ...

/// The points of every polygon record (" 18 n y z ...") in the order written.
std::vector<POLYGON> Polygons(const std::string& records)
{
    std::vector<POLYGON> polygons;
    std::istringstream in(records);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        int code = 0, n = 0;
        if (!(fields >> code >> n) || code != 18)
            continue;
        POLYGON p(2 * n);
        for (double& v : p)
            fields >> v;
        polygons.push_back(p);
    }
    return polygons;
}

void Expect_Points(const POLYGON& p, const std::vector<double>& expected, const char* part)
{
    ASSERT_EQ(p.size(), expected.size()) << part;
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_NEAR(p[i], expected[i], 1e-5) << part << " value " << i;
}

TEST_F(Sketch_Drawers, BoltedPlatePackPartsLieAlongTheAxis)
{
    Sketch_Bolt_Assembly(M20_Pack(), 0);
    const std::vector<POLYGON> parts = Polygons(Records());
    ASSERT_EQ(parts.size(), 6u) << Records(); // plates, two washers, head, nut, bolt end
    const double e = 22.0 / 12;               // chamfer depth of head and nut
    Expect_Points(parts[0], {0, -30, 20, -30, 20, 30, 0, 30}, "plates");
    Expect_Points(parts[1], {-3, -12, 0, -12, 0, 12, -3, 12}, "head washer");
    Expect_Points(parts[2], {20, -12, 23, -12, 23, 12, 20, 12}, "nut washer");
    // Head 10 high from y = -13 to the washer: chamfer 2 at the free face, middle 8.
    Expect_Points(parts[3], {-11, -11, -3, -11, -3, -11 + e, -3, 11 - e, -3, 11, -11, 11, -13, 11 - e, -13, -11 + e},
                  "head");
    // Nut: chamfers 1.5 at both faces, middle 7.
    Expect_Points(parts[4],
                  {24.5, -11, 31.5, -11, 33, -11 + e, 33, 11 - e, 31.5, 11, 24.5, 11, 23, 11 - e, 23, -11 + e}, "nut");
    Expect_Points(parts[5], {33, -6, 36.2, -6, 38, -4.2, 38, 4.2, 36.2, 6, 33, 6}, "bolt end");
    // The plate faces are drawn, the cut ends are not.
    EXPECT_TRUE(Has(" 1  0.000000 -30.000000 0.000000 30.000000\n"));
    EXPECT_TRUE(Has(" 1  20.000000 -30.000000 20.000000 30.000000\n"));
    EXPECT_FALSE(Has(" 1  0.000000 -30.000000 20.000000 -30.000000\n"));

    // The rotated form: its head has the longer chamfer 4, the same middle part.
    Mark();
    Sketch_Bolted_Plates_Rotated(M20_Pack(), 0.0);
    const std::vector<POLYGON> rotated = Polygons(Records());
    ASSERT_EQ(rotated.size(), 6u);
    Expect_Points(rotated[3], {-11, -11, -3, -11, -3, -11 + e, -3, 11 - e, -3, 11, -11, 11, -15, 11 - e, -15, -11 + e},
                  "rotated head");
    for (size_t i : {0u, 1u, 2u, 4u, 5u})
        Expect_Points(rotated[i], parts[i], "rotated part");
}

TEST_F(Sketch_Drawers, BoltedPlatePackTurnsWithItsDirection)
{
    // Direction k and the rotated form at k quarter turns give direction 0's points turned about the axis point:
    // (dy, dz) -> (dy cos a + dz sin a, dz cos a - dy sin a).
    BOLTED_PLATE_PACK pack = M20_Pack();
    pack.y = 100, pack.z = -50;
    Sketch_Bolt_Assembly(pack, 0);
    const std::vector<POLYGON> straight = Polygons(Records());
    for (int direction = 1; direction <= 3; ++direction) {
        const double a = direction * std::numbers::pi / 2;
        Mark();
        Sketch_Bolt_Assembly(pack, direction);
        const std::vector<POLYGON> turned = Polygons(Records());
        ASSERT_EQ(turned.size(), straight.size()) << direction;
        for (size_t k = 0; k < turned.size(); ++k) {
            POLYGON expected = straight[k];
            for (size_t i = 0; i < expected.size(); i += 2) {
                const double dy = straight[k][i] - pack.y, dz = straight[k][i + 1] - pack.z;
                expected[i] = pack.y + dy * std::cos(a) + dz * std::sin(a);
                expected[i + 1] = pack.z + dz * std::cos(a) - dy * std::sin(a);
            }
            Expect_Points(turned[k], expected, "turned part");
        }
    }
    Mark();
    Sketch_Bolt_Assembly(pack, 4);
    EXPECT_EQ(Records(), "");
}

TEST_F(Sketch_Drawers, BoltedPlatePackColoursAndThinWashers)
{
    // Drawing colours: outlines black, washers brown; else everything in the fill colour.
    const auto rgb = [](int slot) {
        char text[32];
        std::snprintf(text, sizeof text, " %d %d %d", Plot_Palette[slot].red, Plot_Palette[slot].green,
                      Plot_Palette[slot].blue);
        return std::string(text);
    };
    const std::string brown = rgb(Plot_Palette_Slots.Brown_Colour_Slot),
                      black = rgb(Plot_Palette_Slots.Drawing_Colour_Slot);
    Sketch_Bolt_Assembly(M20_Pack(), 0);
    EXPECT_TRUE(Has(brown)) << Records();
    EXPECT_TRUE(Has(black));
    Mark();
    BOLTED_PLATE_PACK pack = M20_Pack();
    pack.colour_switch = -1;
    Sketch_Bolt_Assembly(pack, 0);
    EXPECT_FALSE(Has(brown)) << Records();
    EXPECT_FALSE(Has(black));
    // Washers of 0.1 or less are left out, and a pack without plates, head, nut or end leaves nothing but the
    // saved graphic state.
    Mark();
    pack.washer_thickness = 0.1;
    Sketch_Bolt_Assembly(pack, 0);
    EXPECT_EQ(Polygons(Records()).size(), 4u);
}

TEST(Sketch_Drawers_Picture, BoltedPlatePacksForALook)
{
    // build/screenshots/bolted_plate_packs.OLI; build/listview FILE --pdf OUT
    Init_Plot_Palette();
    const std::filesystem::path folder = test_support::Binary_Dir() / "screenshots";
    std::filesystem::create_directories(folder);
    FILE* list = std::fopen((folder / "bolted_plate_packs.OLI").string().c_str(), "wb");
    ASSERT_NE(list, nullptr);
    Begin_OLI_Picture_Uniform(list, -60, -60, 430, 60, 0.03, 0, nullptr);
    BOLTED_PLATE_PACK pack = M20_Pack();
    for (int direction = 0; direction < 4; ++direction) {
        pack.y = 90.0 * direction;
        Sketch_Bolt_Assembly(pack, direction);
    }
    pack.y = 370;
    Sketch_Bolted_Plates_Rotated(pack, std::numbers::pi / 6);
    Write_OLI_Picture_Record(" -1\n");
    Cur_OLI_File = nullptr;
    EXPECT_EQ(std::fclose(list), 0);
}

} // namespace

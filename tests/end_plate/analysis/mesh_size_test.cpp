// The automatic FE mesh size of the end plate, against hand counts.

#include "end_plate/analysis/mesh_size.h"

#include "end_plate/model/end_plate.h"

#include <gtest/gtest.h>

namespace {

/// A 200 x 300 mm plate under an I section (flanges 10 mm, web 6 mm) with four bolts far from everything. Its line
/// loads lie at the web's mid-line x = 100 and at the flanges' mid-lines y = 100 and 190 (the section's centroid
/// 55 mm below its top, at y = 150).
void I_Joint(END_PLATE& ep)
{
    Reset_End_Plate(&ep);
    ep.Mesh_Auto = 1;
    ep.Plate.B = 200.0, ep.Plate.L = 300.0;
    ep.Plate_Outline.Count = 4;
    ep.Plate_Outline.Points[1] = {200.0, 0.0};
    ep.Plate_Outline.Points[2] = {200.0, 300.0};
    ep.Plate_Outline.Points[3] = {0.0, 300.0};
    STEEL_PROFILE& p = ep.Profile;
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_I;
    p.h = 100.0, p.b_o = p.b_u = 40.0, p.t_fo = p.t_fu = 10.0, p.t_w = 6.0;
    p.values.z_s = 55.0;
    ep.Centroid_On_Plate_X = 100.0, ep.Centroid_On_Plate_Y = 150.0;
    ep.Bolt_Count = 4;
    const double at[4][2] = {{50.0, 50.0}, {150.0, 50.0}, {50.0, 250.0}, {150.0, 250.0}};
    for (int i = 0; i < 4; ++i) {
        ep.Bolts[i].X = at[i][0], ep.Bolts[i].Y = at[i][1];
        ep.Bolts[i].Fastener.D_p = 20.0;
    }
}

TEST(MeshSize, WebThicknessGovernsAndEachDirectionGetsAtLeastTwentyElements)
{
    END_PLATE ep;
    I_Joint(ep);
    EXPECT_EQ(Check_FE_Mesh_Size(&ep, nullptr, 0), 0);
    EXPECT_EQ(ep.Elements_X, 20); // 200/12 = 16 is raised to 20; x = 100 lies on a grid line
    // 300/12 = 25 elements put the flanges at 8.33 and 15.83 elements, 30 on the grid lines 10 and 19.
    EXPECT_EQ(ep.Elements_Y, 30);
    EXPECT_DOUBLE_EQ(ep.Element_Size_X, 10.0);
    EXPECT_DOUBLE_EQ(ep.Element_Size_Y, 10.0);
}

// The grid lines fall on the profile's walls, or just beyond them on the side away from the profile: the element
// that carries a wall then lies on the profile's side, and the plate beyond it, where it peaks between the wall and
// the bolts, keeps its nodes (an RHS 200 x 120 x 8 on a 15 mm plate: U_p 0.824 on the 86 x 113 elements of the size
// rule, 0.853 on the 88 x 115 that lay its walls on grid lines, 0.822 on 70 x 115, which lay the grid lines 0.08 of
// an element beside the walls on the tube's side, and 0.860 on 2 mm elements, which lay them exactly there).
TEST(MeshSize, GridLinesFallOnTheProfileWalls)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Profile.values.z_s = 50.0; // flanges at y = 105 and 195
    ep.Profile.t_w = 2.0;         // elements of twice the web, 4 mm: 75 in y
    // 75 elements put the flanges at 26.25 and 48.75 elements, 77 at 26.95 and 50.05, the grid lines 0.05 of an
    // element beside them on the beam's side: 80 puts them on the lines 28 and 52.
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 50);
    EXPECT_EQ(ep.Elements_Y, 80);
    // Flanges at y = 102.5 and 192.5: no count from 75 to 98 (30 % more) lays a grid line within 0.1 of an element
    // beyond both; 82 lays them nearest (at 28.02 and 52.62 elements: the line 28 lies 0.02 of an element beyond the
    // first, the line 53 0.38 beyond the second).
    ep.Profile.values.z_s = 52.5;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_Y, 82);
}

TEST(MeshSize, ThePlateGetsElementsOfAFifthOfItsThicknessFromTwoAndAHalfToThreeMillimetres)
{
    END_PLATE ep;
    I_Joint(ep);
    // At most 3 mm (a fifth of 20 mm, 4 mm, read U_p 1.6 % low beside a flange tip): 200/3 = 66 elements lay the web
    // (x = 100) on a grid line; 100 put the flanges (y = 100 and 190) at 33.33 and 63.33 elements, 120 on the lines
    // 40 and 76.
    ep.Plate.T = 20.0;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 66);
    EXPECT_EQ(ep.Elements_Y, 120);
    ep.Plate.T = 8.0; // a fifth would be 1.6 mm: 2.5 mm
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 80);
    EXPECT_EQ(ep.Elements_Y, 120);
    // So does the plastic plate, which lays the flanges through the middle of element rows: no count from 120 lays
    // y = 100 (at n/3 elements, a third off a line at best) within a tenth of a row's middle, 121 lays both nearest
    // (40.33 and 76.63 elements); the web stays on the grid line 40.
    ep.Check_Mode = CHECK_MODE_PLASTIC;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 80);
    EXPECT_EQ(ep.Elements_Y, 121);
    ep.Check_Mode = CHECK_MODE_ELASTIC;
    ep.Plate.T = 4.0; // half the plate's thickness, 2 mm, below 2.5 mm
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 100);
    EXPECT_EQ(ep.Elements_Y, 150);
}

// The plastic plate of an I-section yields along its flanges' line loads, and with a grid line on a flange it read
// U_p 0.652 where finer meshes and those with the flanges through the middle of element rows read 0.673 (an HEA 300
// on an extended 300 x 390 x 12 plate); its web, and the walls of other sections, stay on grid lines.
TEST(MeshSize, ThePlasticPlateOfAnISectionTakesItsFlangesThroughTheMiddleOfElementRows)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Plate.T = 8.0;             // 2.5 mm elements: 80 x 120
    ep.Profile.values.z_s = 57.0; // flanges at y = 98 and 188, at 39.2 and 75.2 elements of 120
    ep.Check_Mode = CHECK_MODE_PLASTIC;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    // The first count from 120 that lays both within a tenth of an element of a row's middle: 127, at 41.49 and 79.59.
    EXPECT_EQ(ep.Elements_Y, 127);
    EXPECT_EQ(ep.Elements_X, 80); // the web at x = 100 on the grid line 40
}

// Beyond 20.8 mm the plate's shear peaks where the web ends on a flange, 0.5 to 2 mm inside the flange's mid-line:
// across the flanges the elements are 1 mm, in up to 800, with a grid line 0.3 of an element inside each flange (0.1
// on the plastic plate) to within 0.05; along them 62.5 mm² / t, on the plastic plate at most 1.5 mm.
TEST(MeshSize, AThickPlateResolvesItsShearWhereTheWebEndsOnAFlange)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Plate.T = 35.0;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(FE_Mesh_Element_Limit(ep), 800);
    // Along: 62.5/35 = 1.786 mm, 200/1.786 = 112 elements, the web at x = 100 on the grid line 56.
    EXPECT_EQ(ep.Elements_X, 112);
    // Across: 300 elements of 1 mm lay both flanges (y = 100, 190) on grid lines; the inner line lies
    // ceil(n/3) - n/3 of an element inside the first and frac(19 n/30) inside the second, both 1/3 first at n = 302
    // (100.67 and 191.27 elements).
    EXPECT_EQ(ep.Elements_Y, 302);
    EXPECT_FALSE(FE_Mesh_Coarse_for_Plate_Shear(ep));
    // Plastic: 1.5 mm along, 200/1.5 = 133 elements, 134 for the web (the line 67); flanges at y = 98 and 188 with
    // their inner lines 0.1 inside: 364 (118.91 and 228.11 elements, the lines 119 and 228).
    ep.Profile.values.z_s = 57.0;
    ep.Check_Mode = CHECK_MODE_PLASTIC;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 134);
    EXPECT_EQ(ep.Elements_Y, 364);
    EXPECT_FALSE(FE_Mesh_Coarse_for_Plate_Shear(ep));
}

// Where the mesh cannot resolve that peak, the plate's analysis says so: across a plate longer than 920 mm its 800
// elements are coarser than 1.15 mm, a mesh of the user's keeps the solver's 200, and a round tube, with no wall
// along an axis, gets no such mesh. A plate up to 20.8 mm has no such peak.
TEST(MeshSize, AThickPlateWhoseMeshCannotResolveItsShearIsKnown)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Plate.T = 30.0;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_FALSE(FE_Mesh_Coarse_for_Plate_Shear(ep));
    ep.Plate.L = 1000.0;
    ep.Plate_Outline.Points[2].Y = ep.Plate_Outline.Points[3].Y = 1000.0;
    ep.Centroid_On_Plate_Y = 500.0;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_Y, 800); // 1.25 mm
    EXPECT_TRUE(FE_Mesh_Coarse_for_Plate_Shear(ep));
    I_Joint(ep);
    ep.Plate.T = 30.0;
    ep.Mesh_Auto = 0;
    ep.Elements_X = 200, ep.Elements_Y = 200; // 1.5 mm across the flanges
    ep.Element_Size_X = 1.0, ep.Element_Size_Y = 1.5;
    EXPECT_EQ(FE_Mesh_Element_Limit(ep), 200);
    EXPECT_TRUE(FE_Mesh_Coarse_for_Plate_Shear(ep));
    ep.Elements_Y = 300, ep.Element_Size_Y = 1.0;
    EXPECT_FALSE(FE_Mesh_Coarse_for_Plate_Shear(ep));
    ep.Profile.type = PROFILE_CHS; // no wall along an axis
    ep.Profile.h = 100.0, ep.Profile.t_w = 6.0;
    EXPECT_TRUE(FE_Mesh_Coarse_for_Plate_Shear(ep));
    ep.Plate.T = 20.0;
    EXPECT_FALSE(FE_Mesh_Coarse_for_Plate_Shear(ep));
}

TEST(MeshSize, ClearWasherSpacingOfCloseBoltsGoverns)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Bolt_Count = 2;
    ep.Bolts[0].X = 70.0, ep.Bolts[1].X = 130.0, ep.Bolts[0].Y = ep.Bolts[1].Y = 50.0;
    ep.Bolts[0].Fastener.D_p = ep.Bolts[1].Fastener.D_p = 37.0;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    // c = 60 - 37 = 23 mm: elements of 23/4 = 5.75 mm; in y 52 put the flanges at 17.33 and 32.93 elements, 60 on
    // the grid lines 20 and 38.
    EXPECT_EQ(ep.Elements_X, int(200.0 / 5.75 + 0.1));
    EXPECT_EQ(ep.Elements_Y, 60);
}

TEST(MeshSize, CountsBeyondTheSolverAreStoredAndReported)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Plate.B = 1000.0;
    ep.Plate_Outline.Points[1].X = ep.Plate_Outline.Points[2].X = 1000.0;
    ep.Profile.t_w = 2.0; // 4 mm elements
    for (int i = 0; i < 4; ++i) {
        ep.Bolts[i].X *= 5.0;
    }
    ep.Centroid_On_Plate_X = 500.0;
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&text, &size);
    EXPECT_EQ(Check_FE_Mesh_Size(&ep, list, 1), 1);
    std::fclose(list);
    EXPECT_EQ(ep.Elements_X, 250);
    EXPECT_NE(std::string(text, size).find("(250 > 200)"), std::string::npos);
    EXPECT_NE(std::string(text, size).find("die Genauigkeit der Berechnung kann nicht"), std::string::npos);
    std::free(text);
}

TEST(MeshSize, NoAutomaticSizeWithoutBoltsOrWithTheSwitchOff)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Elements_X = ep.Elements_Y = 33;
    ep.Mesh_Auto = 0;
    EXPECT_EQ(Check_FE_Mesh_Size(&ep, nullptr, 0), 0);
    ep.Mesh_Auto = 1;
    ep.Bolt_Count = 0;
    EXPECT_EQ(Check_FE_Mesh_Size(&ep, nullptr, 0), 0);
    EXPECT_EQ(ep.Elements_X, 33);
}

} // namespace

// The automatic FE mesh size of the end plate, against hand counts.

#include "end_plate/analysis/mesh_size.h"

#include "end_plate/model/end_plate.h"

#include <gtest/gtest.h>

namespace {

/// A 200 x 300 mm plate under an I section (flanges 10 mm, web 6 mm) with four bolts far from everything. Its line
/// loads lie at the web's mid-line x = 100 and at the flanges' mid-lines y = 155 and 245 (the section's values are not
/// formed here, so the section hangs from its top face at the centroid's y = 150): an even count of elements in x
/// puts a grid line on the web.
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
    EXPECT_EQ(ep.Elements_X, 20); // 200/12 = 16 is raised to 20
    // 300/12 = 25 elements put the flanges at 12.92 and 20.42 elements, 26 at 13.43 and 21.23: 27 puts them at 13.95
    // and 22.05, 0.05 of an element beside grid lines.
    EXPECT_EQ(ep.Elements_Y, 27);
    EXPECT_DOUBLE_EQ(ep.Element_Size_X, 10.0);
    EXPECT_DOUBLE_EQ(ep.Element_Size_Y, 300.0 / 27.0);
}

// The grid lines fall on the profile's walls: a wall inside a row of elements reads the plate beside it low (an RHS
// 200 x 120 x 8 on a 15 mm plate: U_p 0.824 on 86 x 113 elements, 0.853 on the 88 x 115 that put its walls on grid
// lines, 0.860 on 2 mm elements, which put them exactly there).
TEST(MeshSize, GridLinesFallOnTheProfileWalls)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Plate.T = 20.0; // elements of 4 mm: 75 in y
    // 75 to 86 elements leave a flange 0.15 to 0.48 of an element beside a grid line; 87 puts them at 44.95, 71.05.
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 50);
    EXPECT_EQ(ep.Elements_Y, 87);
    // Flanges at y = 160 and 240 (a section 90 mm high) lie on the lines of the 75 elements themselves.
    ep.Centroid_On_Plate_Y = 155.0;
    ep.Profile.h = 90.0;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_Y, 75);
    // Flanges at y = 151 and 247: no count from 75 to 98 (30 % more) puts both within 0.1 of an element of a grid
    // line; 97 puts them nearest (48.82 and 79.86, 0.18 of an element off).
    ep.Centroid_On_Plate_Y = 146.0;
    ep.Profile.h = 106.0;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_Y, 97);
}

TEST(MeshSize, ThePlateGetsElementsOfAFifthOfItsThicknessButNoneBelowTwoAndAHalfMillimetres)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Centroid_On_Plate_Y = 155.0; // flanges at y = 160 and 240, on the grid lines of every count below
    ep.Profile.h = 90.0;
    ep.Plate.T = 20.0; // elements of 4 mm, below the web's 12 mm
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 50);
    EXPECT_EQ(ep.Elements_Y, 75);
    ep.Plate.T = 8.0; // a fifth would be 1.6 mm: 2.5 mm
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 80);
    EXPECT_EQ(ep.Elements_Y, 120);
    // So does the plastic plate.
    ep.Check_Mode = CHECK_MODE_PLASTIC;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 80);
    EXPECT_EQ(ep.Elements_Y, 120);
    ep.Plate.T = 4.0; // half the plate's thickness, 2 mm, below 2.5 mm
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    EXPECT_EQ(ep.Elements_X, 100);
    EXPECT_EQ(ep.Elements_Y, 150);
}

TEST(MeshSize, ClearWasherSpacingOfCloseBoltsGoverns)
{
    END_PLATE ep;
    I_Joint(ep);
    ep.Bolt_Count = 2;
    ep.Bolts[0].X = 70.0, ep.Bolts[1].X = 130.0, ep.Bolts[0].Y = ep.Bolts[1].Y = 50.0;
    ep.Bolts[0].Fastener.D_p = ep.Bolts[1].Fastener.D_p = 37.0;
    Check_FE_Mesh_Size(&ep, nullptr, 0);
    // c = 60 - 37 = 23 mm: elements of 23/4 = 5.75 mm; in y 52 and 53 leave the flanges 0.47 and 0.38 of an element
    // beside grid lines, 54 puts them at 27.9 and 44.1.
    EXPECT_EQ(ep.Elements_X, int(200.0 / 5.75 + 0.1));
    EXPECT_EQ(ep.Elements_Y, 54);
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

/*
 * Pins down what the end plate record holds after the geometry check has derived its values, after
 * a reset, after a bolt is copied, and after the trip to sheet units and back. The default joint's
 * expected figures follow from its 120 × 120 × 10 mm plate, with forces in N.
 */
#include "end_plate_fixture.h"

#include "end_plate/model/end_plate_geometry.h"
#include "end_plate/model/end_plate_units.h"

#include <cmath>

namespace {

using END_PLATE_RECORD = END_PLATE_TEST;

TEST_F(END_PLATE_RECORD, DefaultJointIsFourM10BoltsUnderACentredSquareTube)
{
    const auto joint = Default_Joint();
    EXPECT_EQ(Check_End_Plate_Geometry(joint.get(), nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(joint->Plate.T, 10.0);
    EXPECT_DOUBLE_EQ(joint->Plate.B, 120.0);
    EXPECT_DOUBLE_EQ(joint->Plate.L, 120.0);
    EXPECT_EQ(joint->Profile.type, PROFILE_RHS);
    EXPECT_NEAR(joint->Profile.h, 60.0, 1e-9);
    EXPECT_NEAR(joint->Centroid_On_Plate_X, 60.0, 1e-6);
    EXPECT_NEAR(joint->Centroid_On_Plate_Y, 60.0, 1e-6);
    // The tube is centred, so its corner lies half its height from the centroid: 60 − 60 / 2 = 30
    // mm.
    EXPECT_NEAR(joint->Corner_X, 30.0, 1e-6);
    EXPECT_NEAR(joint->Corner_Y, 30.0, 1e-6);
    // Stops the test on another count, because the loop reads four bolts by index.
    ASSERT_EQ(joint->Bolt_Count, 4);
    // X runs fastest: bolts 0 and 1 share Y = 20.
    const double expected[4][2] = {{20, 20}, {100, 20}, {20, 100}, {100, 100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(joint->Bolts[i].X, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(joint->Bolts[i].Y, expected[i][1], 1e-9) << i;
        EXPECT_NEAR(joint->Bolts[i].Fastener.D, 10.0, 1e-9);
    }
    // Bolt 1 at X = 100 leaves 120 − 100 = 20 to the edge and 100 − 20 = 80 to bolt 0.
    EXPECT_NEAR(joint->Edge_Right, 20.0, 1e-9);
    EXPECT_NEAR(joint->Spacing_X[0], 80.0, 1e-9);
    EXPECT_EQ(joint->Plate_Outline.Count, 4);
    // The automatic mesh: at least 20 elements each way, the sizes from the counts.
    EXPECT_GE(joint->Elements_X, 20);
    EXPECT_NEAR(joint->Element_Size_X * joint->Elements_X, 120.0, 1e-9);
    // M10 8.8: F_t,Rd = 0.9 · 800 · 58 / 1.25 = 33408 N (EN 1993-1-8 Table 3.4).
    EXPECT_NEAR(joint->Template_Ft_Rd_Gamma, 0.9 * 800.0 * 58.0 / 1.25, 1.0);
    // Spring E A_s / L_b, L_b = grip 2 t + two washers + half of head and nut (EN 1993-1-8 Table 6.11):
    // 20 + 2 · 2 + (6.4 + 9.5) / 2 = 31.95 mm.
    EXPECT_NEAR(joint->Template_Spring_Stiffness, 210000.0 * 58.0 / 31.95, 1.0);
    // The preloadable set: F_p,C* = 0.7 f_yb A_s = 0.7 · 640 · 58.
    EXPECT_NEAR(joint->Template_Preload, 0.7 * 640.0 * 58.0, 1e-6);
    EXPECT_NEAR(joint->Bolts[3].Preload, joint->Template_Preload, 1e-9);
    ASSERT_EQ(joint->Combinations.size(), 1u);
    EXPECT_EQ(joint->Combination_Results.size(), 1u);
    EXPECT_EQ(joint->Load_Increase_Results.size(), 1u);
}

TEST_F(END_PLATE_RECORD, ResetLeavesOneEmptyCombinationAndNoResults)
{
    auto joint = Default_Joint();
    joint->FE_Results.Result_Mesh_X = 10;
    joint->FE_Results.Result_Mesh_Y = 12;
    Alloc_Result_Arrays(joint->FE_Results, 3, 4);
    // The count follows from the mesh set before the call: 10 × 12 elements have 11 × 13 = 143
    // nodes.
    EXPECT_EQ(joint->FE_Results.Node_Result_Count, 11 * 13);
    Reset_End_Plate(joint.get());
    EXPECT_EQ(joint->Combination_Count, 1);
    ASSERT_EQ(joint->Combinations.size(), 1u);
    EXPECT_STREQ(joint->Combinations[0].Name, "");
    EXPECT_EQ(joint->Combinations[0].M_y, 0.0);
    EXPECT_EQ(joint->Combination_Results.size(), 1u);
    EXPECT_EQ(joint->FE_Results.Node_Result_Count, 0);
    EXPECT_TRUE(joint->FE_Results.Node_Values.Empty());
    EXPECT_EQ(joint->Bolt_Count, 0);
}

TEST_F(END_PLATE_RECORD, CopyOfABoltWithoutPositionKeepsTheDestinationsPlace)
{
    END_PLATE_BOLT source, destination;
    source.X = 5.0;
    source.Preload = 1000.0;
    source.Fastener.Size_Index = 7;
    destination.X = 9.0;
    // With 0 as the last argument X stays at 9 while preload and fastener are taken over; with 1 X
    // = 5 comes along.
    Copy_End_Plate_Bolt(&source, &destination, 0);
    EXPECT_EQ(destination.X, 9.0);
    EXPECT_EQ(destination.Preload, 1000.0);
    EXPECT_EQ(destination.Fastener.Size_Index, 7);
    Copy_End_Plate_Bolt(&source, &destination, 1);
    EXPECT_EQ(destination.X, 5.0);
}

} // namespace

namespace {

TEST(END_PLATE_UNITS, TheTemplateShowsKiloNewtonsOnTheSheet)
{
    END_PLATE joint;
    joint.Template_Preload = 100000.0;
    joint.Template_Spring_Stiffness = 500000.0;
    // Converts in place: the preload is divided by 1000, from N to kN, the stiffness by 100, from
    // N/mm to kN/cm. The way back must undo both on the same record.
    Convert_End_Plate_to_Sheet_Units(&joint);
    EXPECT_DOUBLE_EQ(joint.Template_Preload, 100.0);
    EXPECT_DOUBLE_EQ(joint.Template_Spring_Stiffness, 5000.0);
    Convert_End_Plate_from_Sheet_Units(&joint);
    EXPECT_DOUBLE_EQ(joint.Template_Preload, 100000.0);
    EXPECT_DOUBLE_EQ(joint.Template_Spring_Stiffness, 500000.0);
}

} // namespace

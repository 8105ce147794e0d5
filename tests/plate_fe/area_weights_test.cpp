// Cell integrals of the 7 x 7 rule against values worked out by hand from the rule's points.

#include "plate_fe/model/area_weights.h"

#include <gtest/gtest.h>

namespace {

TEST(AreaWeights, BeddingContactOfWholeAndPartialCells)
{
    CORNER_WEIGHTS w{}, p{};
    EXPECT_EQ(Integrate_Bedding_Pressure({1, 1, 1, 1}, 0.0, w, p), 1.0);
    for (int j = 0; j < 4; ++j) {
        EXPECT_DOUBLE_EQ(w[j], 0.25);
        EXPECT_DOUBLE_EQ(p[j], 0.25);
    }
    EXPECT_EQ(Integrate_Bedding_Pressure({1, 1, 1, 1}, 1.0, w, p), 0.0);
    EXPECT_EQ(w[0], 0.0);
    // v = 1 - 2 xi: the 21 points with xi < 0.5 press; the seven on xi = 0.5 do not.
    EXPECT_NEAR(Integrate_Bedding_Pressure({1, -1, -1, 1}, 0.0, w, p), 0.39551020408166, 1e-12);
    EXPECT_NEAR(w[0], 0.1595362199126, 1e-12);
    EXPECT_NEAR(w[3], 0.1595362199126, 1e-12);
    EXPECT_NEAR(w[1], 0.0382188821282, 1e-12);
}

TEST(AreaWeights, InsideOutlineAndHoles)
{
    const SHAPE_LIST none;
    SHAPE_LIST cell{1, {SHAPE_RECTANGLE}, {0.0, 0.0, 2.0, 1.0}};
    EXPECT_DOUBLE_EQ(Integrate_inside_Outline(0, 0, 2, 1, none, cell), 1.0);
    EXPECT_DOUBLE_EQ(Integrate_inside_Outline(0, 0, 2, 1, cell, none), 0.0);
    const SHAPE_LIST left_half{1, {SHAPE_RECTANGLE}, {-1.0, -1.0, 1.0, 2.0}};
    EXPECT_NEAR(Integrate_inside_Outline(0, 0, 2, 1, left_half, none), 0.60448979591834, 1e-12);
    // A circle covering the cell; a triangle over half of it, whose diagonal holds seven rule
    // points (weight sum 0.164070) that count as inside: 0.5 + 0.164070/2.
    const SHAPE_LIST circle{1, {SHAPE_CIRCLE}, {0.5, 0.5, 5.0, 0.0}};
    EXPECT_DOUBLE_EQ(Integrate_inside_Outline(0, 0, 1, 1, none, circle), 1.0);
    const SHAPE_LIST triangle{1, {SHAPE_POLYGON, 3}, {0, 0, 1, 0, 0, 1}};
    EXPECT_NEAR(Integrate_inside_Outline(0, 0, 1, 1, none, triangle), 0.582035147392, 1e-11);
}

TEST(AreaWeights, RampAndKernel)
{
    EXPECT_EQ(Step_toward_Target_Value(0, 10, 1, 4), 2.5);
    EXPECT_EQ(Step_toward_Target_Value(0, 10, 3, 4), 5.0);
    EXPECT_EQ(Step_toward_Target_Value(0, 10, 4, 4), 10.0);
    EXPECT_EQ(Step_toward_Target_Value(0, 10, 0, 4), 0.0);
    EXPECT_EQ(Calc_Gauss_Kernel_Weight(0, 0, 3, 4, 1, 1, 1, 5.0), 0.0);
    EXPECT_GT(Calc_Gauss_Kernel_Weight(0, 0, 3, 3.99, 1, 1, 1, 5.0), 0.0);
}

TEST(AreaWeights, RadialDecayIsFullInsideTheInnerRadius)
{
    CORNER_WEIGHTS q{};
    ASSERT_TRUE(Integrate_Radial_Decay_Weight(-0.5, -0.5, 1.0, 1.0, 2.0, 4.0, q));
    EXPECT_NEAR(q[0] + q[1] + q[2] + q[3], 1.0, 1e-12);
    EXPECT_FALSE(Integrate_Radial_Decay_Weight(50.0, 0.0, 1.0, 1.0, 2.0, 4.0, q));
}

TEST(AreaWeights, GridSmoothingKeepsConstantsAndSkipsFlaggedPoints)
{
    const SMOOTHING_STENCIL stencil = Make_Smoothing_Stencil(0.5, 1.0, 1.0);
    std::vector<double> a(25, 3.0), b(25, -1.0);
    std::vector<char> flags(25, 1);
    flags[12] = 0;
    a[12] = 100.0;
    Smooth_Grid_Vectors_Gauss(stencil, 5, 5, flags, a, b);
    for (int i = 0; i < 25; ++i) {
        EXPECT_NEAR(a[i], i == 12 ? 100.0 : 3.0, 1e-12);
        EXPECT_NEAR(b[i], -1.0, 1e-12);
    }
}

} // namespace

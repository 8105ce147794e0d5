// Cell integrals of the 7 x 7 rule against values worked out by hand from the rule's points.

#include "plate_fe/model/area_weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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
    // points (weight sum 0.164070) that lie on its edge and count half: exactly 0.5, and so does
    // its mirror image, whose edge is the other diagonal. Round-off once put the points of one
    // diagonal inside and those of the other outside: 0.582 against 0.418, and a joint whose 45°
    // corner ran through the grid's nodes differed from its mirror image by 1e-4 of full use.
    const SHAPE_LIST circle{1, {SHAPE_CIRCLE}, {0.5, 0.5, 5.0, 0.0}};
    EXPECT_DOUBLE_EQ(Integrate_inside_Outline(0, 0, 1, 1, none, circle), 1.0);
    const SHAPE_LIST triangle{1, {SHAPE_POLYGON, 3}, {0, 0, 1, 0, 0, 1}};
    EXPECT_NEAR(Integrate_inside_Outline(0, 0, 1, 1, none, triangle), 0.5, 1e-12);
    const SHAPE_LIST mirrored{1, {SHAPE_POLYGON, 3}, {1, 0, 0, 0, 1, 1}};
    EXPECT_NEAR(Integrate_inside_Outline(0, 0, 1, 1, none, mirrored), 0.5, 1e-12);
    // A hole's edge on the diagonal takes half the points' weight out alike.
    EXPECT_NEAR(Integrate_inside_Outline(0, 0, 1, 1, mirrored, none), 0.5, 1e-12);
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

TEST(AreaWeights, ItemSmoothingIsTheOracleOfTheTabulatedGridStencil)
{
    // An irregular pattern of values and flags on a 9 x 7 grid of 1.5 x 1 cells.
    const int nx = 9, ny = 7;
    const double dx = 1.5, dy = 1.0;
    for (const double sigma : {0.3, 0.8, 2.0}) {
        std::vector<double> centres, values, first, second;
        std::vector<int> flags;
        std::vector<char> grid_flags;
        for (int i = 0; i < nx; ++i) {
            for (int j = 0; j < ny; ++j) {
                centres.insert(centres.end(), {i * dx, j * dy});
                const double a = std::sin(1.3 * i + 0.7 * j), b = i * j - 0.5 * i;
                values.insert(values.end(), {a, b});
                first.push_back(a);
                second.push_back(b);
                flags.push_back((i * 3 + j * 5) % 7 == 0 ? 0 : 1);
                grid_flags.push_back(char(flags.back()));
            }
        }
        Smooth_Element_Vectors_Gauss(sigma, dx, dy, centres, values, flags);
        Smooth_Grid_Vectors_Gauss(Make_Smoothing_Stencil(sigma, dx, dy), nx, ny, grid_flags, first, second);
        for (int item = 0; item < nx * ny; ++item) {
            EXPECT_NEAR(first[item], values[2 * item], 1e-12) << sigma << " " << item;
            EXPECT_NEAR(second[item], values[2 * item + 1], 1e-12) << sigma << " " << item;
        }
    }
}

// A hinge of rotation θ one element h wide in a plate of thickness t: its line of nodes reads the edge strain
// θ/h · t/2, the nodes beside it nothing. Averaged over a gauge length of t the hinge reads θ/2 (the rotation over
// the gauge length, times t/2), whatever the element size, across a square grid and a grid of oblong cells.
TEST(AreaWeights, AGaugeLengthAveragesAHingeToItsRotationOverTheLength)
{
    const double t = 1.5, theta = 0.02;
    struct GRID
    {
        double Dx, Dy;
    };
    for (const GRID g : {GRID{0.3, 0.3}, GRID{0.15, 0.15}, GRID{0.1, 0.25}}) {
        const int nx = 81, ny = 61, hinge = nx / 2;
        std::vector<double> strain(std::size_t(nx * ny), 0.0);
        for (int j = 0; j < ny; ++j) {
            strain[std::size_t(hinge * ny + j)] = theta / g.Dx * t / 2;
        }
        std::vector<char> flags(strain.size(), 1);
        flags[0] = 0; // a point outside the plate, far from the hinge
        strain[0] = 1.0;
        Average_Grid_Values_over_Length(t, g.Dx, g.Dy, nx, ny, flags, strain);
        EXPECT_NEAR(strain[std::size_t(hinge * ny + ny / 2)], theta / 2, 0.001 * theta / 2) << g.Dx << " x " << g.Dy;
        // At the plate's edge, across the hinge, the mean is taken over the plate alone.
        EXPECT_NEAR(strain[std::size_t(hinge * ny)], theta / 2, 0.001 * theta / 2) << g.Dx << " x " << g.Dy;
        EXPECT_EQ(strain[0], 1.0);
        EXPECT_EQ(strain[std::size_t(ny)], 0.0); // its neighbour: the point outside gives nothing
        EXPECT_EQ(strain[std::size_t((hinge + 30) * ny + ny / 2)], 0.0); // beyond the weights, 4σ = 2.4 cm
    }
}

TEST(AreaWeights, BoltPressureRampAndCappedRatio)
{
    EXPECT_EQ(Exponential_Ramp(1.0, 3.0, 0.5), 1.0);
    EXPECT_EQ(Exponential_Ramp(1.0, 3.0, 1.0), 1.0);
    EXPECT_EQ(Exponential_Ramp(1.0, 3.0, 3.5), 0.0);
    EXPECT_NEAR(Exponential_Ramp(1.0, 3.0, 3.0), 0.0, 1e-15);
    const double e = std::exp(-4.0);
    EXPECT_NEAR(Exponential_Ramp(1.0, 3.0, 2.0), (std::exp(-2.0) - e) / (1.0 - e), 1e-15);
    EXPECT_EQ(Capped_Ratio(1.0, 3.0, 5.0), 0.25);
    EXPECT_EQ(Capped_Ratio(9.0, 3.0, 5.0), 1.0);
}

} // namespace

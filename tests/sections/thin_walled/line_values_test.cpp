/*
 * Checks the per-line formulas against independent results: the quintic along a line, the area
 * integrals from the start node up to a station s, and the torsion constant of a free line.
 * Straight lines are compared with closed formulas, and a tapered arc with a numerical sum. The
 * lines come from the global section, which is reset before each model is built.
 */
#include "sections/thin_walled/line_values.h"

#include "sections/thin_walled/line_torsion.h"
#include "sections/thin_walled/thin_walled_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(LineValues, QuinticPassesThroughEndsAndInnerDeviations)
{
    const double d[4] = {0.5, -1, 2, 0.25};
    const double points[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int i = 0; i < 4; ++i) {
        // The deviations are measured from the straight line between the end values: at -0.6 that
        // is (1.6 x 3 + 0.4 x 7) / 2 = 3.8, so the curve passes through 3.8 + 0.5 = 4.3.
        const double straight = ((1 - points[i]) * 3 + (1 + points[i]) * 7) / 2;
        EXPECT_NEAR(Eval_Line_Quintic(d, 3, 7, points[i]), straight + d[i], 1e-12) << i;
    }
    EXPECT_NEAR(Eval_Line_Quintic(d, 3, 7, -1), 3, 1e-12);
    EXPECT_NEAR(Eval_Line_Quintic(d, 3, 7, 1), 7, 1e-12);
    const double none[4] = {};
    EXPECT_NEAR(Eval_Line_Quintic(none, 3, 7, 0.3), 5.6, 1e-12);
}

TEST(LineValues, PartIntegralsOfStraightAndArcLines)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 1, 2);
    Add_VIRE_Node(2, 7, 10);
    const VIRE_LINE* L = Add_VIRE_Line_of_Thickness(1, 1, 2, 0.5);
    double A, Sy, Sz, Iyy, Izz, Iyz;
    // A part that ends at the start node is empty and must give zeros.
    Calc_Line_Part_Integrals(L, -1, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(Iyy, 0);
    Calc_Line_Part_Integrals(L, 1, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz);
    const double length = 10, c = 0.6, s = 0.8, Al = length * 0.5;
    EXPECT_NEAR(A, Al, 1e-12);
    // Sy is the integral of y and Iyy that of y^2, not moments about the y axis. With the centroid
    // at (4, 6): Sy = 5 x 4 = 20 and Iyy = 5 x (16 + 3) = 95.
    EXPECT_NEAR(Sy, Al * 4, 1e-12);
    EXPECT_NEAR(Iyy, Al * (16 + length * length * c * c / 12), 1e-9);
    EXPECT_NEAR(Izz, Al * (36 + length * length * s * s / 12), 1e-9);
    EXPECT_NEAR(Iyz, Al * (24 + length * length * c * s / 12), 1e-9);

    // A half circle of radius 5 about the origin with thickness 1 to 3, against the midpoint rule.
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 5, 0);
    Add_VIRE_Node(2, -5, 0);
    const VIRE_LINE_PROPS props = {1, 3, 5, 0, 0, 0, 0, 0, 0};
    const VIRE_LINE* arc = Add_VIRE_Line(1, Line_Plate, 1, 2, &props);
    constexpr int Steps = 20000;
    double ref[6] = {};
    // Stopping at 0.4, away from the middle and the end, keeps symmetry from hiding an error in
    // the partial integral.
    const double upto = 0.4;
    for (int i = 0; i < Steps; ++i) {
        const double si = -1 + (upto + 1) * (i + 0.5) / Steps;
        double y = 0, z = 0;
        Calc_Line_Point(&arc->geometry, si, &y, &z);
        // s spans 2 over the whole length, so a step ds covers length / 2 x ds, with ds = 1.4 /
        // Steps.
        const double dA = Line_Thickness_at(*arc, si) * arc->geometry.length / 2 * (upto + 1) / Steps;
        const double v[6] = {1, y, z, y * y, z * z, y * z};
        for (int k = 0; k < 6; ++k) {
            ref[k] += v[k] * dA;
        }
    }
    Calc_Line_Part_Integrals(arc, upto, &A, &Sy, &Sz, &Iyy, &Izz, &Iyz);
    const double got[6] = {A, Sy, Sz, Iyy, Izz, Iyz};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(got[k], ref[k], 1e-6 * (1 + std::fabs(ref[k]))) << k;
    }
}

TEST(LineValues, TorsionConstantOfFreeLines)
{
    Reset_VIRE_Section();
    Add_VIRE_Node(1, 0, 0);
    Add_VIRE_Node(2, 10, 0);
    const VIRE_LINE* L = Add_VIRE_Line_of_Thickness(1, 1, 2, 1);
    double I_T = -1;
    Calc_VIRE_Line_Torsion_Constant(L, &I_T);
    // l t^3 / 3 with l = 10 and t = 1.
    EXPECT_NEAR(I_T, 10.0 / 3, 1e-12);
    const VIRE_LINE_PROPS taper = {1, 2, 0, 0, 0, 0, 0, 0, 0};
    const VIRE_LINE* T = Add_VIRE_Line(2, Line_Plate, 1, 2, &taper);
    Calc_VIRE_Line_Torsion_Constant(T, &I_T);
    // The cube is integrated along the taper: the mean of t^3 from 1 to 2 is (1 + 2)(1 + 4) / 4 =
    // 3.75, so 10 x 3.75 / 3 = 12.5. The mean thickness of 1.5 would give 11.25.
    EXPECT_NEAR(I_T, 12.5, 1e-12);
    Calc_VIRE_Line_Torsion_Constant(nullptr, &I_T);
    // I_T still held 12.5, so the 0 shows that a null line writes the output.
    EXPECT_EQ(I_T, 0);
}

} // namespace

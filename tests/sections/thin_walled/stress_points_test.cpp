#include "sections/thin_walled/stress_points.h"

#include "sections/thin_walled/result_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

/// A section rotated by its principal angle: A 10, centroid (1, 2), alpha 30 degrees, I_u 200, I_v 50.
void Set_Values()
{
    VIRE_Outline_Blocks = VIRE_OUTLINE_BLOCKS{};
    VIRE_PART_VALUES& v = VIRE_Outline_Blocks.section;
    v.A = 10;
    v.y_s = 1;
    v.z_s = 2;
    v.alpha = std::numbers::pi / 6;
    v.I_u = 200;
    v.I_v = 50;
    VIRE_Outline_Blocks.reference.y_M = 3;
    VIRE_Outline_Blocks.reference.z_M = -1;
}

TEST(StressPoints, NormalStressesInPrincipalAxes)
{
    Set_Values();
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const double y = 4, z = -3;
    const double u = (y - 1) * c + (z - 2) * s;
    const double v = -(y - 1) * s + (z - 2) * c;
    double out[3];
    ASSERT_EQ(Calc_Unit_Normal_Stresses_at_Point(y, z, Point_from_Centroid, 0, 0, Angle_from_Principal_Axes, 0, out),
              1);
    EXPECT_NEAR(out[0], 0.1, 1e-14);
    EXPECT_NEAR(out[1], v / 200, 1e-14);
    EXPECT_NEAR(out[2], -u / 50, 1e-14);
    // A tensile N at the shear centre acts as N at the centroid with M_y = N v_F and M_z = -N u_F: tension
    // grows on the side of the force point.
    const double u_F = (3 - 1) * c + (-1 - 2) * s;
    const double v_F = -(3 - 1) * s + (-1 - 2) * c;
    ASSERT_EQ(
        Calc_Unit_Normal_Stresses_at_Point(y, z, Point_from_Shear_Centre, 0, 0, Angle_from_Principal_Axes, 0, out), 1);
    EXPECT_NEAR(out[0], 0.1 + v_F * (v / 200) - u_F * (-u / 50), 1e-14);
    double at_force_point[3];
    Calc_Unit_Normal_Stresses_at_Point(3, -1, Point_from_Shear_Centre, 0, 0, Angle_from_Principal_Axes, 0,
                                       at_force_point);
    EXPECT_GT(at_force_point[0], 0.1);
    // Axes given absolutely at the principal angle are the principal axes.
    double same[3];
    Calc_Unit_Normal_Stresses_at_Point(y, z, Point_from_Centroid, 0, 0, 0, std::numbers::pi / 6, same);
    EXPECT_NEAR(same[1], v / 200, 1e-14);
    EXPECT_NEAR(same[2], -u / 50, 1e-14);
    VIRE_Outline_Blocks = VIRE_OUTLINE_BLOCKS{};
}

TEST(StressPoints, FlagsSelectTheStresses)
{
    VIRE_STRESS_POINT p{};
    p.sigma_N = 1;
    p.sigma_My = 2;
    p.tau_Vz = 3;
    p.sigma_B = 4;
    p.tau_Tw = 5;
    const VIRE_FORCES f = {1, 1, 0, 0, 1, 0, 1, 1};
    double out[3];
    ASSERT_EQ(Calc_Stress_Point_Stresses(&p, &f, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 7);
    EXPECT_DOUBLE_EQ(out[1], 8);
    EXPECT_DOUBLE_EQ(out[2], std::sqrt(49 + 3 * 64.0));
    p.flags = Stress_Point_No_Normal; // the warping normal stress still counts
    Calc_Stress_Point_Stresses(&p, &f, out);
    EXPECT_DOUBLE_EQ(out[0], 4);
    p.flags = Stress_Point_No_Normal | Stress_Point_No_Shear | Stress_Point_No_Warping;
    Calc_Stress_Point_Stresses(&p, &f, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(Calc_Stress_Point_Stresses(nullptr, &f, out), 0);
}

TEST(StressPoints, AbsolutePointsAndAngles)
{
    Set_Values();
    double y = 0, z = 0, a = 0;
    EXPECT_EQ(Get_VIRE_Absolute_Point(Point_from_Shear_Centre, 1, 1, &y, &z), 1);
    EXPECT_DOUBLE_EQ(y, 4);
    EXPECT_DOUBLE_EQ(z, 0);
    EXPECT_EQ(Get_VIRE_Absolute_Point(7, 1, 1, &y, &z), 0);
    EXPECT_DOUBLE_EQ(y, 4);
    EXPECT_EQ(Get_VIRE_Absolute_Angle(Angle_from_Principal_Axes, 0.1, &a), 1);
    EXPECT_DOUBLE_EQ(a, 0.1 + std::numbers::pi / 6);
    EXPECT_EQ(Get_VIRE_Absolute_Angle(2, 0.1, &a), 0);
    VIRE_Outline_Blocks = VIRE_OUTLINE_BLOCKS{};
}

} // namespace

#include "outline_fixtures.h"
#include "sections/thin_walled/analysis_driver.h"

namespace {

TEST(StressPoints, PointOnAnAnalysedIpe)
{
    VIRE_Extended_Mode = 1;
    outline_test::Build_IPE_300();
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    VIRE_STRESS_POINT p{};
    // The top right flange tip, outer face: sigma = M_y z / I_y with z = 15 cm.
    ASSERT_EQ(Calc_VIRE_Stress_Point(2, 7.5, 15.0, 0, Point_from_Centroid, 0, 0, Angle_from_Principal_Axes, 0,
                                     Point_from_Shear_Centre, 0, 0, &p),
              1);
    EXPECT_NEAR(p.sigma_My, 15.0 / Cur_VIRE_Section.values.I_u, 1e-12);
    EXPECT_NEAR(p.sigma_N, 1.0 / Cur_VIRE_Section.values.A, 1e-12);
    EXPECT_NEAR(p.s, 1.0, 1e-12);
    EXPECT_NEAR(p.q, 1.0, 1e-12); // on the face q = +1, above the flange's centre line
    EXPECT_NEAR(p.t, 1.07, 1e-12);
    // Beyond the face the point is taken on the face.
    Calc_VIRE_Stress_Point(2, 3.0, 16.0, Stress_Point_No_Warping, 0, 0, 0, 0, 0, 0, 0, 0, &p);
    EXPECT_EQ(p.q, 1.0);
    // No stresses wanted: fine also for a line that does not exist.
    EXPECT_EQ(Calc_VIRE_Stress_Point(99, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, &p), 1);
    EXPECT_EQ(Calc_VIRE_Stress_Point(99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &p), 0);
    VIRE_Extended_Mode = 0;
    Reset_VIRE_Section();
}

} // namespace

#include "sections/thin_walled/outline_integrals.h"
#include "sections/thin_walled/section_values_from_integrals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

VIRE_OUTLINE_INTEGRALS Polygon_Integrals(const double* y, const double* z, int n)
{
    VIRE_OUTLINE_INTEGRALS r{};
    int first = 0;
    for (int i = 0; i < n; ++i) {
        Add_Edge_Integrals(&r, &first, y[i], z[i], y[(i + 1) % n], z[(i + 1) % n]);
    }
    return r;
}

TEST(OutlineIntegrals, RectangleGivesExactMomentsAndBox)
{
    const double y[4] = {1, 3, 3, 1};
    const double z[4] = {1, 1, 2, 2};
    const VIRE_OUTLINE_INTEGRALS r = Polygon_Integrals(y, z, 4);
    const double expected[10] = {2, 4, 3, 26.0 / 3, 6, 14.0 / 3, 20, 13, 28.0 / 3, 7.5};
    const double got[10] = {r.A, r.Iy1, r.Iz1, r.Iyy, r.Iyz, r.Izz, r.Iyyy, r.Iyyz, r.Iyzz, r.Izzz};
    for (int k = 0; k < 10; ++k) {
        EXPECT_NEAR(got[k], expected[k], 1e-12) << k;
    }
    EXPECT_EQ(r.y_min, 1);
    EXPECT_EQ(r.y_max, 3);
    EXPECT_EQ(r.z_min, 1);
    EXPECT_EQ(r.z_max, 2);
    // Clockwise traversal negates every integral.
    const double yc[4] = {1, 1, 3, 3};
    const double zc[4] = {1, 2, 2, 1};
    const VIRE_OUTLINE_INTEGRALS c = Polygon_Integrals(yc, zc, 4);
    EXPECT_NEAR(c.A, -2, 1e-12);
    EXPECT_NEAR(c.Izzz, -7.5, 1e-12);
}

TEST(SectionValuesFromIntegrals, RotatedRectangleFindsPrincipalAxes)
{
    // A 6 x 2 rectangle centred at (1, 2) with its long side at 60 degrees to y.
    const double a = std::numbers::pi / 3;
    const double c = std::cos(a), s = std::sin(a);
    const double lu[4] = {-3, 3, 3, -3}, lv[4] = {-1, -1, 1, 1};
    double y[4], z[4];
    for (int i = 0; i < 4; ++i) {
        y[i] = 1 + lu[i] * c - lv[i] * s;
        z[i] = 2 + lu[i] * s + lv[i] * c;
    }
    const VIRE_INTEGRAL_BLOCK block = {Polygon_Integrals(y, z, 4), 0, 0};
    VIRE_PART_VALUES v{};
    Calc_VIRE_Section_Values(nullptr, block, &v);
    EXPECT_NEAR(v.A, 12, 1e-12);
    EXPECT_NEAR(v.y_s, 1, 1e-12);
    EXPECT_NEAR(v.z_s, 2, 1e-12);
    // The minor axis along the long side lies at 60 degrees, more than 45 degrees off y: u is the major axis at
    // -30 degrees, about which the long side 6 bends.
    EXPECT_NEAR(v.alpha, -std::numbers::pi / 6, 1e-12);
    EXPECT_NEAR(v.I_u, 2 * 216.0 / 12, 1e-9);
    EXPECT_NEAR(v.I_v, 6 * 8.0 / 12, 1e-9);
    EXPECT_NEAR(v.r_u, 0, 1e-9);
    EXPECT_NEAR(v.r_v, 0, 1e-9);
    EXPECT_EQ(v.u_min, 0); // no tree item: no outline extents
}

TEST(SectionValuesFromIntegrals, ZeroAreaKeepsRawMoments)
{
    VIRE_INTEGRAL_BLOCK block{};
    block.outline.Izz = 5;
    block.outline.Iyy = 7;
    VIRE_PART_VALUES v{};
    Calc_VIRE_Section_Values(nullptr, block, &v);
    EXPECT_EQ(v.y_s, 0);
    EXPECT_EQ(v.I_y, 5);
    EXPECT_EQ(v.I_z, 7);
}

} // namespace

/*
 * Checks the geometric side of strain planes: ultimate planes chosen by a limit parameter, strain
 * utilisation, strain extremes, the hull of admissible strains and the section integrals. Most
 * tests share a reinforced concrete beam or a steel rectangle whose expected values follow from
 * short hand calculations. A plane gives the strain eps0 + kappa * (y cos(alpha) + z sin(alpha)),
 * with angles in radians, and the expected numbers rest on this relation. Sections are freed by
 * the test that built them, and the one global flag that is changed is put back.
 */
#include "section_fixtures.h"
#include "sections/strain_plane/builtin_lines.h"
#include "sections/strain_plane/reinforced_section.h"
#include "sections/strain_plane/section_frame.h"
#include "sections/strain_plane/section_integrals.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_hull.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/strain_plane/strain_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace strain_plane_test;

namespace {

constexpr double Pi = std::numbers::pi;

/// Concrete 0.3 x 0.5 m (C30/37) with two bars of 10 cm² at z = -0.2 (BSt 500 SA, limit 25 mm/m).
XMASQUE_SECTION* Beam()
{
    const double y[] = {-0.15, 0.15, 0.15, -0.15};
    const double z[] = {-0.25, -0.25, 0.25, 0.25};
    const double by[] = {-0.1, 0.1}, bz[] = {-0.2, -0.2}, ba[] = {0.001, 0.001};
    return Build_Reinforced_Section(1, 4, y, z, 2, by, bz, ba, Find_Predefined_Stress_Strain_Line("C30/37"),
                                    Find_Predefined_Stress_Strain_Line("BSt 500 SA"));
}

// Needs no section, so null is passed: the strain follows from the plane alone.
double Strain(const STRAIN_PLANE& p, double y, double z)
{
    double e = 0.0;
    Calc_Strain_at_Point(nullptr, &p, y, z, &e);
    return e;
}

TEST(UltimatePlanes, StrainDomainsOfAReinforcedBeam)
{
    XMASQUE_SECTION* s = Beam();
    // Curvature towards -z puts the bars in tension and compresses the top edge.
    const double alpha = -Pi / 2;
    STRAIN_PLANE p;
    LIMIT_PARAMETER t{alpha, 0.0};
    // Parameter 0 is uniform compression at -2 mm/m, the limit for a fully compressed concrete
    // section, and not the -3.5 allowed at an edge in bending.
    ASSERT_EQ(Get_Ultimate_Strain_Plane(s, &t, &p), 1);
    EXPECT_NEAR(p.eps0, -2.0, 1e-12);
    EXPECT_NEAR(p.kappa, 0.0, 1e-12);
    // At 16 both materials reach their limits together. The curvature is (25 + 3.5) / 0.45 = 63.33
    // and eps0 = -3.5 + 63.33 * 0.25 = 12.33, which gives 12.33 + 63.33 * 0.2 = 25 at the bars.
    t.parameter = 16.0;
    Get_Ultimate_Strain_Plane(s, &t, &p);
    EXPECT_NEAR(Strain(p, 0.0, 0.25), -3.5, 1e-9);
    EXPECT_NEAR(Strain(p, 0.0, -0.2), 25.0, 1e-9);
    // 33 is the other end of the range: uniform tension at the steel limit, again without
    // curvature.
    t.parameter = 33.0;
    Get_Ultimate_Strain_Plane(s, &t, &p);
    EXPECT_NEAR(p.eps0, 25.0, 1e-12);
    EXPECT_NEAR(p.kappa, 0.0, 1e-12);
    Free_XMASQUE_Section(s);
}

TEST(StrainUtilisation, FullyCompressedConcrete)
{
    XMASQUE_SECTION* s = Beam();
    double u[3];
    const STRAIN_PLANE two{0.0, -2.0, 0.0, 0.0};
    Calc_Strain_Utilisation(s, &two, u);
    EXPECT_NEAR(u[1], 1.0, 1e-12);
    const STRAIN_PLANE less{0.0, -1.75, 0.0, 0.0};
    Calc_Strain_Utilisation(s, &less, u);
    // Utilisation is not proportional to a uniform strain: 1.75 / 2 would give 0.875, but the
    // expected value is 2/3.
    EXPECT_NEAR(u[1], 2.0 / 3.0, 1e-12);
    // Bending: the larger of 3.5 mm/m at the edge and 25 mm/m in the bars governs.
    const STRAIN_PLANE bending{-Pi / 2, 0.0, 20.0, 0.0};
    Calc_Strain_Utilisation(s, &bending, u);
    // The top edge is at -5 mm/m and the bars are at +4, so the ratios are 1.43 and 0.16 and the
    // concrete governs.
    EXPECT_NEAR(u[1], std::max(20.0 * 0.25 / 3.5, 20.0 * 0.2 / 25.0), 1e-12);
    Free_XMASQUE_Section(s);
}

TEST(StrainRange, ClassesFibresAndExtents)
{
    XMASQUE_SECTION* s = Beam();
    STRAIN_RANGE r;
    const STRAIN_PLANE p{Pi / 2, 1.0, 10.0, 0.0};
    Calc_Section_Strain_Range(s, &p, &r);
    // Class 1 is the concrete, whose edges lie at z = ±0.25, and class 2 the bars at z = -0.2.
    EXPECT_NEAR(r.class1_min, 1.0 - 2.5, 1e-12);
    EXPECT_NEAR(r.class1_max, 1.0 + 2.5, 1e-12);
    EXPECT_NEAR(r.class2_max, 1.0 - 2.0, 1e-12);
    // This coordinate is measured along the curvature direction, here z; the section's own y
    // reaches only -0.15.
    EXPECT_NEAR(r.y_class1_min, -0.25, 1e-12);

    // Strain -3.5 at the top and 10 at the bars.
    const FIBRE_STRAINS target{-Pi / 2, -3.5, 10.0};
    STRAIN_PLANE f;
    // The plane follows from two strains 0.45 m apart: kappa = 13.5 / 0.45 = 30 and eps0 = -3.5 +
    // 30 * 0.25 = 4, so the bars get 4 + 30 * 0.2 = 10.
    ASSERT_EQ(Make_Strain_Plane_through_Fibres(s, &target, 0, &f), 1);
    EXPECT_NEAR(Strain(f, 0.0, 0.25), -3.5, 1e-9);
    EXPECT_NEAR(Strain(f, 0.0, -0.2), 10.0, 1e-9);

    XMASQUE_NODE* c = Get_XMASQUE_Node(s, 0);
    // A hole has no extent of its own, hence the 0 returned below. The group is not added to the
    // section, so the test frees it itself.
    XMASQUE_GROUP* hole = New_XMASQUE_Circle_Group(9, Get_XMASQUE_Stress_Strain_Line(s, 0), c, -0.1);
    double lo = 0.0, hi = 0.0;
    EXPECT_EQ(Get_Group_Extent(hole, &lo, &hi), 0);
    Free_XMASQUE_Group(hole);
    Free_XMASQUE_Section(s);

    // Both fibres at one coordinate: no plane.
    const double by[] = {0.0}, bz[] = {0.0}, ba[] = {0.001};
    XMASQUE_SECTION* bar = Build_Reinforced_Section(2, 0, nullptr, nullptr, 1, by, bz, ba, nullptr,
                                                    Find_Predefined_Stress_Strain_Line("BSt 500 S"));
    // The strains differ by 13.5 mm/m over a distance of zero, so no finite curvature fits them.
    EXPECT_EQ(Make_Strain_Plane_through_Fibres(bar, &target, 0, &f), 0);
    Free_XMASQUE_Section(bar);
}

TEST(StrainHull, SteelAndConcreteHulls)
{
    XMASQUE_SECTION* steel = Make_Polygon_Section(Rectangle(0.2, 0.1), Steel_Law(235.0, 20.0));
    Set_XMASQUE_Hull_Mode(steel, 1);
    STRAIN_PLANE p;
    // Each tuple holds the parameter and the strains expected at the left and right edge. The last
    // one, -4, lies below the range and must give the same plane as 0.
    for (const auto& [t, eps_left, eps_right] : {std::tuple{0.0, -20.0, -20.0}, std::tuple{16.0, -20.0, 20.0},
                                                 std::tuple{33.0, 20.0, 20.0}, std::tuple{-4.0, -20.0, -20.0}}) {
        const LIMIT_PARAMETER lp{0.0, t};
        ASSERT_EQ(Get_Ultimate_Strain_Plane(steel, &lp, &p), 1);
        EXPECT_NEAR(Strain(p, -0.1, 0.0), eps_left, 1e-9) << "t = " << t;
        EXPECT_NEAR(Strain(p, 0.1, 0.0), eps_right, 1e-9) << "t = " << t;
    }
    // Slope of the line from -20 to +20 mm/m over the width: 40 / 0.2 = 200.
    EXPECT_NEAR(steel->hull->diagonal_slope, 200.0, 1e-9);
    Free_XMASQUE_Section(steel);

    // Concrete from x = 0 to 1 with a bar (limit 10 mm/m) at x = 0.9: the pivot at 3/7 of the depth.
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    MATERIAL_LAW concrete;
    concrete.betaD = 20000.0;
    concrete.epsD = -2.0;
    concrete.epsu = -3.5;
    concrete.exponent = 2.0;
    auto* c = New_XMASQUE_Stress_Strain_Line(1, Law_Compression_Only, nullptr, &concrete);
    Add_XMASQUE_Stress_Strain_Line(s, c);
    Add_Polygon(s, c, {{0.0, 0.0}, {1.0, 0.0}, {1.0, 0.3}, {0.0, 0.3}});
    MATERIAL_LAW bar = Steel_Law(500.0, 10.0);
    auto* b = New_XMASQUE_Stress_Strain_Line(2, Law_Two_Sided, nullptr, &bar);
    Add_XMASQUE_Stress_Strain_Line(s, b);
    XMASQUE_GROUP* bars = New_XMASQUE_Point_Group(2, b);
    Add_XMASQUE_Group(s, bars);
    XMASQUE_NODE* n = New_XMASQUE_Node(9, 0.9, 0.1);
    Add_XMASQUE_Node(s, n);
    Add_Point_to_XMASQUE_Group(bars, n, 0.001);
    // The section was put together by hand, so it is updated before the hull is built from it.
    Update_Strain_Plane_Section(s, 0);
    ASSERT_EQ(Convex_Hull(s), 1);
    const HULL_BUFFER& h = *s->hull;
    ASSERT_EQ(h.compression.size(), 3u);
    // The line from -3.5 at the edge to 0 at the full depth passes -2 at 1 - 2 / 3.5 = 3/7.
    EXPECT_NEAR(h.compression[1].x, 3.0 / 7.0, 1e-12);
    EXPECT_EQ(h.compression[1].y, -2.0);
    // From -3.5 at x = 0 to the bar limit 10 at x = 0.9: 13.5 / 0.9 = 15.
    EXPECT_NEAR(h.diagonal_slope, 15.0, 1e-12);
    Set_XMASQUE_Hull_Mode(s, 1);
    const LIMIT_PARAMETER zero{0.0, 0.0};
    Get_Ultimate_Strain_Plane(s, &zero, &p);
    EXPECT_NEAR(p.eps0, -2.0, 1e-12);
    EXPECT_NEAR(p.kappa, 0.0, 1e-12);
    Free_XMASQUE_Section(s);
}

TEST(SectionIntegrals, RectangleValuesAndSelection)
{
    XMASQUE_SECTION* s = Make_Polygon_Section(Rectangle(0.2, 0.4, 0.1, 0.2), Steel_Law(235.0));
    SECTION_INTEGRALS v;
    ASSERT_EQ(Calc_Section_Integrals(s, Select_All_Groups, Level_Second_Moments, &v), 1);
    EXPECT_NEAR(v.area, 0.08, 1e-15);
    EXPECT_NEAR(v.y_c, 0.1, 1e-15);
    EXPECT_NEAR(v.z_c, 0.2, 1e-15);
    // I_zz is the integral of z² about the origin, so it includes the shift term area * z_c²; I_1
    // and I_2 refer to the centroid.
    EXPECT_NEAR(v.I_zz, 0.08 * 0.04 + 0.2 * 0.064 / 12.0, 1e-15);
    EXPECT_NEAR(v.I_1, 0.2 * 0.064 / 12.0, 1e-15);
    EXPECT_NEAR(v.I_2, 0.4 * 0.008 / 12.0, 1e-15);
    EXPECT_EQ(v.angle, 0.0);
    Calc_Section_Integrals(s, Select_All_Groups, Level_Area, &v);
    // v still held the second moments of the previous call, so the zeros show that a lower level
    // clears what it does not compute.
    EXPECT_EQ(v.I_zz, 0.0);
    EXPECT_EQ(v.I_1, 0.0);

    // Steel with the class switch set belongs to mask 2, not to mask 4.
    GROUP_VALUES switched{1, 1.0};
    Set_XMASQUE_Group_Values(nullptr, Get_XMASQUE_Group(s, 0), &switched);
    Calc_Section_Integrals(s, Select_Plain_Two_Sided, Level_Area, &v);
    EXPECT_EQ(v.area, 0.0);
    Calc_Section_Integrals(s, Select_Switched_Two_Sided, Level_Area, &v);
    EXPECT_NEAR(v.area, 0.08, 1e-15);
    STRAIN_PLANE mean;
    // No group matches this selection, so there is no area to average over, and the result must be
    // a zero plane.
    Calc_Mean_Pre_Strain_Plane(s, Select_Compression_Only, &mean);
    EXPECT_EQ(mean.eps0, 0.0);
    EXPECT_EQ(mean.kappa, 0.0);
    Free_XMASQUE_Section(s);

    // The same rectangle turned by 30° about its centroid.
    std::vector<std::pair<double, double>> turned;
    for (const auto& [y, z] : Rectangle(0.2, 0.4)) {
        turned.emplace_back(0.1 + y * std::cos(Pi / 6) - z * std::sin(Pi / 6),
                            0.2 + y * std::sin(Pi / 6) + z * std::cos(Pi / 6));
    }
    s = Make_Polygon_Section(turned, Steel_Law(235.0));
    Calc_Section_Integrals(s, Select_All_Groups, Level_Second_Moments, &v);
    // The sign of the angle is left open; only its size is checked, and I_1 must not change with
    // the rotation.
    EXPECT_NEAR(std::abs(v.angle), Pi / 6, 1e-12);
    EXPECT_NEAR(v.I_1, 0.2 * 0.064 / 12.0, 1e-15);
    Free_XMASQUE_Section(s);
}

TEST(SectionIntegrals, WarpingConstantOfAnOwnStrainState)
{
    // g = z over a 0.1 x 0.2 rectangle: ∫g² dA = b h³/12.
    XMASQUE_SECTION* s = Make_Polygon_Section(Rectangle(0.1, 0.2), Steel_Law(235.0));
    // The flags are global, so they are saved here and restored below to keep later tests
    // unaffected.
    const int saved = Strain_Plane_Flags;
    Strain_Plane_Flags = Strain_Plane_Group_Strains;
    const GROUP_STRAIN_PLANE g{0.0, 0.0, 1.0, Group_Strain_In_Force, 0};
    Set_XMASQUE_Group_Strain(Get_XMASQUE_Group(s, 0), &g);
    SECTION_INTEGRALS v;
    Calc_Section_Integrals(s, Select_All_Groups, Level_All, &v);
    EXPECT_NEAR(v.I_gg, 0.1 * 0.008 / 12.0, 1e-15);
    Strain_Plane_Flags = saved;
    Free_XMASQUE_Section(s);
}

} // namespace

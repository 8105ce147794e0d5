/*
 * Checks the forces and the tangent obtained by integrating stresses over a cross-section against
 * closed-form results and difference quotients. Each test builds a section from polygon, point or
 * circle groups, applies strain planes given by direction angle, strain at the origin and
 * curvature, and frees the section at the end. Lengths are in m, strains in mm/m and stresses in
 * kN/m², so forces come out in kN and moments in kNm.
 */
#include "sections/strain_plane/section_response.h"

#include "section_fixtures.h"
#include "sections/strain_plane/strain_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace strain_plane_test;

namespace {

constexpr double Pi = std::numbers::pi;

// Takes the plane by value so that callers can pass a braced list. The return code is checked with
// EXPECT_EQ because ASSERT_EQ compiles only in functions that return void.
FORCE_VECTOR Forces(XMASQUE_SECTION* s, STRAIN_PLANE p)
{
    FORCE_VECTOR f;
    EXPECT_EQ(Integrate_Strain_Plane_Forces(s, &p, 1.0, &f), 1);
    return f;
}

TEST(SectionResponse, ElasticRectangleGivesNOverAPlusBending)
{
    XMASQUE_SECTION* s = Make_Polygon_Section(Rectangle(0.1, 0.2), Steel_Law(235.0));
    // Curvature along z: eps = 0.5 + 5 z stays elastic (yield strain 1.119 mm/m).
    const FORCE_VECTOR f = Forces(s, {Pi / 2, 0.5, 5.0, 0.0});
    // E_Steel is stress per mm/m: 235000 / 1.119 gives about 210000, so N = 210000 * 0.5 * 0.02 =
    // 2100 kN.
    EXPECT_NEAR(f.N, E_Steel * 0.5 * 0.02, 1e-9);                // E eps A, kN
    EXPECT_NEAR(f.My, E_Steel * 5.0 * 0.1 * 0.008 / 12.0, 1e-9); // E kappa I_y, kNm
    EXPECT_NEAR(f.Mz, 0.0, 1e-9);
    // Curvature along y bends about z: Mz = -E kappa I_z.
    const FORCE_VECTOR g = Forces(s, {0.0, 0.0, 5.0, 0.0});
    // The minus sign follows from the moment convention: tension at positive y gives a negative
    // Mz, here -17.5 kNm.
    EXPECT_NEAR(g.Mz, -E_Steel * 5.0 * 0.2 * 0.001 / 12.0, 1e-9);
    EXPECT_NEAR(g.My, 0.0, 1e-9);
    Free_XMASQUE_Section(s);
}

TEST(SectionResponse, ElasticISectionBending)
{
    const double h = 0.3, b = 0.15, tw = 0.0071, tf = 0.0107;
    XMASQUE_SECTION* s = Make_Polygon_Section(I_Section(h, b, tw, tf), Steel_Law(355.0));
    // Second moment of the enclosing b x h box minus the two pockets beside the web, which
    // together are b - tw wide and h - 2 tf high.
    const double I_y = b * h * h * h / 12.0 - (b - tw) * std::pow(h - 2 * tf, 3) / 12.0;
    const double A = 2 * b * tf + (h - 2 * tf) * tw;
    // The outer fibre reaches 0.2 + 4 * 0.15 = 0.8 mm/m, below the yield strain 355000 / 210000 =
    // 1.69, so the linear formulas hold.
    const FORCE_VECTOR f = Forces(s, {Pi / 2, 0.2, 4.0, 0.0});
    EXPECT_NEAR(f.N, E_Steel * 0.2 * A, 1e-9);
    EXPECT_NEAR(f.My, E_Steel * 4.0 * I_y, 1e-9);
    Free_XMASQUE_Section(s);
}

TEST(SectionResponse, PlasticRectangleMatchesTheClosedForm)
{
    // 0.1 x 0.2 m, f_y 235: with an elastic core of half depth z_e, M = f b (h²/4 - z_e²/3).
    XMASQUE_SECTION* s = Make_Polygon_Section(Rectangle(0.1, 0.2), Steel_Law(235.0));
    const double kappa = 1000.0;
    // Half depth of the elastic core, where the strain equals the yield strain: 1.119 / 1000 =
    // 0.00112 m.
    const double z_e = (235000.0 / E_Steel) / kappa;
    const FORCE_VECTOR f = Forces(s, {Pi / 2, 0.0, kappa, 0.0});
    EXPECT_NEAR(f.My, 235000.0 * 0.1 * (0.01 - z_e * z_e / 3.0), 1e-9);
    EXPECT_NEAR(f.N, 0.0, 1e-9);
    // The same plane turned by 90° bends the weak axis: M = f h b²/4 without the core term.
    const FORCE_VECTOR g = Forces(s, {Pi, 0.0, kappa, 0.0});
    // At angle Pi the strain falls with y, so the tension side lies at negative y and Mz is
    // positive, about 117.5 kNm.
    EXPECT_NEAR(g.Mz, 235000.0 * 0.2 * (0.0025 - z_e * z_e / 3.0), 1e-9);
    Free_XMASQUE_Section(s);
}

TEST(SectionResponse, ReversedEdgesSubtract)
{
    auto points = Rectangle(0.3, 0.5, 0.1, 0.2);
    MATERIAL_LAW linear = Steel_Law(400.0);
    XMASQUE_SECTION* ccw = Make_Polygon_Section(points, linear);
    // The order of the points gives the area its sign: the same outline walked backwards must
    // return the negated force.
    std::reverse(points.begin(), points.end());
    XMASQUE_SECTION* cw = Make_Polygon_Section(points, linear);
    const FORCE_VECTOR a = Forces(ccw, {0.0, 1.0, 0.0, 0.0});
    const FORCE_VECTOR b = Forces(cw, {0.0, 1.0, 0.0, 0.0});
    EXPECT_NEAR(a.N, E_Steel * 0.15, 1e-8);
    EXPECT_NEAR(b.N, -a.N, 1e-8);
    EXPECT_NEAR(a.My, a.N * 0.2, 1e-8); // the resultant acts at the centroid
    EXPECT_NEAR(a.Mz, -a.N * 0.1, 1e-8);
    Free_XMASQUE_Section(ccw);
    Free_XMASQUE_Section(cw);
}

TEST(SectionResponse, TangentMatchesDifferences)
{
    XMASQUE_SECTION* s = Make_Polygon_Section(I_Section(0.3, 0.15, 0.0071, 0.0107), Steel_Law(355.0));
    const STRAIN_PLANE p{0.7, -0.4, 12.0, 0.0};
    SECTION_RESPONSE r;
    ASSERT_EQ(Integrate_Strain_Plane_Response(s, &p, 1.0, &r), 1);
    // Cartesian variables (eps0, kappa_y, kappa_z) around p.
    const double ky = p.kappa * std::cos(p.alpha), kz = p.kappa * std::sin(p.alpha);
    auto at = [&](double e, double y, double z) { return Forces(s, {std::atan2(z, y), e, std::hypot(y, z), 0.0}); };
    const double h = 1e-5;
    const FORCE_VECTOR d[3][2] = {{at(p.eps0 + h, ky, kz), at(p.eps0 - h, ky, kz)},
                                  {at(p.eps0, ky + h, kz), at(p.eps0, ky - h, kz)},
                                  {at(p.eps0, ky, kz + h), at(p.eps0, ky, kz - h)}};
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 3; ++i) {
            const double fd = (Component(d[c][0], i) - Component(d[c][1], i)) / (2 * h);
            // The first index of tangent is the variable and the second the force component. The
            // added 1.0 keeps the tolerance usable where the derivative is near zero.
            EXPECT_NEAR(r.tangent[c][i], fd, 1e-4 * (1.0 + std::abs(fd))) << "column " << c << " row " << i;
        }
    }
    Free_XMASQUE_Section(s);
}

TEST(SectionResponse, PointAndCircleGroups)
{
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    MATERIAL_LAW rigid;
    rigid.betaD = rigid.betaZ = 435000.0;
    rigid.epsu = 25.0;
    rigid.exponent = 10000.0;
    auto* bar = New_XMASQUE_Stress_Strain_Line(1, Law_Two_Sided, "Bst", &rigid);
    Add_XMASQUE_Stress_Strain_Line(s, bar);
    XMASQUE_GROUP* points = New_XMASQUE_Point_Group(1, bar);
    Add_XMASQUE_Group(s, points);
    XMASQUE_NODE* n = New_XMASQUE_Node(1, 0.2, 0.0);
    Add_XMASQUE_Node(s, n);
    Add_Point_to_XMASQUE_Group(points, n, 0.001);
    SECTION_RESPONSE r;
    const STRAIN_PLANE tension{0.0, 1.0, 0.0, 0.0};
    Integrate_Strain_Plane_Response(s, &tension, 1.0, &r);
    EXPECT_NEAR(r.forces.N, 435.0, 1e-9);
    EXPECT_NEAR(r.forces.Mz, -87.0, 1e-9);
    // At 1 mm/m the bar stress already sits on its plateau, so a small change of strain adds no
    // force.
    EXPECT_EQ(r.tangent[Variable_Eps0][Force_N], 0.0);

    // A full circle carries sigma pi r²; a hole of the same radius takes it away again.
    const STRAIN_PLANE bending{0.3, 1.0, 20.0, 0.0};
    // Must be taken before the circles are added, as it is the reference for the state in which
    // circle and hole cancel.
    const FORCE_VECTOR bar_only = Forces(s, bending);
    XMASQUE_NODE* c = New_XMASQUE_Node(2, 0.0, 0.5);
    Add_XMASQUE_Node(s, c);
    Add_XMASQUE_Group(s, New_XMASQUE_Circle_Group(2, bar, c, 0.1));
    FORCE_VECTOR f = Forces(s, {0.0, 2.0, 0.0, 0.0});
    EXPECT_NEAR(f.N, 435.0 + 435000.0 * Pi * 0.01, 1e-6);
    EXPECT_NEAR(f.My, 435000.0 * Pi * 0.01 * 0.5, 1e-6);
    // A negative radius marks the hole.
    Add_XMASQUE_Group(s, New_XMASQUE_Circle_Group(3, bar, c, -0.1));
    f = Forces(s, bending);
    EXPECT_NEAR(f.N, bar_only.N, 1e-6);
    EXPECT_NEAR(f.My, bar_only.My, 1e-6);
    EXPECT_NEAR(f.Mz, bar_only.Mz, 1e-6);
    Free_XMASQUE_Section(s);
}

TEST(SectionResponse, CircleUnderBendingMatchesThePlasticModulus)
{
    // Rigid-plastic full circle: M_pl = f 4 r³/3.
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    MATERIAL_LAW rigid;
    rigid.betaD = rigid.betaZ = 235000.0;
    rigid.epsu = 25.0;
    rigid.exponent = 10000.0;
    auto* line = New_XMASQUE_Stress_Strain_Line(1, Law_Two_Sided, nullptr, &rigid);
    Add_XMASQUE_Stress_Strain_Line(s, line);
    XMASQUE_NODE* c = New_XMASQUE_Node(1, 0.0, 0.0);
    Add_XMASQUE_Node(s, c);
    Add_XMASQUE_Group(s, New_XMASQUE_Circle_Group(1, line, c, 0.1));
    // The neutral axis runs through the centre, so the tension and compression halves cancel in N
    // and add up in My.
    const FORCE_VECTOR f = Forces(s, {Pi / 2, 0.0, 10.0, 0.0});
    EXPECT_NEAR(f.My, 235000.0 * 4.0 * 0.001 / 3.0, 1e-6);
    EXPECT_NEAR(f.N, 0.0, 1e-6);
    Free_XMASQUE_Section(s);
}

} // namespace

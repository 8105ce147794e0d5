#include "sections/strain_plane/limit_load.h"

#include "section_fixtures.h"
#include "sections/strain_plane/equilibrium.h"
#include "sections/strain_plane/section_response.h"
#include "sections/strain_plane/section_update.h"
#include "sections/strain_plane/strain_plane.h"
#include "sections/strain_plane/strain_range.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace strain_plane_test;

namespace {

/// Rectangle 0.1 m (y) x 0.2 m (z) of S235: N_pl = 4700 kN, M_pl,y = f b h²/4 = 235 kNm.
class RectangleS235 : public ::testing::Test
{
  protected:
    void SetUp() override { s = Make_Polygon_Section(Rectangle(0.1, 0.2), Steel_Law(235.0)); }
    void TearDown() override { Free_XMASQUE_Section(s); }

    LIMIT_LOAD_RESULT Limit(FORCE_VECTOR F, int flags = 0)
    {
        LIMIT_LOAD_RESULT r;
        EXPECT_EQ(Search_Strain_Plane_Limit_Load_Checked(s, &F, 1.0, &Fine_Equilibrium_Options, &r, flags), 1);
        return r;
    }

    double Stress_at(const STRAIN_PLANE& p, double y, double z)
    {
        double strain = 0.0, stress = 0.0;
        Calc_Group_Strain_at_Point(s, Get_XMASQUE_Group(s, 0), &p, y, z, &strain, &stress);
        return stress;
    }

    XMASQUE_SECTION* s = nullptr;
    static constexpr double N_pl = 235000.0 * 0.02;
    static constexpr double M_pl = 235000.0 * 0.1 * 0.2 * 0.2 / 4.0;
};

TEST_F(RectangleS235, CarriesThePlasticMomentAboutTheStrongAxis)
{
    const LIMIT_LOAD_RESULT r = Limit({0.0, 1.0, 0.0, 0.0});
    EXPECT_EQ(r.status, Solver_Converged);
    // At the limit strain of 150 mm/m the elastic core is 0.75 mm deep: M differs from W_pl f_y by 2e-5.
    EXPECT_NEAR(r.load_factor, M_pl, 0.01);
    EXPECT_NEAR(r.forces.My, M_pl, 0.01);
    EXPECT_NEAR(r.forces.N, 0.0, 1e-3);
    double u[3];
    Calc_Strain_Utilisation(s, &r.plane, u);
    EXPECT_NEAR(u[1], 1.0, 1e-5);
}

TEST_F(RectangleS235, WeakAxisAndAxialLimits)
{
    EXPECT_NEAR(Limit({0.0, 0.0, -1.0, 0.0}).load_factor, 235000.0 * 0.2 * 0.01 / 4.0, 0.01);
    // The residual test bounds the direction of the resultant, not the last kN of the axial force.
    EXPECT_NEAR(Limit({1.0, 0.0, 0.0, 0.0}).load_factor, N_pl, 1e-4 * N_pl);
    EXPECT_NEAR(Limit({-1.0, 0.0, 0.0, 0.0}).load_factor, N_pl, 1e-4 * N_pl);
}

TEST_F(RectangleS235, PlasticInteractionOfAxialForceAndMoment)
{
    // Rectangle: M_pl,N = M_pl (1 - n²). Along the load (n, m) = lambda (a, b): lambda² a² + lambda b = 1.
    struct CASE
    {
        double N, My;
    };
    for (const CASE c : {CASE{1175.0, 117.5}, CASE{-3000.0, 50.0}, CASE{500.0, -200.0}}) {
        const double a = c.N / N_pl, b = std::abs(c.My) / M_pl;
        const double lambda = (-b + std::sqrt(b * b + 4.0 * a * a)) / (2.0 * a * a);
        const LIMIT_LOAD_RESULT r = Limit({c.N, c.My, 0.0, 0.0});
        EXPECT_NEAR(r.load_factor, lambda, 0.002 * lambda) << c.N << " kN, " << c.My << " kNm";
        const double n = r.forces.N / N_pl;
        EXPECT_NEAR(std::abs(r.forces.My) / M_pl, 1.0 - n * n, 0.002);
    }
}

TEST_F(RectangleS235, ElasticStressesAreNOverAPlusMzOverI)
{
    const double A = 0.02, I_y = 0.1 * 0.008 / 12.0, I_z = 0.2 * 0.001 / 12.0;
    const FORCE_VECTOR F{500.0, 50.0, -10.0, 0.0};
    STRAIN_PLANE p;
    ASSERT_EQ(Calc_Strain_Plane_for_Forces(s, &F, &p), 1);
    for (const auto& [y, z] : Rectangle(0.1, 0.2)) {
        // Mz = -∫σ y dA, so a negative Mz stretches the fibres at positive y.
        const double expected = F.N / A + F.My * z / I_y - F.Mz * y / I_z;
        EXPECT_NEAR(Stress_at(p, y, z), expected, 1e-3 * std::abs(expected)) << y << ", " << z;
    }
}

TEST(LimitLoad, ElasticISectionStressesAndPlasticModulus)
{
    const double h = 0.3, b = 0.15, tw = 0.0071, tf = 0.0107;
    XMASQUE_SECTION* s = Make_Polygon_Section(I_Section(h, b, tw, tf), Steel_Law(355.0));
    const double A = 2 * b * tf + (h - 2 * tf) * tw;
    const double I_y = b * h * h * h / 12.0 - (b - tw) * std::pow(h - 2 * tf, 3) / 12.0;
    const FORCE_VECTOR F{-300.0, 80.0, 0.0, 0.0};
    STRAIN_PLANE p;
    ASSERT_EQ(Calc_Strain_Plane_for_Forces(s, &F, &p), 1);
    for (double z : {h / 2, h / 2 - tf, 0.0, -h / 2}) {
        double strain = 0.0, stress = 0.0;
        Calc_Group_Strain_at_Point(s, Get_XMASQUE_Group(s, 0), &p, 0.0, z, &strain, &stress);
        const double expected = F.N / A + F.My * z / I_y;
        EXPECT_NEAR(stress, expected, 1e-3 * 355000.0) << "z = " << z;
    }
    // W_pl,y = b t_f (h - t_f) + t_w (h - 2 t_f)²/4.
    const double W_pl = b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4.0;
    LIMIT_LOAD_RESULT r;
    const FORCE_VECTOR unit{0.0, 1.0, 0.0, 0.0};
    ASSERT_EQ(Search_Strain_Plane_Limit_Load_Checked(s, &unit, 1.0, &Fine_Equilibrium_Options, &r, 0), 1);
    EXPECT_NEAR(r.load_factor, 355000.0 * W_pl, 1e-3 * 355000.0 * W_pl);
    Free_XMASQUE_Section(s);
}

TEST_F(RectangleS235, TinyLoadsAreScaledAndGiveTheSameFactor)
{
    const LIMIT_LOAD_RESULT normal = Limit({0.0, 1.0, 0.0, 0.0});
    const LIMIT_LOAD_RESULT tiny = Limit({0.0, 1e-6, 0.0, 0.0});
    EXPECT_NEAR(tiny.load_factor * 1e-6, normal.load_factor, 1e-3 * normal.load_factor);
}

TEST_F(RectangleS235, EveryStageFindsTheSameLimit)
{
    const FORCE_VECTOR F{1175.0, 117.5, 30.0, 0.0};
    const double direct = Limit(F).load_factor;
    LIMIT_LOAD_RESULT bracketed;
    const FORCE_VECTOR G = F;
    // A start plane far off the limit makes the direct stage fail over to the later stages.
    ASSERT_EQ(
        Search_Strain_Plane_Limit_Load_Checked(s, &G, 1.0, &Fine_Equilibrium_Options, &bracketed, Limit_Skip_Parameter),
        1);
    EXPECT_NEAR(bracketed.load_factor, direct, 2e-3 * direct);
}

TEST_F(RectangleS235, ElasticStartFollowsTheLoad)
{
    // In the elastic range the start plane has the direction of the elastic curvature, so the
    // solve needs few steps whatever the direction of the moment.
    for (const FORCE_VECTOR F : {FORCE_VECTOR{0.0, 50.0, 0.0, 0.0}, FORCE_VECTOR{0.0, 0.0, 20.0, 0.0},
                                 FORCE_VECTOR{300.0, -30.0, 10.0, 0.0}}) {
        EQUILIBRIUM_RESULT r;
        ASSERT_EQ(Solve_Strain_Plane_Equilibrium(s, &F, 1.0, &Fine_Equilibrium_Options, &r, 0), 1);
        EXPECT_LE(r.iterations, 4) << F.N << " " << F.My << " " << F.Mz;
    }
}

TEST_F(RectangleS235, LoadBeyondTheLimitFallsBackOnTheLimitPlane)
{
    // 1.1 M_pl has no equilibrium; the plain solve fails and the fallback is tried, which cannot succeed.
    const FORCE_VECTOR F{0.0, 1.1 * M_pl, 0.0, 0.0};
    EQUILIBRIUM_RESULT r;
    EXPECT_EQ(Solve_Strain_Plane_Equilibrium(s, &F, 1.0, nullptr, &r, 0), 0);
    EXPECT_NE(r.status, Solver_Converged);
    EXPECT_EQ(Solve_Strain_Plane_for_Forces(s, &F, 1.0, nullptr, &r, 0), 0);
    // Within the limit the fallback is not needed.
    const FORCE_VECTOR G{0.0, 0.9 * M_pl, 0.0, 0.0};
    EXPECT_EQ(Solve_Strain_Plane_for_Forces(s, &G, 1.0, nullptr, &r, 0), 1);
}

} // namespace

namespace {

TEST(LimitLoad, BimomentOfTwoFlangesWithOwnWarpingStrains)
{
    // Flanges 0.2 x 0.02 m at z = ±0.1 with the unit warping strains g = ±y: under a pure bimoment
    // each flange half yields with the sign of g, B_pl = 2 f t b²/4.
    XMASQUE_SECTION* s = New_XMASQUE_Section(1, 0);
    MATERIAL_LAW law = Steel_Law(235.0);
    auto* line = New_XMASQUE_Stress_Strain_Line(1, Law_Two_Sided, "S235", &law);
    Add_XMASQUE_Stress_Strain_Line(s, line);
    const int saved = Strain_Plane_Flags;
    Strain_Plane_Flags = Strain_Plane_Group_Strains;
    for (int side : {1, -1}) {
        XMASQUE_GROUP* g = Add_Polygon(s, line, Rectangle(0.2, 0.02, 0.0, 0.1 * side), side > 0 ? 1 : 2);
        const GROUP_STRAIN_PLANE own{0.0, static_cast<double>(side), 0.0, Group_Strain_In_Force, 0};
        Set_XMASQUE_Group_Strain(g, &own);
    }
    STRAIN_PLANE_OPTIONS o;
    o.flags = Option_Group_Strains;
    Set_Strain_Plane_Options(s, &o);
    const double B_pl = 2.0 * 235000.0 * 0.02 * 0.04 / 4.0;

    const FORCE_VECTOR F{0.0, 0.0, 0.0, 1.0};
    LIMIT_LOAD_RESULT r;
    ASSERT_EQ(Search_Strain_Plane_Limit_Load_Checked(s, &F, 1.0, &Fine_Equilibrium_Options, &r, 0), 1);
    EXPECT_NEAR(r.load_factor, B_pl, 1e-3 * B_pl);
    // Elastic: B = E ω ∫g² dA with ∫g² = 2 t b³/12.
    STRAIN_PLANE p{0.0, 0.0, 0.0, -0.5};
    FORCE_VECTOR f;
    Integrate_Strain_Plane_Forces(s, &p, 1.0, &f);
    EXPECT_NEAR(f.B, E_Steel * 0.5 * 2.0 * 0.02 * 0.008 / 12.0, 1e-9);
    Strain_Plane_Flags = saved;
    Free_XMASQUE_Section(s);
}

} // namespace

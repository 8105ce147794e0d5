// Plastic load factor of the extended method of partial internal forces against closed forms.

#include "plastic_sections.h"
#include "sections/checks/lp_program.h"
#include "sections/checks/tsv_ex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double f_y = 23.5; ///< S235, kN/cm2
const double Yield_Pair[2] = {f_y, f_y};

class PlasticLoadFactor : public ::testing::Test
{
  protected:
    void SetUp() override { Select_TSV_EX_Method(TSV_EX_Default_Norm_Kind, TSV_EX_Default_Subdivisions); }
    void TearDown() override { plastic_test::Release_Section(); }

    static TSV_RESULT Evaluate(const TSV_FORCES& forces, TSV_EX_LINE_TABLE** table = nullptr)
    {
        TSV_RESULT result{};
        EXPECT_EQ(Calc_TSV_EX_Section(&forces, Yield_Pair, nullptr, &result, table), 1);
        EXPECT_NE(result.Flags & TSV_Result_Valid, 0);
        return result;
    }
};

/// Rectangle b x h: N_pl = f_y b h, M_pl = f_y b h^2 / 4, V_pl = f_y b h / sqrt(3). A single line is proportionally
/// loaded, so f_pl lands on the exact interaction (N/N_pl)^2 + M/M_pl = 1 with the von Mises share of shear.
TEST_F(PlasticLoadFactor, RectangleMatchesTheFullyPlasticStressBlocks)
{
    constexpr double b = 2.0, h = 10.0;
    ASSERT_TRUE(plastic_test::Build_Rectangle(b, h));
    const double N_pl = f_y * b * h, M_pl = f_y * b * h * h / 4, V_pl = N_pl / std::sqrt(3.0);
    struct CASE
    {
        TSV_FORCES forces;
        double f;
    };
    const double n = 200.0 / N_pl, m = 500.0 / M_pl, v = 100.0 / V_pl;
    const CASE cases[] = {
        {{.N = 0, .V_y = 0, .V_z = 0, .T_p = 0, .M_y = 500.0, .M_z = 0, .T_w = 0, .B = 0}, M_pl / 500.0},
        {{.N = 0, .V_y = 0, .V_z = 0, .T_p = 0, .M_y = -500.0, .M_z = 0, .T_w = 0, .B = 0}, M_pl / 500.0},
        {{.N = -200.0, .V_y = 0, .V_z = 0, .T_p = 0, .M_y = 0, .M_z = 0, .T_w = 0, .B = 0}, N_pl / 200.0},
        // f^2 n^2 + f m = 1
        {{.N = 200.0, .V_y = 0, .V_z = 0, .T_p = 0, .M_y = 500.0, .M_z = 0, .T_w = 0, .B = 0},
         (-m + std::sqrt(m * m + 4 * n * n)) / (2 * n * n)},
        {{.N = 0, .V_y = 0, .V_z = 100.0, .T_p = 0, .M_y = 0, .M_z = 0, .T_w = 0, .B = 0}, V_pl / 100.0},
        // (f m)^2 + (f v)^2 = 1
        {{.N = 0, .V_y = 0, .V_z = 100.0, .T_p = 0, .M_y = 500.0, .M_z = 0, .T_w = 0, .B = 0}, 1.0 / std::hypot(m, v)},
    };
    for (const CASE& c : cases) {
        const TSV_RESULT r = Evaluate(c.forces);
        EXPECT_NEAR(r.f_pl, c.f, 1e-6 * c.f) << "N " << c.forces.N << " M " << c.forces.M_y << " V " << c.forces.V_z;
        EXPECT_NEAR(r.U_pl, 1.0 / c.f, 1e-6 / c.f);
        EXPECT_NEAR(r.Limit_Forces.M_y, c.f * c.forces.M_y, 1e-6 * M_pl);
    }
}

/// Welded I section under N and M_y with the plastic neutral axis in the web: the exact stress-block resistance
/// M_N = f_y (A_f d_f + t_w h_w^2 / 4) - N^2 / (4 f_y t_w), and EN 1993-1-1 6.2.9.1(5)
/// M_N,y = M_pl,y (1 - n) / (1 - 0.5 a) <= M_pl,y. The hull lies inside the interaction of the web.
TEST_F(PlasticLoadFactor, ISectionUnderNormalForceAndBending)
{
    constexpr double h = 60.0, b = 30.0, t_w = 0.8, t_f = 1.0;
    ASSERT_TRUE(plastic_test::Build_Welded_I(h, b, t_w, t_f));
    const double A_f = b * t_f, d_f = h - t_f, h_w = h - 2 * t_f, A = 2 * A_f + h_w * t_w;
    const double N_pl = f_y * A, M_pl = f_y * (A_f * d_f + t_w * h_w * h_w / 4);
    const double a = std::min((A - 2 * b * t_f) / A, 0.5);
    for (const double N : {0.0, 250.0, 450.0}) {
        constexpr double M = 30000.0; // kNcm
        // Exact: f M = M_pl - (f N)^2 / (4 f_y t_w), solved for f > 0.
        const double q = N * N / (4 * f_y * t_w);
        const double f_exact = q > 0.0 ? (-M + std::sqrt(M * M + 4 * q * M_pl)) / (2 * q) : M_pl / M;
        ASSERT_LT(f_exact * N, f_y * t_w * h_w) << "the neutral axis must lie in the web";
        // EN 1993-1-1 6.2.9.1(5): f M = min(M_pl, M_pl (1 - f N / N_pl) / (1 - 0.5 a)).
        const double f_EN = std::min(M_pl / M, M_pl / (M * (1 - 0.5 * a) + M_pl * N / N_pl));
        const TSV_RESULT r = Evaluate({.N = N, .V_y = 0, .V_z = 0, .T_p = 0, .M_y = M, .M_z = 0, .T_w = 0, .B = 0});
        // Above the exact value only by the web's centreline length (h - t_f against h_w); below it by the hull.
        EXPECT_LE(r.f_pl, f_exact * (1 + 5e-3)) << "N = " << N;
        EXPECT_GE(r.f_pl, f_exact * 0.99) << "N = " << N;
        // The code's rule is a simplification (no reduction below 0.25 N_pl): close, and never below the program.
        EXPECT_NEAR(r.f_pl, f_EN, 0.05 * f_EN) << "N = " << N;
        EXPECT_LE(r.f_pl, f_EN * (1 + 5e-3)) << "N = " << N;
        EXPECT_NEAR(r.U_pl * r.f_pl, 1.0, 1e-9);
    }
}

/// Without forces the load factor reaches its bound: callers read U far below any limit, never a failure.
TEST_F(PlasticLoadFactor, ZeroForcesReachTheBoundOfTheLoadFactor)
{
    ASSERT_TRUE(plastic_test::Build_Rectangle(2.0, 10.0));
    const TSV_RESULT r = Evaluate(TSV_FORCES{});
    EXPECT_GE(r.f_pl, LP_Load_Factor_Bound * f_y);
    EXPECT_LT(r.U_pl, 1e-6);
}

/// The line table holds the real partial forces: they add up to the applied forces.
TEST_F(PlasticLoadFactor, LineForcesBalanceTheAppliedForces)
{
    ASSERT_TRUE(plastic_test::Build_Welded_I(60.0, 30.0, 1.2, 1.0));
    TSV_EX_LINE_TABLE* table = nullptr;
    const TSV_FORCES F{.N = 600.0, .V_y = 0, .V_z = 150.0, .T_p = 0, .M_y = 30000.0, .M_z = 0, .T_w = 0, .B = 0};
    const TSV_RESULT r = Evaluate(F, &table);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Count, 5);
    double N = 0.0, M_y = 0.0, V_z = 0.0;
    for (int i = 0; i < table->Count; ++i) {
        const TSV_EX_LINE_ROW& row = table->Rows[static_cast<std::size_t>(i)];
        N += row.N;
        M_y += row.M_y + row.z * row.N;
        V_z += row.Shear.V_z;
        EXPECT_LE(row.U, r.U_pl + 1e-9);
    }
    EXPECT_NEAR(N, F.N, 1e-6 * F.N);
    EXPECT_NEAR(M_y, F.M_y, 1e-6 * F.M_y);
    EXPECT_NEAR(V_z, F.V_z, 1e-6 * F.V_z);
    // Shear takes capacity: the same bending with shear has a smaller load factor.
    const TSV_RESULT without_shear = Evaluate({.N = 600.0, .V_y = 0, .V_z = 0, .T_p = 0, .M_y = 30000.0});
    EXPECT_LT(r.f_pl, without_shear.f_pl);
    Free_TSV_EX_Line_Table(table);
}

TEST_F(PlasticLoadFactor, WithoutHandleNothingIsEvaluated)
{
    VIRE_Extended_Mode = 0;
    TSV_RESULT r{};
    const TSV_FORCES F{.N = 1.0};
    EXPECT_EQ(Calc_TSV_EX_Section(&F, Yield_Pair, nullptr, &r, nullptr), 0);
    EXPECT_EQ(r.U_pl, -1.0);
    EXPECT_EQ(r.Flags & TSV_Result_Valid, 0);
}

} // namespace

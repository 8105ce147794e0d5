// Plastic load factor of the extended method of partial internal forces against closed forms.

#include "plastic_sections.h"
#include "sections/checks/lp_program.h"
#include "sections/checks/tsv_ex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double f_y = 23.5; ///< S235, kN/cm2
const double Yield_Pair[2] = {f_y, f_y};

void Scale_Forces_by(TSV_FORCES& F, double factor)
{
    for (double* x : {&F.N, &F.V_y, &F.V_z, &F.T_p, &F.M_y, &F.M_z, &F.T_w, &F.B})
        *x *= factor;
}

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

/// Flat bar 10 cm x 1 cm (one line of length h = 10, thickness t = 1), S235, tau_y = f_y / sqrt(3) = 13.568 kN/cm2,
/// under pure shear along the bar and pure torsion, for every norm kind. Shear: V_pl = tau_y t h = 135.68 kN
/// (EN 1993-1-1 6.2.6(2), A_v = t h). Torsion: the sand heap T_pl = tau_y t^2 (3h - t) / 6 = 65.58 kNcm is the exact
/// plastic value; a lower bound may stay below it, here by the thin strip's corners (t^3 / 12, under 2 %). A shear
/// stress above tau_y must fail the check, and the line's U_tau must show it.
TEST_F(PlasticLoadFactor, FlatBarUnderShearOrTorsionStopsAtTheShearYieldStress)
{
    constexpr double t = 1.0, h = 10.0;
    const double tau_y = f_y / std::sqrt(3.0);
    const double V_pl = tau_y * t * h, T_pl = tau_y * t * t * (3 * h - t) / 6;
    for (int kind = Norm_Kind_N_M_Ut; kind <= Norm_Kind_N_M2_V2_T; ++kind) {
        Select_TSV_EX_Method(kind, TSV_EX_Default_Subdivisions);
        ASSERT_TRUE(plastic_test::Build_Rectangle(t, h));
        TSV_EX_LINE_TABLE* table = nullptr;
        const TSV_RESULT shear = Evaluate({.V_z = 1.02 * V_pl}, &table);
        ASSERT_NE(table, nullptr);
        EXPECT_NEAR(shear.U_pl, 1.02, 1e-6) << "kind " << kind;
        EXPECT_NEAR(table->Rows[0].Shear.U_tau, 1.02, 1e-6) << "kind " << kind;
        const TSV_RESULT torsion = Evaluate({.T_p = T_pl}, &table);
        EXPECT_GT(torsion.U_pl, 1.0) << "kind " << kind;
        EXPECT_LT(torsion.U_pl, 1.02) << "kind " << kind;
        EXPECT_NEAR(table->Rows[0].Shear.U_tau, torsion.U_pl, 1e-6) << "kind " << kind;
        Free_TSV_EX_Line_Table(table);
        plastic_test::Release_Section();
    }
}

/// A plastic result is a lower bound only where the distribution it rests on is admissible in every line: no line
/// may show a larger utilisation than the section, nor a shear utilisation above its own. Open and closed sections,
/// all four norm kinds, with the bimoment dropped and, where the section resists warping, balanced; each load is then
/// scaled to U_pl = 0.99, where every line must stay within its limits (EN 1993-1-1 6.2.1(5)).
TEST_F(PlasticLoadFactor, NoLineIsUtilisedBeyondTheSection)
{
    using plastic_test::Build_Plates;
    struct SECTION
    {
        const char* name;
        bool (*build)();
        bool warping; ///< resists warping: the bimoment balance may be kept
    };
    const SECTION sections[] = {
        {"I", [] { return plastic_test::Build_Welded_I(20.0, 10.0, 0.56, 0.85); }, true},
        {"angle",
         [] {
             return Build_Plates({{1, 14.5, 0}, {2, 0, 0}, {3, 0, 9.5}}, {{1, 1, 2, 1.0}, {2, 2, 3, 1.0}});
         },
         false},
        {"tee",
         [] {
             return Build_Plates({{1, -5, 0}, {2, 0, 0}, {3, 5, 0}, {4, 0, 9.6}},
                                 {{1, 1, 2, 0.85}, {2, 2, 3, 0.85}, {3, 2, 4, 0.56}});
         },
         false},
        {"box",
         [] {
             return Build_Plates({{1, 0, 0}, {2, 10, 0}, {3, 10, 15}, {4, 0, 15}},
                                 {{1, 1, 2, 0.8}, {2, 2, 3, 0.6}, {3, 3, 4, 0.8}, {4, 4, 1, 0.6}});
         },
         true},
    };
    const TSV_FORCES loads[] = {
        {.N = 120.0, .V_y = 4.0, .V_z = 24.0, .M_y = 1600.0, .M_z = 40.0},
        {.N = -60.0, .V_y = 30.0, .V_z = 60.0, .T_p = 150.0, .M_y = 800.0, .M_z = 300.0},
        {.V_z = 80.0, .T_p = 200.0},
        {.N = 50.0, .V_z = 20.0, .T_p = 50.0, .M_y = 1000.0, .T_w = 40.0, .B = 3000.0},
    };
    for (int kind = Norm_Kind_N_M_Ut; kind <= Norm_Kind_N_M2_V2_T; ++kind) {
        Select_TSV_EX_Method(kind, TSV_EX_Default_Subdivisions);
        for (const SECTION& section : sections) {
            ASSERT_TRUE(section.build()) << section.name;
            const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
            for (const int flags : {Frame_No_Bimoment, Frame_Keep_Bimoment}) {
                if (flags == Frame_Keep_Bimoment && !section.warping)
                    continue;
                const TSV_FRAME frame{flags, 0.0, v.y_s, v.z_s, v.y_M, v.z_M, 100.0, 0.0};
                for (const TSV_FORCES& load : loads) {
                    TSV_FORCES F = load;
                    for (int pass = 0; pass < 2; ++pass) {
                        const auto where = [&] {
                            return std::string(section.name) + " kind " + std::to_string(kind) + " flags " +
                                   std::to_string(flags) + " M_y " + std::to_string(load.M_y) + " T " +
                                   std::to_string(load.T_p) + (pass == 1 ? " scaled" : "");
                        };
                        TSV_RESULT r{};
                        TSV_EX_LINE_TABLE* table = nullptr;
                        ASSERT_EQ(Calc_TSV_EX_Section(&F, Yield_Pair, &frame, &r, &table), 1) << where();
                        ASSERT_NE(table, nullptr);
                        EXPECT_NEAR(r.U_pl * r.f_pl, 1.0, 1e-9) << where();
                        double largest = 0.0;
                        for (int i = 0; i < table->Count; ++i) {
                            const TSV_EX_LINE_ROW& row = table->Rows[static_cast<std::size_t>(i)];
                            EXPECT_LE(row.Shear.U_tau, row.U * (1 + 1e-9) + 1e-12) << where() << " line " << i;
                            EXPECT_LE(row.U, r.U_pl * (1 + 1e-9)) << where() << " line " << i;
                            largest = std::max(largest, row.U);
                        }
                        EXPECT_NEAR(largest, r.U_pl, 1e-9 * r.U_pl) << where();
                        if (pass == 1) {
                            EXPECT_NEAR(r.U_pl, 0.99, 1e-6) << where();
                        }
                        Free_TSV_EX_Line_Table(table);
                        Scale_Forces_by(F, 0.99 / r.U_pl);
                    }
                }
            }
            plastic_test::Release_Section();
        }
    }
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

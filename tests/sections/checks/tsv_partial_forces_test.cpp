// Method of partial internal forces against the fully plastic stress blocks of plates.

#include "sections/checks/section_method_state.h"
#include "sections/checks/tsv_partial_forces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

namespace {

constexpr double f_y = 23.5; ///< kN/cm2
const double Yield_Pair[2] = {f_y, f_y};

/// Welded I: h 60, b 30, t_w 0.8, t_f 1.0 cm, as three plates around the web centre.
TSV_SECTION I_Section()
{
    constexpr double h = 60.0, b = 30.0, t_w = 0.8, t_f = 1.0;
    TSV_SECTION s;
    s.Kind = TSV_Kind_Two_Flanges_and_Web;
    s.Top = {0.0, -(h - t_f) / 2, b, t_f};
    s.Bottom = {0.0, (h - t_f) / 2, b, t_f};
    s.Web = {0.0, 0.0, h - 2 * t_f, t_w};
    return s;
}

constexpr double A_f = 30.0, d_f = 59.0, h_w = 58.0, t_w = 0.8;
const double M_pl = f_y * (A_f * d_f + t_w * h_w * h_w / 4);
const double N_pl = f_y * (2 * A_f + t_w * h_w);

TEST(PartialForces, ISectionWithTheNeutralAxisInTheWeb)
{
    const TSV_SECTION s = I_Section();
    struct CASE
    {
        double N, M; // kN, kNcm
    };
    for (const CASE c : {CASE{0.0, 30000.0}, CASE{-300.0, 40000.0}, CASE{500.0, -20000.0}}) {
        const TSV_FORCES F{.N = c.N, .M_y = c.M};
        TSV_SECTION_RESULT r;
        int search = -1;
        ASSERT_EQ(Calc_TSV_Partial_Forces(&F, Yield_Pair, &s, &r, &search), 1);
        EXPECT_EQ(search, 1);
        ASSERT_EQ(r.Flags & TSV_Stages, TSV_Stages);
        EXPECT_EQ(r.U_tau, 0.0);
        EXPECT_EQ(r.rho_s, 1.0);
        // Exact: M_N = M_pl - N^2 / (4 f_y t_w) while the web carries N.
        const double M_N = M_pl - c.N * c.N / (4 * f_y * t_w);
        EXPECT_NEAR(r.U_My, std::fabs(c.M) / M_N, 1e-12);
        EXPECT_NEAR(r.U_N, std::fabs(c.N) / N_pl, 1e-12);
        EXPECT_NEAR(r.U, std::max(r.U_My, r.U_N), 1e-15);
    }
}

/// The load factor: U_pl = 1/lambda with U(lambda) in [0.995, 1]; exact for the stress blocks of the plates.
TEST(PartialForces, LoadFactorOfNormalForceAndBending)
{
    const TSV_SECTION s = I_Section();
    for (const double N : {0.0, 250.0, 450.0}) {
        constexpr double M = 30000.0;
        const double q = N * N / (4 * f_y * t_w);
        const double f_exact = q > 0.0 ? (-M + std::sqrt(M * M + 4 * q * M_pl)) / (2 * q) : M_pl / M;
        const TSV_FORCES F{.N = N, .M_y = M};
        TSV_SECTION_RESULT r;
        ASSERT_EQ(Calc_TSV_Load_Factor(&F, Yield_Pair, &s, &r), 1);
        EXPECT_GE(r.U, 1.0 / f_exact * (1 - 1e-9)) << "N = " << N;
        EXPECT_LE(r.U, 1.0 / (0.995 * f_exact)) << "N = " << N;
        EXPECT_EQ(r.N, N) << "the result describes the given forces";
    }
}

/// A response linear in lambda: the first trial 0.45 gives 0.9, the secant step lands on U = 0.9975.
TEST(PartialForces, OverloadedSectionIsScaledDownToTheBand)
{
    const TSV_SECTION s = I_Section();
    const TSV_FORCES F{.M_y = 2 * M_pl};
    TSV_SECTION_RESULT r;
    ASSERT_EQ(Calc_TSV_Load_Factor(&F, Yield_Pair, &s, &r), 1);
    EXPECT_NEAR(r.U, 2 / 0.9975, 1e-9);
    // Small utilisations and those in the band are not searched.
    for (const double U_0 : {0.004, 0.997}) {
        const TSV_FORCES G{.M_y = U_0 * M_pl};
        ASSERT_EQ(Calc_TSV_Load_Factor(&G, Yield_Pair, &s, &r), 1);
        EXPECT_NEAR(r.U, U_0, 1e-12);
    }
}

TEST(PartialForces, ShearReducesTheWebAndEndsBeyondItsCapacity)
{
    const TSV_SECTION s = I_Section();
    // The web carries V_z alone: tau = V / (h_w t_w), U_tau = tau sqrt(3) / f_y.
    const double V_pl = f_y * h_w * t_w / std::numbers::sqrt3;
    TSV_SECTION_RESULT r;
    const TSV_FORCES half{.V_z = 0.6 * V_pl};
    ASSERT_EQ(Calc_TSV_Partial_Forces(&half, Yield_Pair, &s, &r, nullptr), 1);
    EXPECT_NEAR(r.U_tau_s, 0.6, 1e-12);
    EXPECT_NEAR(r.rho_s, 0.8, 1e-12);
    const TSV_FORCES over{.V_z = 1.2 * V_pl};
    ASSERT_EQ(Calc_TSV_Partial_Forces(&over, Yield_Pair, &s, &r, nullptr), 1);
    EXPECT_EQ(r.Flags & TSV_Stages, 0);
    EXPECT_NEAR(Effective_TSV_Utilisation(r), 1.2, 1e-12);
}

TEST(PartialForces, ClosedRulesOfRectangleAndTube)
{
    // Rectangle 10 x 2 cm upright: n^2 + m = 1.
    TSV_SECTION rect;
    rect.Kind = TSV_Kind_Rectangle;
    rect.Web = {0.0, 0.0, 10.0, 2.0};
    const double N_pl_r = f_y * 20.0, M_pl_r = f_y * 2.0 * 100.0 / 4;
    const TSV_FORCES F{.N = 0.5 * N_pl_r, .M_y = 0.75 * M_pl_r};
    TSV_SECTION_RESULT r;
    int search = -1;
    ASSERT_EQ(Calc_TSV_Partial_Forces(&F, Yield_Pair, &rect, &r, &search), 1);
    EXPECT_EQ(search, 0);
    EXPECT_NEAR(r.U, 1.0, 1e-12);
    // Tube D = 20, t = 0.5 cm: the thin-ring interaction M = M_pl cos(pi n / 2) is reached exactly.
    TSV_SECTION tube;
    tube.Kind = TSV_Kind_Tube;
    tube.Web = {0.0, 0.0, 20.0, 0.5};
    const double R = 10.0, ri = 9.5;
    const double N_pl_t = std::numbers::pi * f_y * (R * R - ri * ri);
    const double M_pl_t = 4.0 / 3.0 * f_y * (R * R * R - ri * ri * ri);
    const TSV_FORCES NM{.N = 0.5 * N_pl_t, .M_y = std::cos(std::numbers::pi / 4) * M_pl_t};
    ASSERT_EQ(Calc_TSV_Partial_Forces(&NM, Yield_Pair, &tube, &r, nullptr), 1);
    EXPECT_NE(r.Flags & TSV_Circle, 0);
    EXPECT_NEAR(r.U, 1.0, 1e-12);
    // In pure bending the utilisation is M / M_pl.
    const TSV_FORCES M{.M_y = 0.5 * M_pl_t};
    ASSERT_EQ(Calc_TSV_Partial_Forces(&M, Yield_Pair, &tube, &r, nullptr), 1);
    EXPECT_NEAR(r.U, 0.5, 1e-12);
}

/// The prepared method state holds the plates as floats 0 to 13 of its block.
TEST(PartialForces, PreparedStateGivesTheSamePlates)
{
    SECTION_METHOD_STATE state;
    state.State_Word = TSV_Kind_Two_Flanges_and_Web | (7 << State_Key_Shift) | State_Plastic_Data;
    const float block[14] = {0, 0, 0, -29.5f, 0, 0, 0, 29.5f, 30, 1, 58, 0.8f, 30, 1};
    std::copy(std::begin(block), std::end(block), state.Block);
    const TSV_SECTION s = Make_TSV_Section(state);
    EXPECT_EQ(s.Kind, TSV_Kind_Two_Flanges_and_Web);
    EXPECT_EQ(s.Tag, 7);
    EXPECT_FLOAT_EQ(s.Bottom.z, 29.5f);
    EXPECT_FLOAT_EQ(s.Web.b, 58.0f);
    const TSV_FORCES F{.M_y = 30000.0};
    TSV_SECTION_RESULT r;
    ASSERT_EQ(Calc_TSV_Section(&F, Yield_Pair, &state, &r), 1);
    EXPECT_NEAR(r.U_My, 30000.0 / M_pl, 1e-6);
}

TEST(PartialForces, TextsOfThePlatesAndTheLoadIncrease)
{
    const TSV_SECTION s = I_Section();
    const TSV_FORCES F{.N = 250.0, .M_y = 30000.0};
    TSV_SECTION_RESULT r;
    ASSERT_EQ(Calc_TSV_Load_Factor(&F, Yield_Pair, &s, &r), 1);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_TSV_Result(file, 0, nullptr, &r), 1);
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text.push_back(static_cast<char>(c));
    }
    std::fclose(file);
    EXPECT_NE(text.find("Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 250.00 kN,  M╬\\y,s╬r = 300.00 kNm\n"),
              std::string::npos);
    char closing[120];
    std::snprintf(closing, sizeof closing, "Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = %.3f\n",
                  r.U);
    EXPECT_NE(text.find(closing), std::string::npos) << text;
    EXPECT_EQ(Write_TSV_Result(nullptr, 0, nullptr, &r), 0);
}

} // namespace

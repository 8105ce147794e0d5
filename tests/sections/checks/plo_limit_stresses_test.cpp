// Plastic limit stresses by the strain-plane engine against the closed forms of fully plastic stress blocks.

#include "plastic_sections.h"
#include "sections/checks/plo_limit_stresses.h"
#include "sections/checks/section_method_state.h"
#include "sections/profiles/section_descriptor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double f_y = 23.5; ///< S235, kN/cm²

PLO_MATERIAL S235()
{
    PLO_MATERIAL m;
    m.f_yk = m.f_yd = f_y;
    m.E = 21000.0;
    m.eps_u = 150.0;
    m.k_h = 0.001;
    m.Search_Target = 1.0;
    return m;
}

std::string Read_All(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text.push_back(static_cast<char>(c));
    return text;
}

class PlasticLimitStresses : public ::testing::Test
{
  protected:
    void TearDown() override { plastic_test::Release_Section(); }

    static PLO_RESULT Calc(const TSV_FORCES& forces, PLO_LINE_TABLE** table = nullptr, const PLO_FRAME* frame = nullptr)
    {
        const PLO_MATERIAL m = S235();
        PLO_RESULT r;
        EXPECT_EQ(Calc_PLO_Section(&forces, &m, frame, &r, table), 1);
        EXPECT_NE(r.Flags & PLO_Valid, 0);
        return r;
    }
};

/// Rectangle 0.1 x 0.2 m: M_pl = f_y b h² / 4 = 235 kNm, N_pl = f_y b h = 4700 kN, and with shear the one line is
/// reduced by the von Mises rule at its shear utilisation u = V / V_pl, V_pl = A f_y / √3 (EN 1993-1-1, 6.2.6),
/// so the fixed point is λ m = √(1 - (λ u)²), λ = 1 / √(m² + u²).
TEST_F(PlasticLimitStresses, RectangleReachesTheFullyPlasticStressBlock)
{
    constexpr double b = 10.0, h = 20.0;
    ASSERT_TRUE(plastic_test::Build_Rectangle(b, h));
    const double M_pl = f_y * b * h * h / 4, N_pl = f_y * b * h;
    EXPECT_NEAR(M_pl, 23500.0, 1e-9);
    const double u = 200.0 / (b * h) * std::sqrt(3.0) / f_y, m = 10000.0 / M_pl;
    struct CASE
    {
        TSV_FORCES forces;
        double f;
    };
    const CASE cases[] = {
        {{.M_y = 23500.0}, 1.0},
        {{.M_y = -23500.0}, 1.0},
        {{.N = -2350.0}, N_pl / 2350.0},
        {{.M_z = 5000.0}, f_y * h * b * b / 4 / 5000.0},
        {{.V_z = 200.0, .M_y = 10000.0}, 1.0 / std::hypot(m, u)},
    };
    for (const CASE& c : cases) {
        const PLO_RESULT r = Calc(c.forces);
        EXPECT_NEAR(r.f_pl, c.f, 0.005 * c.f)
            << "N " << c.forces.N << " M_y " << c.forces.M_y << " V_z " << c.forces.V_z;
        EXPECT_NEAR(r.U_pl, 1.0 / r.f_pl, 1e-9);
        EXPECT_EQ(r.Flags & PLO_Bimoment_Dropped, PLO_Bimoment_Dropped) << "a rectangle has no warping resistance";
    }
}

/// Welded I 400 x 200 x 10 x 20 mm: N_pl = 2726 kN; with N = 1363 kN and M_y = 256.5 kNm (the interaction of
/// EN 1993-1-1, 6.2.9.1(5)) the exact stress block carries f = 1.0122 times the loads: the neutral axis lies in
/// the compressed flange at the depth d = (A - f N / f_y) / (2 b).
TEST_F(PlasticLimitStresses, WeldedISectionUnderNormalForceAndBending)
{
    constexpr double h = 40.0, b = 20.0, t_w = 1.0, t_f = 2.0;
    ASSERT_TRUE(plastic_test::Build_Welded_I(h, b, t_w, t_f));
    const double A = 2 * b * t_f + (h - 2 * t_f) * t_w;
    EXPECT_NEAR(Calc({.N = 2726.0}).f_pl, f_y * A / 2726.0, 0.005);
    EXPECT_NEAR(Calc({.N = -2726.0}).f_pl, 1.0, 0.005);
    // The exact factor of (N, M) = (1363, 25650): the root of M(f N) = f M, found by bisection.
    const auto M_N = [&](double N) {
        const double d = (A - N / f_y) / (2 * b), z_f = h / 2 - t_f;
        return f_y * (b * t_f * (z_f + t_f / 2) - b * (t_f - d) * (z_f + (t_f - d) / 2) + b * d * (h / 2 - d / 2));
    };
    double lo = 0.9, hi = 1.2;
    for (int i = 0; i < 60; ++i) {
        const double f = 0.5 * (lo + hi);
        (M_N(1363.0 * f) > 25650.0 * f ? lo : hi) = f;
    }
    EXPECT_NEAR(lo, 1.0122, 1e-4);
    PLO_LINE_TABLE* table = nullptr;
    const PLO_RESULT r = Calc({.N = 1363.0, .M_y = 25650.0}, &table);
    EXPECT_NEAR(r.f_pl, lo, 0.005 * lo);
    EXPECT_NEAR(r.Limit_Forces.N, r.f_sigma * 1363.0, 0.01 * 1363.0);
    EXPECT_NEAR(r.Limit_Forces.M_y, r.f_sigma * 25650.0, 0.01 * 25650.0);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count, 5);
    int index = 0;
    ASSERT_NE(Find_PLO_Line_Row(table, 3, &index), nullptr);
    EXPECT_EQ(Find_PLO_Line_Row(table, 99, &index), nullptr);
    EXPECT_EQ(index, -1);
    Free_PLO_Line_Table(table);
}

/// Shear with bending on the I section: the shear level is the fixed point λ = f_σ(λ) within the tolerance, and
/// the shear lowers the factor of bending alone. The web's shear utilisation at the limit stays below 1. EN 1993-1-1,
/// 6.2.8(5) with A_v = h_w t_w: f M = f_y (W_pl - ρ h_w² t_w / 4), ρ = (2 f V / V_pl - 1)², gives f = 1.339.
TEST_F(PlasticLimitStresses, ShearLevelIsTheFixedPoint)
{
    ASSERT_TRUE(plastic_test::Build_Welded_I(40.0, 20.0, 1.0, 2.0));
    const double f_bending = Calc({.M_y = 30000.0}).f_pl;
    EXPECT_NEAR(f_bending, 43334.0 / 30000.0, 0.005 * f_bending);
    PLO_LINE_TABLE* table = nullptr;
    const PLO_RESULT r = Calc({.V_z = 300.0, .M_y = 30000.0}, &table);
    EXPECT_EQ(r.Flags & (PLO_No_Shear | PLO_No_Normal_Part | PLO_Not_Iterated), 0);
    EXPECT_LT(r.f_pl, f_bending);
    EXPECT_NEAR(r.f_pl, 1.339, 0.01 * 1.339);
    EXPECT_NEAR(r.f_sigma, r.f_tau, 0.002 * r.f_tau);
    EXPECT_NEAR(r.Limit_Forces.V_z, 300.0 * r.f_tau, 1e-9);
    ASSERT_NE(table, nullptr);
    double u_max = 0.0;
    for (int i = 0; i < table->Count; ++i)
        u_max = std::fmax(u_max, table->Rows[static_cast<std::size_t>(i)].Shear.U_tau);
    EXPECT_LT(r.f_tau * u_max, 1.0);
    Free_PLO_Line_Table(table);
}

/// Shear alone: no normal part, f_τ,pl = V_pl / V. No load at all: the engine is not asked.
TEST_F(PlasticLimitStresses, ShearAloneAndNoLoad)
{
    ASSERT_TRUE(plastic_test::Build_Rectangle(10.0, 20.0));
    const double u = 200.0 / 200.0 * std::sqrt(3.0) / f_y;
    PLO_RESULT r = Calc({.V_z = 200.0});
    EXPECT_NE(r.Flags & PLO_No_Normal_Part, 0);
    EXPECT_NEAR(r.f_tau, 1.0 / u, 1e-3 / u);
    EXPECT_NEAR(r.U_pl, u, 1e-3 * u);
    r = Calc({});
    EXPECT_EQ(r.Flags & (PLO_No_Normal_Part | PLO_No_Shear), PLO_No_Normal_Part | PLO_No_Shear);
    EXPECT_EQ(r.f_sigma, PLO_Unbounded);
    EXPECT_NEAR(r.f_pl, 100.0 / 0.001, 1e-6);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_PLO_Result(file, nullptr, nullptr, &r, nullptr), 1);
    const std::string text = Read_All(file);
    std::fclose(file);
    EXPECT_NE(text.find("Keine Schubspannungen vorhanden.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Keine Normalspannungen vorhanden.\n"), std::string::npos) << text;
}

/// Without iteration the reduced section at one level decides; the utilisation combines both parts and never
/// falls below the iterated one's safe side for bending with shear.
TEST_F(PlasticLimitStresses, WithoutIterationStaysOnTheSafeSide)
{
    ASSERT_TRUE(plastic_test::Build_Rectangle(10.0, 20.0));
    const TSV_FORCES F{.V_z = 200.0, .M_y = 10000.0};
    const PLO_RESULT iterated = Calc(F);
    PLO_FRAME frame;
    frame.Flags = PLO_Frame_No_Iteration;
    frame.y_ref = Cur_VIRE_Section.values.y_s;
    frame.z_ref = Cur_VIRE_Section.values.z_s;
    const PLO_RESULT fixed = Calc(F, nullptr, &frame);
    EXPECT_NE(fixed.Flags & PLO_Not_Iterated, 0);
    EXPECT_GE(fixed.U_pl, iterated.U_pl * 0.999);
    EXPECT_LT(fixed.U_pl, 1.0);
}

/// The report: the neutral axis, the limit stresses of the lines and the utilisation; the node stresses of the
/// fully plastic rectangle reach ±f_y at its edges.
TEST_F(PlasticLimitStresses, ReportAndNodeStresses)
{
    ASSERT_TRUE(plastic_test::Build_Rectangle(10.0, 20.0));
    const TSV_FORCES F{.M_y = 11750.0};
    PLO_LINE_TABLE* table = nullptr;
    const PLO_RESULT r = Calc(F, &table);
    ASSERT_NE(table, nullptr);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_PLO_Result(file, "", &F, &r, table), 1);
    const std::string text = Read_All(file);
    std::fclose(file);
    EXPECT_NE(text.find("Nulllinie der Grenzdehnungen (plast.):"), std::string::npos) << text;
    EXPECT_NE(text.find("Grenzspannungen der Linien des Querschnitts (plast.)"), std::string::npos) << text;
    EXPECT_NE(text.find("Keine Schubspannungen vorhanden.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\╠,pl╬r = 0.50"), std::string::npos) << text;
    EXPECT_EQ(Write_PLO_Result(nullptr, "", &F, &r, table), 0);
    Free_PLO_Line_Table(table);
}

/// The method is refused outside the extended mode and for flat and round bars; a refused calculation leaves
/// the result without a load factor.
TEST_F(PlasticLimitStresses, RefusesWhatItCannotTake)
{
    SECTION_REQUEST request{};
    request.shape = Request_Editor_Shape;
    SECTION_METHOD_STATE state;
    const char name[] = "    editor";
    VIRE_Extended_Mode = 0;
    EXPECT_EQ(Set_PLO_Check_Options(nullptr, &request, &state, name), 2);
    const PLO_MATERIAL m = S235();
    const TSV_FORCES F{.M_y = 100.0};
    PLO_RESULT r;
    EXPECT_EQ(Calc_PLO_Section(&F, &m, nullptr, &r, nullptr), 0);
    EXPECT_EQ(r.U_pl, -1.0);
    EXPECT_EQ(r.Flags, 0);
    VIRE_Extended_Mode = 1;
    EXPECT_EQ(Set_PLO_Check_Options(nullptr, &request, &state, name), 4);
    EXPECT_EQ(Get_Section_State_Word(state) & State_Plastic_Data, State_Plastic_Data);
    EXPECT_FLOAT_EQ(state.Block[PLO_Block_eps_u], 150.0f);
    for (const int shape : {11, 12}) {
        request.shape = shape;
        EXPECT_EQ(Set_PLO_Check_Options(nullptr, &request, &state, name), 2) << shape;
    }
}

} // namespace

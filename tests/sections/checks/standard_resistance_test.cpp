// Plastic resistance of standard sections against hand calculations to EN 1993-1-1, 6.2.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/standard_resistance.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"
#include "support/record_streams.h"

namespace {

/// The list's text; closes the list.
std::string Text_and_Close(std::FILE* list)
{
    std::string text = test_support::Contents_of(list);
    std::fclose(list);
    return text;
}

/// Welded I 400 x 200, t_f 20, t_w 10, f_y 235: A = 11600 mm², W_pl,y = 2·(200·20·190 + 180·10·90) = 1 844 000 mm³.
STEEL_PROFILE Welded_I()
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = PROFILE_I;
    p.h = 400.0;
    p.t_w = 10.0;
    p.b_o = p.b_u = 200.0;
    p.t_fo = p.t_fu = 20.0;
    p.a_o = p.a_u = 4.0;
    EXPECT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    p.steel.Fy = 235.0;
    p.steel.E = 210000.0;
    return p;
}

STANDARD_RESISTANCE_CHECK Run_Chain(STEEL_PROFILE& p, const STANDARD_SECTION_FORCES& forces)
{
    double U = 0.0;
    EXPECT_EQ(
        Check_Standard_Section_Resistance(&p, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, &U, nullptr, nullptr, 0),
        Standard_Checked);
    STANDARD_RESISTANCE_CHECK c;
    c.Forces = forces;
    c.Type = p.type;
    c.f_y = 235.0;
    c.A = c.A_V = p.values.A;
    c.N_pl = c.N_Rd.Value = c.A * 235.0;
    c.M_pl_y = c.M_y_Rd.Value = p.values.W_pl_y * 235.0;
    c.M_pl_z = c.M_z_Rd.Value = p.values.W_pl_z * 235.0;
    c.Tau_Rd = 235.0 / std::sqrt(3.0);
    c.V_pl_y = c.V_y_Rd.Value = p.values.A_vy * c.Tau_Rd;
    c.V_pl_z = c.V_z_Rd.Value = p.values.A_vz * c.Tau_Rd;
    Calc_Standard_Section_Utilisation(c, p);
    return c;
}

TEST(Standard_Resistance, Welded_I_Plastic_Resistances_and_N_M_Interaction)
{
    STEEL_PROFILE p = Welded_I();
    EXPECT_NEAR(p.values.A * 235.0 * 1e-3, 2726.0, 0.5);
    EXPECT_NEAR(p.values.W_pl_y * 235.0 * 1e-6, 433.3, 0.05);

    // N = 1363 kN (n = 0.5): a = (11600 − 8000)/11600, M_N,y,Rd = M_pl,y·(1 − n)/(1 − 0.5·a) = 256.5 kNm.
    const double M_Ed = 200.0e6;
    const STANDARD_RESISTANCE_CHECK c = Run_Chain(p, {-1363.0e3, M_Ed, 0, 0, 0, 0, 0, 0});
    EXPECT_NEAR(c.n, 0.5, 1e-3);
    EXPECT_NEAR(c.a, 3600.0 / 11600.0, 1e-12);
    EXPECT_NEAR(c.M_y_Rd.Value * 1e-6, 256.5, 256.5 * 0.005);
    EXPECT_EQ(c.M_y_Rd.Label, "pl,N,");
    EXPECT_NEAR(c.U, M_Ed / c.M_y_Rd.Value, 1e-12);

    // N below N_c,lim = min(0.25·N_pl, 0.5·h_w·t_w·f_y) = 423 kN keeps M_pl,y.
    const STANDARD_RESISTANCE_CHECK low = Run_Chain(p, {-400.0e3, M_Ed, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(low.f_N_y, 1.0);
    EXPECT_EQ(low.M_y_Rd.Label, "pl,");
}

TEST(Standard_Resistance, Shear_Reduction_and_Biaxial_Exponents)
{
    STEEL_PROFILE p = Welded_I();
    const double V_pl_z = p.values.A_vz * 235.0 / std::sqrt(3.0);
    // Up to half the shear resistance: no reduction.
    STANDARD_RESISTANCE_CHECK c = Run_Chain(p, {0, 100.0e6, 0, 0, 0.5 * V_pl_z, 0, 0, 0});
    EXPECT_EQ(c.Rho_z, 0.0);
    EXPECT_EQ(c.M_y_Rd.Label, "pl,");
    // V = 0.75·V_pl: ρ = (1.5 − 1)² = 0.25 on the web part of W_pl,y; then N reduces further: "pl,V,N,".
    c = Run_Chain(p, {-1000.0e3, 100.0e6, 0, 0, 0.75 * V_pl_z, 0, 0, 0});
    EXPECT_NEAR(c.Rho_z, 0.25, 1e-12);
    EXPECT_EQ(c.M_y_Rd.Label, "pl,V,N,");
    EXPECT_EQ(c.N_Rd.Label, "pl,V,");

    // Biaxial bending of an I section: β = 1 for n < 0.2, 5·n above.
    c = Run_Chain(p, {-0.1 * 2726.0e3, 100.0e6, 20.0e6, 0, 0, 0, 0, 0});
    EXPECT_EQ(c.Exponent_y, 2.0);
    EXPECT_EQ(c.Exponent_z, 1.0);
    c = Run_Chain(p, {-0.3 * 2726.0e3, 100.0e6, 20.0e6, 0, 0, 0, 0, 0});
    EXPECT_NEAR(c.Exponent_z, 1.5, 1e-3);
}

TEST(Standard_Resistance, Shear_Reduction_Line_Compares_Half_the_Resistance_with_the_Force)
{
    // Welded I 400 × 200 × 10 × 20: A_vz = 10·360 = 3600 mm², V_pl,z,Rd = 3600·235/√3 = 488.43 kN, half 244.22 kN.
    struct CASE
    {
        double V_z; // N
        const char* line;
    };
    const CASE cases[] = {
        {100.0e3, "Rd╬r = 244.22 kN  >  |V╬\\z,Ed╬r| = 100.00 kN:  ╦╬\\z╬r = 0"},
        {300.0e3, "Rd╬r = 244.22 kN  <  |V╬\\z,Ed╬r| = 300.00 kN:  ╦╬\\z╬r = (|V"},
    };
    for (const CASE& c : cases) {
        STEEL_PROFILE p = Welded_I();
        double U_max = 0.0, U = 0.0, U_ct = 0.0;
        std::FILE* list = std::tmpfile();
        ASSERT_NE(list, nullptr);
        Check_Standard_Section_Resistance(&p, 1.0, 0, 0, 1, 0, 100.0e6, 0, 0, c.V_z, 0, 0, 0, &U_max, &U, &U_ct, list,
                                          2);
        End_OLI_Paragraph(list);
        const std::string text = Text_and_Close(list);
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
}

TEST(Standard_Resistance, Hollow_Sections_Need_Class_Two_for_a_Plastic_Resistance)
{
    // Circular hollow sections of S235 (ε = 1) in bending: d/t = 300/3.5 = 85.7 > 70ε² is class 3 (Table 5.2), no
    // plastic resistance; d/t = 300/10 = 30 is class 1.
    struct CASE
    {
        double t;
        int expected;
    };
    for (const CASE c : {CASE{3.5, Standard_Not_Applicable}, CASE{10.0, Standard_Checked}}) {
        STEEL_PROFILE tube;
        Init_Profile(&tube);
        tube.type = PROFILE_CHS;
        tube.h = 300.0;
        tube.t_w = c.t;
        ASSERT_EQ(Check_Profile(&tube, nullptr, 0, ""), 0);
        tube.steel.Fy = 235.0;
        tube.steel.E = 210000.0;
        double U_max = 0.0, U = 0.0;
        EXPECT_EQ(Check_Standard_Section_Resistance(&tube, 1.0, 0, 0, 1, 0, 20.0e6, 0, 0, 0, 0, 0, 0, &U_max, &U,
                                                    nullptr, nullptr, 0),
                  c.expected)
            << c.t;
    }
}

TEST(Standard_Resistance, Admission_and_Report)
{
    STEEL_PROFILE p = Welded_I();
    double U_max = 0.0, U = 0.0, U_ct = 0.0;
    // Warping torsion on an I section is refused.
    EXPECT_EQ(Check_Standard_Section_Resistance(&p, 1.0, 0, 0, 1, 0, 100e6, 0, 0, 0, 0, 0, 1.0e6, &U_max, &U, &U_ct,
                                                nullptr, 0),
              Standard_Not_Applicable);
    // An unequal welded box is refused.
    STEEL_PROFILE box;
    Init_Profile(&box);
    box.type = PROFILE_RHS;
    box.h = 300.0;
    box.t_w = 10.0;
    box.b_o = 200.0;
    box.b_u = 200.0;
    box.t_fo = 10.0;
    box.t_fu = 12.5;
    EXPECT_EQ(Check_Standard_Section_Resistance(&box, 1.0, 0, 0, 1, 0, 100e6, 0, 0, 0, 0, 0, 0, &U_max, &U, &U_ct,
                                                nullptr, 0),
              Standard_Not_Applicable);
    // All forces zero: nothing to check.
    EXPECT_EQ(
        Check_Standard_Section_Resistance(&p, 1.0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, &U_max, &U, &U_ct, nullptr, 1),
        Standard_Checked);
    EXPECT_EQ(U, 0.0);

    // The whole check with its report: U of the N–M interaction, the reduced label in the text.
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Check_Standard_Section_Resistance(&p, 1.0, 0, 0, 1, -1363.0e3, 200.0e6, 0, 0, 0, 0, 0, 0, &U_max, &U,
                                                &U_ct, list, 2),
              Standard_Checked);
    End_OLI_Paragraph(list);
    EXPECT_NEAR(U, 200.0 / 256.5, 0.005);
    EXPECT_GE(U_max, U);
    const std::string text = Text_and_Close(list);
    EXPECT_NE(text.find("pl,N,"), std::string::npos);
    if (std::getenv("SP_SHOW_REPORT") != nullptr)
        std::fputs(text.c_str(), stdout);
}

// The resistance line prints the area it takes with three decimals: welded I 400 × 200 × 20 / 10.33 (a = 4 mm),
// A = 2·200·20 + 360·10.33 = 11718.8 mm², N_pl,Rd = 11718.8 · 235 = 2753.92 kN. The profile's A = 117.19 cm² gave
// 2753.97 kN.
TEST(Standard_Resistance, The_Resistance_Line_Prints_the_Area_It_Takes)
{
    STEEL_PROFILE p = Welded_I();
    p.t_w = 10.33;
    ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    p.steel.Fy = 235.0;
    ASSERT_NEAR(p.values.A, 11718.8, 1e-6);
    double U_max = 0.0, U = 0.0, U_ct = 0.0;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Check_Standard_Section_Resistance(&p, 1.0, 0, 0, 1, -500.0e3, 100.0e6, 0, 0, 0, 0, 0, 0, &U_max, &U,
                                                &U_ct, list, 2),
              Standard_Checked);
    End_OLI_Paragraph(list);
    const std::string text = Text_and_Close(list);
    EXPECT_NE(text.find("= 2753.92 kN (A = 117.188 cm²)"), std::string::npos) << text;
}

} // namespace

namespace {

// EN 1993-1-5, 5.1(2): a web with h_w/t_w above 72ε/η has no plastic shear resistance of its own; the closed
// formulas leave such a section (its webs under shear) to the general check. S235, ε = 1, η = 1.2: the limit is 60
// (72 without an annex, η = 1). Welded I 400 × 200 × 4.5 / 20: h_w/t_w = 360/4.5 = 80 > 72, yet below the class-2
// limit 83ε of a web in bending (Table 5.2), so without shear it keeps its plastic resistance. The two webs of a
// rectangular hollow section 400 × 200 × 4 / 10: h_w/t_w = 380/4 = 95.
TEST(Standard_Resistance, Slender_Webs_under_Shear_Are_Left_to_the_General_Check)
{
    struct CASE
    {
        int type;
        double t_w, V_z, M_y;
        int expected;
    };
    const CASE cases[] = {
        {PROFILE_I, 4.5, 100.0e3, 0.0, Standard_Not_Applicable},   // 80 > 72
        {PROFILE_I, 4.5, 0.0, 100.0e6, Standard_Checked},          // no shear: the web's slenderness is no matter
        {PROFILE_I, 10.0, 100.0e3, 0.0, Standard_Checked},         // 36: stocky
        {PROFILE_RHS, 4.0, 100.0e3, 0.0, Standard_Not_Applicable}, // 95 > 72
        {PROFILE_RHS, 10.0, 100.0e3, 0.0, Standard_Checked},       // 38: stocky
    };
    for (const CASE& c : cases) {
        STEEL_PROFILE p;
        Init_Profile(&p);
        p.type = c.type;
        p.h = 400.0;
        p.t_w = c.t_w;
        p.b_o = p.b_u = 200.0;
        p.t_fo = p.t_fu = c.type == PROFILE_RHS ? 10.0 : 20.0;
        ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
        p.steel.Fy = 235.0;
        p.steel.E = 210000.0;
        double U = 0.0;
        EXPECT_EQ(Check_Standard_Section_Resistance(&p, 1.0, 0, 0, 1, 0, c.M_y, 0, 0, c.V_z, 0, 0, 0, nullptr, &U,
                                                    nullptr, nullptr, 0),
                  c.expected)
            << c.type << " t_w " << c.t_w;
    }
}

} // namespace

namespace {

std::string Report_of(STEEL_PROFILE& p, double N, double M_y, double V_z)
{
    std::FILE* list = std::tmpfile();
    double U = 0.0;
    EXPECT_EQ(
        Check_Standard_Section_Resistance(&p, 1.0, 0, 0, 1, N, M_y, 0, 0, V_z, 0, 0, 0, nullptr, &U, nullptr, list, 1),
        Standard_Checked);
    End_OLI_Paragraph(list);
    std::rewind(list);
    std::string text;
    for (int c = std::fgetc(list); c != EOF; c = std::fgetc(list))
        text += static_cast<char>(c);
    std::fclose(list);
    return text;
}

// Each reduction line names its product and its factors so that they give the product. Welded I 400 × 200 × 10 /
// 20, S235, V_z = 400 kN, M_y = 200 kNm (EN 1993-1-1):
//   V_pl,z,Rd = 3600 · 235/√3 = 488.44 kN; ρ_z = (400/244.22 − 1)² = 0.4069                           (6.2.8)
//   W_pl,y,f = 2 · 200 · 20 · 190 = 1 520 000, W_pl,w = 324 000 mm³:
//   M_pl,V,y,Rd = (1 844 000 − 0.4069 · 324 000) · 235 = 402.36 kNm
//   N = −1000 kN: A_red = 11 600 − 0.4069 · 3600 = 10 135 mm², N_pl,V,Rd = 2381.78 kN, n = 0.4199,
//   a = (10 135 − 8000)/10 135 = 0.2107; N > N_c,lim = 0.5 · (1 − ρ) · 360 · 10 · 235 = 250.9 kN, so
//   f_N,y = (1 − n)/(1 − 0.5 a) = 0.6485 and M_pl,V,N,y,Rd = M_pl,V,y,Rd · f_N,y = 260.91 kNm    (6.2.9.1, 6.36)
//   N = −100 kN is below N_c,lim: f_N,y = 1 and the resistance keeps its name M_pl,V,y,Rd.
TEST(Standard_Resistance, Reduction_Lines_Name_the_Factors_of_Their_Product)
{
    STEEL_PROFILE p = Welded_I();
    std::string text = Report_of(p, -1000.0e3, 200.0e6, 400.0e3);
    EXPECT_NE(text.find("M╬\\pl,V,y,Rd╬r = 402.36 kNm"), std::string::npos) << text;
    EXPECT_NE(text.find("M╬\\pl,V,N,y,Rd╬r = M╬\\pl,V,y,Rd╬r" + std::string(OLI_Times_Sign) +
                        "f╬\\N,y╬r = 260.91 kNm,  f╬\\N,y╬r = 0.648"),
              std::string::npos)
        << text;
    text = Report_of(p, -100.0e3, 200.0e6, 400.0e3);
    EXPECT_NE(text.find("M╬\\pl,V,y,Rd╬r = M╬\\pl,V,y,Rd╬r" + std::string(OLI_Times_Sign) +
                        "f╬\\N,y╬r = 402.36 kNm,  f╬\\N,y╬r = 1.000"),
              std::string::npos)
        << text;
    // Without shear the axial reduction starts from M_pl,y,Rd = 433.34 kNm.
    text = Report_of(p, -1000.0e3, 200.0e6, 0.0);
    EXPECT_NE(text.find("M╬\\pl,N,y,Rd╬r = M╬\\pl,y,Rd╬r"), std::string::npos) << text;
}

} // namespace

namespace {

// A welded box 300 × 200 × 10 of S235 (square corners, γ_M0 = 1.0) under N with M_z or M_y (EN 1993-1-1, 6.2.9.1(5)):
//   A = 300 · 200 − 280 · 180 = 9600 mm², N_pl,Rd = 2256 kN; N = 1128 kN: n = 0.5
//   W_pl,z = (300 · 200² − 280 · 180²)/4 = 732 000 mm³, M_pl,z,Rd = 172.02 kNm
//   a_f = (A − 2 h t)/A = (9600 − 6000)/9600 = 0.375 with the whole depth h = 300 mm                     (6.40)
//   M_N,z,Rd = 172.02 · 0.5/(1 − 0.1875) = 105.86 kNm; M_z = 107 kNm: U = 1.011
//   (the clear height 280 mm gave a_f = 4000/9600 = 0.417, M_N,z,Rd = 108.65 kNm and U = 0.985, a pass)
//   W_pl,y = (200 · 300² − 180 · 280²)/4 = 972 000 mm³, M_pl,y,Rd = 228.42 kNm;
//   a_w = (9600 − 2 · 200 · 10)/9600 = 0.583, taken as 0.5: M_N,y,Rd = 228.42 · 0.5/0.75 = 152.28 kNm     (6.39)
TEST(Standard_Resistance, A_Box_under_Axial_Force_Takes_a_f_with_Its_Whole_Depth)
{
    STEEL_PROFILE box;
    Init_Profile(&box);
    box.type = PROFILE_RHS;
    box.h = 300.0;
    box.b_o = box.b_u = 200.0;
    box.t_w = box.t_fo = box.t_fu = 10.0;
    ASSERT_EQ(Check_Profile(&box, nullptr, 0, ""), 0);
    box.steel.Fy = 235.0;
    box.steel.E = 210000.0;
    ASSERT_NEAR(box.values.A, 9600.0, 1e-6);
    ASSERT_NEAR(box.values.W_pl_z, 732000.0, 1.0);
    ASSERT_NEAR(box.values.W_pl_y, 972000.0, 1.0);

    const STANDARD_RESISTANCE_CHECK z = Run_Chain(box, {-1128.0e3, 0, 107.0e6, 0, 0, 0, 0, 0});
    EXPECT_NEAR(z.a_z, 0.375, 1e-12);
    EXPECT_NEAR(z.M_z_Rd.Value * 1e-6, 105.86, 0.01);
    EXPECT_NEAR(z.U, 1.011, 0.001);
    const STANDARD_RESISTANCE_CHECK y = Run_Chain(box, {-1128.0e3, 150.0e6, 0, 0, 0, 0, 0, 0});
    EXPECT_NEAR(y.a, 0.5, 1e-12);
    EXPECT_NEAR(y.M_y_Rd.Value * 1e-6, 152.28, 0.01);

    // The list prints the a_f its factor takes: 0.5/(1 − 0.5 · 0.375) = 0.615.
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    double U = 0.0;
    EXPECT_EQ(Check_Standard_Section_Resistance(&box, 1.0, 0, 0, 1, -1128.0e3, 0, 107.0e6, 0, 0, 0, 0, 0, nullptr, &U,
                                                nullptr, list, 2),
              Standard_Checked);
    End_OLI_Paragraph(list);
    const std::string text = Text_and_Close(list);
    EXPECT_NE(text.find("f╬\\N,z╬r = 0.615,  n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.500,  a = 0.375"), std::string::npos)
        << text;
    EXPECT_GT(U, 1.0);
}

} // namespace

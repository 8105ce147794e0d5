// The c/t check of the current thin-walled section against hand values of EN 1993-1-1, Table 5.2.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "sections/checks/section_class.h"
#include "sections/checks/section_class_check.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"
#include "standards/materials/steel_material.h"
#include "support/test_paths.h"

namespace {

class SectionClassCheck : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Init_Profile_Manager_Link(nullptr);
        Invalidate_Section_Cache();
    }
    void TearDown() override { EC3_NAD_Version = Saved_Edition; }
    int Saved_Edition = EC3_NAD_Version;
};

STEEL_PROFILE Welded_I(double h, double t_w, double b, double t_f)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = h, p.t_w = t_w;
    p.b_o = p.b_u = b;
    p.t_fo = p.t_fu = t_f;
    p.a_o = p.a_u = 0.0; // no weld corners: the web's c is h − 2·t_f
    Check_Profile(&p, nullptr, 0, nullptr);
    p.steel.Fy = 235.0;
    p.steel.E = 210000.0;
    return p;
}

std::string Read_All(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

/// Runs the check with a list at detail 2 and returns its text.
std::string Checked_Text(const STEEL_PROFILE& p, const SECTION_CLASS_OPTIONS& o, const SECTION_FORCES& f, double* U)
{
    std::FILE* list = std::tmpfile();
    EXPECT_EQ(Check_Section_Class(&p, o, f, U, list, 2), 0);
    return Read_All(list);
}

TEST_F(SectionClassCheck, RolledIPE300InBendingIsClass1)
{
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    ipe.steel.Fy = 235.0;
    ipe.steel.E = 210000.0;
    SECTION_CLASS_OPTIONS o;
    o.allowed_class = 1; // plastic method: class 2
    SECTION_FORCES f;
    f.M_y = 100.0;
    double U = 0.0;
    const std::string text = Checked_Text(ipe, o, f, &U);
    // Flange c = (150 − 7.1)/2 − 15 = 56.45 mm, c/t = 5.28 ≤ 9ε; web c = 248.6 mm, c/t = 35.0 ≤ 72ε.
    // Against class 2: max(5.28/10, 35.0/83) = 0.528.
    EXPECT_NEAR(U, 0.528, 0.01);
    EXPECT_NE(text.find("Querschnitt in Klasse 1"), std::string::npos) << text;
    EXPECT_NE(text.find("(bzgl. Querschnittsklasse 2)"), std::string::npos) << text;
}

// The list shows how each governing ratio was found: c, t, c/t, the limit as a multiple of ε and the ε taken.
// IPE 300 of S355 (published I_y = 8356 cm⁴) under M_y = 140 kNm, V_z = 110 kN, against class 3 with 5.5.2(9):
//   flange at its mid-line z = 150 − 10.7/2: σ = 140e6 · 144.65/83.56e6 = 242.35 N/mm², ε = √(235/242.35) = 0.985;
//     c/t = 56.45/10.7 = 5.28 against 21ε√k_σ = 13.77ε = 13.56 with k_σ = 0.57 − 0.21ψ + 0.07ψ² = 0.43 at ψ = 1
//     (EN 1993-1-5 Table 4.2), printed with it: U = 0.389;
//   web at the end of its root radius z = 150 − 10.7 − 15 = 124.3: σ = 208.26, ε = √(235/208.26) = 1.062, ψ = −1;
//     c/t = 248.6/7.1 = 35.01 against 42ε/(0.67 − 0.33) = 123.53ε = 131.22: U = 0.267 (no k_σ in this limit).
TEST_F(SectionClassCheck, TheListShowsTheFiguresOfEachRatio)
{
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    ipe.steel.Fy = 355.0;
    ipe.steel.E = 210000.0;
    SECTION_CLASS_OPTIONS o;
    SECTION_FORCES f;
    f.M_y = 140.0, f.V_z = 110.0;
    double U = 0.0;
    const std::string text = Checked_Text(ipe, o, f, &U);
    const double sigma_f = 140e6 * 144.65 / 83.56e6, sigma_w = 140e6 * 124.3 / 83.56e6;
    EXPECT_NEAR(U, 56.45 / 10.7 / (21.0 * std::sqrt(0.43) * std::sqrt(235.0 / sigma_f)), 0.001);
    // The interpolated limits and ε print the digits that give their product: 21·√0.43 = 13.7706, ε = 0.98471 and
    // 13.7706·0.98471 = 13.560; 42/0.34 = 123.5294, ε = 1.06226 and 123.5294·1.06226 = 131.22.
    for (const char* figures :
         {"c/t = 56.5/10.7 = 5.28 < 13.7706", "= 13.56 (¥ = 0.98471 für", "N/mm²,  k╬\\╠╬r = 0.430)",
          "Ausnutzung U╬\\c/t╬r = 0.267", "c/t = 248.6/7.1 = 35.01 < 123.5294", "= 131.22", "(¥ = 1.06226 für",
          ",  Ê = -1.00)"}) {
        EXPECT_NE(text.find(figures), std::string::npos) << figures << "\n" << text;
    }
    EXPECT_NEAR(35.01 / (123.53 * std::sqrt(235.0 / sigma_w)), 0.267, 0.0005);

    // Detail 1 shows the governing ratio beside the one utilisation.
    std::FILE* list = std::tmpfile();
    ASSERT_EQ(Check_Section_Class(&ipe, o, f, &U, list, 1), 0);
    const std::string short_text = Read_All(list);
    EXPECT_NE(short_text.find("c/t = 56.5/10.7 = 5.28 < 13.77"), std::string::npos) << short_text;
}

// Table 5.2 measures c of a rolled section from its root radius r, t the flange thickness t_f of the profile's
// table, also where the flange faces slope (IPN, UPN, EN 10055 tees):
//   UPN 200 (200 × 75 × 8.5 × 11.5, r = 11.5): flange c = b − t_w − r = 75 − 8.5 − 11.5 = 55.0, c/t = 4.78;
//     web c = h − 2t_f − 2r = 200 − 23 − 23 = 154.0, c/t = 18.12;
//   IPN 200 (200 × 90 × 7.5 × 11.3, r = 7.5): flange c = (b − t_w − 2r)/2 = (90 − 7.5 − 15)/2 = 33.75,
//     c/t = 2.99; web c = 200 − 22.6 − 15 = 162.4, c/t = 21.65;
//   T 100 (100 × 100 × 11 × 11, r = 11): flange c = (100 − 11 − 22)/2 = 33.5, c/t = 3.05;
//     stem c = h − t_f − r = 100 − 11 − 11 = 78.0, c/t = 7.09.
// Under uniform compression the list shows the largest ratio of each kind of part.
TEST_F(SectionClassCheck, SlopedFlangesTakeTheClearWidthsOfTheirTable)
{
    struct CASE
    {
        const char* name;
        double c_t[3]; // flange, web, the other flange (tee: its stem) by hand
        const char* outstand;
        const char* internal; // nullptr: the tee has no internal part
    };
    const CASE cases[] = {
        {"UPN200", {55.0 / 11.5, 154.0 / 8.5, 55.0 / 11.5}, "c/t = 55.0/11.5 = 4.78", "c/t = 154.0/8.5 = 18.12"},
        {"IPN200", {33.75 / 11.3, 33.75 / 11.3, 162.4 / 7.5}, "c/t = 33.8/11.3 = 2.99", "c/t = 162.4/7.5 = 21.65"},
        {"T100", {33.5 / 11.0, 33.5 / 11.0, 78.0 / 11.0}, "c/t = 78.0/11.0 = 7.09", nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        STEEL_PROFILE p;
        Init_Profile(&p);
        ASSERT_EQ(Set_Library_Profile(&p, c.name), 0);
        p.steel.Fy = 235.0;
        p.steel.E = 210000.0;
        SECTION_CLASS_OPTIONS o;
        o.no_stress_rule = 1;
        SECTION_FORCES f;
        f.N = -100.0;
        double U = 0.0;
        const std::string text = Checked_Text(p, o, f, &U);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(Cur_Section_Work.parts[i].c_t, c.c_t[i], 0.005) << "part " << i;
        }
        EXPECT_NE(text.find(c.outstand), std::string::npos) << text;
        if (c.internal != nullptr) {
            EXPECT_NE(text.find(c.internal), std::string::npos) << text;
        }
    }
}

TEST_F(SectionClassCheck, SlenderWeldedWebInCompressionIsClass4)
{
    const STEEL_PROFILE p = Welded_I(1000.0, 6.0, 300.0, 20.0);
    SECTION_CLASS_OPTIONS o;
    o.no_stress_rule = 1;
    SECTION_FORCES f;
    f.N = -500.0; // kN, compression
    double U = 0.0;
    const std::string text = Checked_Text(p, o, f, &U);
    // Table 5.2 measures the web's c between the flange faces where there is no weld: c/t = 960/6 = 160 against
    // 42ε of class 3 in uniform compression: U = 3.81.
    EXPECT_NEAR(U, 160.0 / 42.0, 0.01);
    EXPECT_NE(text.find("Querschnitt in Klasse 4"), std::string::npos) << text;
    EXPECT_NE(text.find("nicht ok"), std::string::npos) << text;
}

TEST_F(SectionClassCheck, TheLimitsOfTheEditionInForceApply)
{
    // Web of a welded I without weld corners, c = h − 2·t_f (Table 5.2): c/t = 240/6 = 40 in uniform compression,
    // class 3 below 42ε (2005), class 4 above 38ε (2025).
    const STEEL_PROFILE p = Welded_I(280.0, 6.0, 200.0, 20.0);
    SECTION_CLASS_OPTIONS o;
    o.no_stress_rule = 1;
    SECTION_FORCES f;
    f.N = -100.0;
    double U = 0.0;
    EC3_NAD_Version = 0;
    std::string text = Checked_Text(p, o, f, &U);
    EXPECT_NEAR(U, 40.0 / 42.0, 0.01);
    EXPECT_NE(text.find("Querschnitt in Klasse 3"), std::string::npos) << text;
    EC3_NAD_Version = 1;
    text = Checked_Text(p, o, f, &U);
    EXPECT_NEAR(U, 40.0 / 38.0, 0.01);
    EXPECT_NE(text.find("Querschnitt in Klasse 4"), std::string::npos) << text;
}

TEST_F(SectionClassCheck, ClassesOneAndTwoTakeThePlasticStressDistribution)
{
    // Welded I 240 × 120 × 3.7 / 10, a = 2 raised to 3 mm, S235: web c = 240 − 20 − 2·3·√2 = 211.51 mm,
    // c/t = 57.17. Under N = 93 kN compression and M_y = 68 kNm the plastic neutral axis lies
    // N/(2·t_w·f_y) = 53.48 mm off the middle of the web: α = 0.5 + 53.48/211.51 = 0.7529 (Table 5.2).
    // Class 2: 2005 456ε/(13α − 1) = 51.89, U = 1.102; 2025 188ε/(6.53α − 1) = 48.00, U = 1.191. The elastic
    // α = 1/(1 − ψ) ≈ 0.57 would have let the web pass as class 2.
    STEEL_PROFILE p = Welded_I(240.0, 3.7, 120.0, 10.0);
    p.a_o = p.a_u = 2.0;
    Check_Profile(&p, nullptr, 0, nullptr);
    p.steel.Fy = 235.0;
    p.steel.E = 210000.0;
    SECTION_CLASS_OPTIONS o;
    o.no_stress_rule = 1;
    o.allowed_class = 1;
    SECTION_FORCES f;
    f.N = -93.0;
    f.M_y = 68.0;
    const double c_t = (220.0 - 6.0 * std::sqrt(2.0)) / 3.7;
    const double alpha = 0.5 + 93000.0 / (2 * 3.7 * 235.0) / (220.0 - 6.0 * std::sqrt(2.0));
    double U = 0.0;
    EC3_NAD_Version = 0;
    Checked_Text(p, o, f, &U);
    EXPECT_NEAR(U, c_t / (456.0 / (13 * alpha - 1)), 0.005);
    EC3_NAD_Version = 1;
    Checked_Text(p, o, f, &U);
    EXPECT_NEAR(U, c_t / (188.0 / (6.53 * alpha - 1)), 0.005);
    // Pure bending: α = 0.5, the web against 83ε: U = 57.17/83 = 0.689.
    f.N = 0.0;
    Checked_Text(p, o, f, &U);
    EXPECT_NEAR(U, c_t / 83.0, 0.005);
}

// Welded I 652 × 300 × 8 / 45, a = 5 mm, S355 (EN 1993-1-1:2005 Table 3.1: f_y = 335 N/mm² for the 45 mm flanges,
// 355 N/mm² for the 8 mm web). The web's ε takes the web's f_y: √(235/355) = 0.8136, not √(235/335) = 0.8375 of the
// thickest part. c = 652 − 90 − 2·5·√2 = 547.86 mm, c/t = 68.48; under M_y alone α = 0.5 and the class 2 limit is
// 83ε = 67.53: U = 1.014, class 3, no plastic resistance (the flanges' ε gave 69.52 and U = 0.985, class 2).
TEST_F(SectionClassCheck, EachPartTakesTheEpsilonOfItsOwnThickness)
{
    EC3_NAD_Version = 0;
    STEEL_PROFILE p = Welded_I(652.0, 8.0, 300.0, 45.0);
    p.a_o = p.a_u = 5.0;
    Check_Profile(&p, nullptr, 0, nullptr);
    p.steel.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Steel_Material(&p.steel, Get_Max_Profile_Thickness(&p), nullptr, 0, ""), 0);
    ASSERT_DOUBLE_EQ(p.steel.Fy, 335.0);
    const double c_t = (652.0 - 90.0 - 10.0 * std::sqrt(2.0)) / 8.0;
    const double U_web = c_t / (83.0 * std::sqrt(235.0 / 355.0));
    EXPECT_NEAR(U_web, 1.014, 0.0005);

    SECTION_CLASS_OPTIONS o;
    o.no_stress_rule = 1;
    o.allowed_class = 1;
    SECTION_FORCES f;
    f.M_y = 2000.0;
    double U = 0.0;
    const std::string text = Checked_Text(p, o, f, &U);
    EXPECT_NEAR(U, U_web, 0.002) << text;
    EXPECT_NE(text.find("Querschnitt in Klasse 3"), std::string::npos) << text;

    // The classification of the parametric profile that admits the plastic method: the same web, the same class.
    int web = 0;
    double U_2 = 0.0;
    EXPECT_EQ(
        Classify_Profile_Section(&p, 0.0, 2000.0e6, 0.0, 1.0, 1, 0, nullptr, nullptr, &web, 2, &U_2, nullptr, 0, ""),
        3);
    EXPECT_EQ(web, 3);
    EXPECT_NEAR(U_2, U_web, 0.002);
}

// The bounds the limits take are printed where they act, so that the printed figures give the printed limit.
// Welded I 300 × 8 / 150 × 12 of S235 without weld corners: A = 2·150·12 + 276·8 = 5808 mm²,
// I_y = 2·(150·12³/12 + 150·12·144²) + 8·276³/12 = 88.709e6 mm⁴. Under N = 300 kN tension and M_y = 100 kNm the
// web's line ends on the flanges' mid-lines, z = ±144, carry σ = 300e3/5808 ∓ 100e6·144/88.709e6 = 51.65 ∓ 162.33:
// σ_1 = −110.68, σ_2 = 213.98 N/mm².
//   Class 3: σ_2/σ_1 = −1.93, taken as ψ = −1, limit 42ε/(0.67 − 0.33) = 123.53ε (c/t = 276/8 = 34.50).
//   Class 2: the plastic neutral axis 300e3/(2·8·235) = 79.79 mm off the web's middle gives α = 0.5 − 79.79/276 =
//   0.211, and the limits of α = 0.5: 83ε (41.5ε/α would be 196.7ε).
TEST_F(SectionClassCheck, TheBoundsOfPsiAndAlphaArePrintedWhereTheyAct)
{
    EC3_NAD_Version = 0;
    const STEEL_PROFILE p = Welded_I(300.0, 8.0, 150.0, 12.0);
    SECTION_CLASS_OPTIONS o;
    o.no_stress_rule = 1;
    SECTION_FORCES f;
    f.N = 300.0;
    f.M_y = 100.0;
    double U = 0.0;
    std::string text = Checked_Text(p, o, f, &U);
    for (const char* figures : {"c/t = 276.0/8.0 = 34.50 < 123.5294", ",  Ê = -1.00)\n",
                                "╠╬\\1╬r = -110.68 N/mm²,  ╠╬\\2╬r = 213.98 N/mm²:  Ê = max(╠╬\\2╬r/╠╬\\1╬r, -1) = "
                                "max(-1.93, -1) = -1.00\n"}) {
        EXPECT_NE(text.find(figures), std::string::npos) << figures << "\n" << text;
    }
    o.allowed_class = 1;
    text = Checked_Text(p, o, f, &U);
    EXPECT_NE(text.find("c/t = 276.0/8.0 = 34.50 < 83.00"), std::string::npos) << text;
    EXPECT_NE(text.find(",  ║ = 0.211 < 0.5: Grenzwert mit ║ = 0.5)"), std::string::npos) << text;

    // Pure bending: ψ = −1 and α = 0.5 exactly, no bound to print.
    f.N = 0.0;
    o.allowed_class = 0;
    text = Checked_Text(p, o, f, &U);
    EXPECT_EQ(text.find("max("), std::string::npos) << text;
    o.allowed_class = 1;
    text = Checked_Text(p, o, f, &U);
    EXPECT_NE(text.find(",  ║ = 0.500)"), std::string::npos) << text;
}

TEST_F(SectionClassCheck, ForcesBelowTheirNoiseNeedNoCheck)
{
    const STEEL_PROFILE p = Welded_I(400.0, 10.0, 200.0, 20.0);
    SECTION_FORCES f;
    f.N = 0.005;
    f.M_y = 0.00005;
    double U = 7.0;
    const std::string text = Checked_Text(p, SECTION_CLASS_OPTIONS{}, f, &U);
    EXPECT_EQ(U, 0.0);
    EXPECT_NE(text.find("Schnittgrößen = 0: Nachweis nicht erforderlich"), std::string::npos) << text;
}

TEST(SectionClassOfUtilisations, LowestClassWhoseLimitsAllPartsMeet)
{
    struct CASE
    {
        double U1, U2, U3;
        int Expected;
    };
    const CASE cases[] = {
        {0.9, 0.8, 0.6, 1}, {1.0005, 0.9, 0.7, 1}, {1.2, 0.95, 0.8, 2}, {1.5, 1.2, 0.9, 3}, {2.0, 1.8, 1.2, 4},
    };
    for (const CASE& c : cases) {
        SECTION_CLASS_RESULT r;
        r.all[0] = c.U1, r.all[1] = c.U2, r.all[2] = c.U3;
        EXPECT_EQ(Get_Section_Class_of_Utilisations(r), c.Expected) << c.U1 << " " << c.U2 << " " << c.U3;
    }
}

} // namespace

// c/t classification of plate elements and the section class of profiles against EN 1993-1-1, Table 5.2.

#include <gtest/gtest.h>

#include <cmath>

#include "report/text/text_records.h"
#include "sections/checks/part_stresses.h"
#include "sections/checks/plate_classification.h"
#include "sections/checks/section_class.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/steel_profile.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"

namespace {

STEEL_MATERIAL Steel(double f_y)
{
    STEEL_MATERIAL m;
    m.Kind = MATERIAL_STEEL;
    m.Fy = f_y;
    m.E = 210000.0;
    return m;
}

struct EDITION_GUARD
{
    int Saved = EC3_NAD_Version;
    explicit EDITION_GUARD(int edition) { EC3_NAD_Version = edition; }
    ~EDITION_GUARD() { EC3_NAD_Version = Saved; }
};

TEST(Plate_Classification, Steel_Limits_of_Table_5_2)
{
    const EDITION_GUARD edition(0);
    const STEEL_MATERIAL s235 = Steel(235.0);
    struct CASE
    {
        int Kind;
        double c_t, Alpha;
        int Expected;
    };
    const CASE cases[] = {
        {Plate_Outstand, 9.0, 1000.0, 1}, // equal to the limit stays in the lower class
        {Plate_Outstand, 9.01, 1000.0, 2}, {Plate_Outstand, 14.01, 1000.0, 4}, {Plate_Internal, 33.0, 1000.0, 1},
        {Plate_Internal, 40.0, 1000.0, 3}, {Plate_Internal, 72.0, 0.5, 1}, // pure bending 72/83/124
        {Plate_Internal, 124.0, 0.5, 3},   {Plate_Internal, 124.5, 0.5, 4},    {Plate_Circular_Hollow, 60.0, 1000.0, 2},
        {Plate_Internal, 40.0, -0.5, 0}, // an internal element not in compression
        {Plate_Internal, 0.0, 1000.0, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(Classify_Plate_Element(&s235, c.Kind, 1, c.c_t, c.Alpha, 0.0, 1.0, 0, nullptr, nullptr, 0, nullptr),
                  c.Expected)
            << "kind " << c.Kind << " c/t " << c.c_t << " alpha " << c.Alpha;

    // Combined compression and bending of an internal element: α = 0.52, ψ = 1 − 1/0.52.
    const PLATE_CLASSIFICATION combined = Calc_Plate_Classification(s235, Plate_Internal, 1, 50.0, 0.52, 0, 1, 0);
    EXPECT_NEAR(combined.Beta[0], 396.0 / (13.0 * 0.52 - 1.0), 1e-12);
    // EN 1993-1-1 Table 5.2: 42ε/(0.67 + 0.33ψ), here ψ = 1 − 1/0.52 = −0.923: 114.9ε from the table's rounded
    // coefficients, where 126/(2 + ψ) would give the less safe 117.0ε.
    EXPECT_NEAR(combined.Beta[2], 42.0 / (0.67 + 0.33 * (1.0 - 1.0 / 0.52)), 1e-12);

    // Just above pure bending the limits are those of compression and bending, never the larger ones of bending.
    // α = 0.505, S235: 396/(13 · 0.505 − 1) = 71.159, 456/5.565 = 81.941; ψ = 1 − 1/0.505 = −0.980198,
    // 42/(0.67 + 0.33ψ) = 121.200. So c/t 71.5 is class 2 (not 1 by 72), 82.5 class 3 (not 2 by 83), 123 class 4
    // (not 3 by 124). Just below 0.5 the bending limits stand: 36/0.495 = 72.7 and ψ = −1.0202 lie above them.
    const PLATE_CLASSIFICATION above = Calc_Plate_Classification(s235, Plate_Internal, 1, 71.5, 0.505, 0, 1, 0);
    EXPECT_NEAR(above.Beta[0], 71.159, 5e-4);
    EXPECT_NEAR(above.Beta[1], 81.941, 5e-4);
    EXPECT_NEAR(above.Beta[2], 121.200, 5e-4);
    const CASE near_bending[] = {
        {Plate_Internal, 71.5, 0.505, 2}, {Plate_Internal, 82.5, 0.505, 3}, {Plate_Internal, 123.0, 0.505, 4},
        {Plate_Internal, 72.0, 0.495, 1}, {Plate_Internal, 83.0, 0.495, 2}, {Plate_Internal, 124.0, 0.495, 3},
    };
    for (const CASE& c : near_bending)
        EXPECT_EQ(Classify_Plate_Element(&s235, c.Kind, 1, c.c_t, c.Alpha, 0.0, 1.0, 0, nullptr, nullptr, 0, nullptr),
                  c.Expected)
            << "c/t " << c.c_t << " alpha " << c.Alpha;

    // Outstand with the free edge in tension: α√α limits and kσ = 1.7 − 5ψ + 17.1ψ².
    const PLATE_CLASSIFICATION tension_tip = Calc_Plate_Classification(s235, Plate_Outstand, 1, 5.0, -0.6, 0, 1, 0);
    const double psi = 1.0 - 1.0 / 0.6;
    EXPECT_TRUE(tension_tip.Free_Edge_in_Tension);
    EXPECT_NEAR(tension_tip.Beta[0], 9.0 / (0.6 * std::sqrt(0.6)), 1e-12);
    EXPECT_NEAR(tension_tip.k_sigma, 1.7 - 5.0 * psi + 17.1 * psi * psi, 1e-12);
    // EN 1993-1-5 Table 4.2 ends at ψ = −1: α = 0.4 (ψ = −1.5) takes k_σ = 1.7 + 5 + 17.1 = 23.8 and the class-3
    // limit 21 √23.8 = 102.45ε, not 47.7 and 145.0ε; c/t = 120 is class 4.
    const PLATE_CLASSIFICATION steep = Calc_Plate_Classification(s235, Plate_Outstand, 1, 120.0, -0.4, 0, 1, 0);
    EXPECT_NEAR(steep.k_sigma, 23.8, 1e-12);
    EXPECT_NEAR(steep.Beta[2], 102.45, 0.005);
    EXPECT_EQ(steep.Class, 4);

    // The newer edition's internal compression limit 38: c/t = 40 is class 4.
    const EDITION_GUARD newer(1);
    EXPECT_EQ(Classify_Plate_Element(&s235, Plate_Internal, 1, 40.0, 1000.0, 0.0, 1.0, 0, nullptr, nullptr, 0, nullptr),
              4);
}

TEST(Plate_Classification, Stress_Rule_and_Utilisation)
{
    const EDITION_GUARD edition(0);
    const STEEL_MATERIAL s235 = Steel(235.0);
    // σ_com,Ed = f_y/4: β3 of internal compression 42 → 84, of a circular hollow section 90 → 360.
    EXPECT_NEAR(Calc_Plate_Classification(s235, Plate_Internal, 1, 50.0, 1000.0, 235.0 / 4, 1.0, 0).Beta[2], 84.0,
                1e-12);
    EXPECT_NEAR(Calc_Plate_Classification(s235, Plate_Circular_Hollow, 1, 50.0, 1000.0, 235.0 / 4, 1.0, 0).Beta[2],
                360.0, 1e-12);
    // γ_M0 = 0 switches the rule off.
    EXPECT_NEAR(Calc_Plate_Classification(s235, Plate_Internal, 1, 50.0, 1000.0, 235.0 / 4, 0.0, 0).Beta[2], 42.0,
                1e-12);
    double u = 0.0;
    // c/t = 10.005 against the outstand's class-2 limit 10ε: 1.0005 exceeds the limit and reads 1.001; c/t = 10 holds.
    Classify_Plate_Element(&s235, Plate_Outstand, 1, 10.005, 1000.0, 0.0, 1.0, 2, &u, nullptr, 0, nullptr);
    EXPECT_EQ(u, 1.001);
    Classify_Plate_Element(&s235, Plate_Outstand, 1, 10.0, 1000.0, 0.0, 1.0, 2, &u, nullptr, 0, nullptr);
    EXPECT_EQ(u, 1.0);
    Classify_Plate_Element(&s235, Plate_Outstand, 1, 10.02, 1000.0, 0.0, 1.0, 2, &u, nullptr, 0, nullptr);
    EXPECT_NEAR(u, 1.002, 1e-12);

    // Aluminium outstand, buckling class A, welded, uniform compression: β1 = β2 = 4, β3 = 5.
    STEEL_MATERIAL alu = Steel(250.0);
    alu.Kind = MATERIAL_ALUMINIUM;
    const PLATE_CLASSIFICATION a = Calc_Plate_Classification(alu, Plate_Outstand, 0, 3.0, 1000.0, 0, 1, 0);
    EXPECT_EQ(a.Class, 1);
    EXPECT_EQ(a.Beta[0], 4.0);
    EXPECT_EQ(a.Beta[2], 5.0);
}

/// IPE 300 as a rolled parametric I: h 300, b 150, t_w 7.1, t_f 10.7, r 15.
STEEL_PROFILE IPE_300(double f_y)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = PROFILE_I;
    p.rolled = 1;
    p.h = 300.0;
    p.t_w = 7.1;
    p.b_o = p.b_u = 150.0;
    p.t_fo = p.t_fu = 10.7;
    p.r_o = p.r_u = 15.0;
    EXPECT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    p.steel = Steel(f_y);
    return p;
}

// A rolled L 100 × 100 × 8 (r 12) of S235 in compression, without the stress rule: each leg c/t = (100 − 8 − 12)/8
// = 10 ≤ 10ε is of class 2 as an outstand, but the whole angle misses (b + h)/2t = 12.5 ≤ 11.5ε of Table 5.2
// sheet 3: class 4. The L 100 × 100 × 10 keeps (b + h)/2t = 10 ≤ 11.5 and h/t = 10 ≤ 15: its legs decide.
TEST(Section_Class, AnAngleInCompressionMeetsTheConditionsOfTheWholeAngle)
{
    const EDITION_GUARD edition(0);
    for (const double t : {8.0, 10.0}) {
        STEEL_PROFILE p;
        Init_Profile(&p);
        p.type = PROFILE_ANGLE;
        p.rolled = 1;
        p.h = p.b_o = p.b_u = 100.0;
        p.t_w = p.t_fo = p.t_fu = t;
        p.r_o = p.r_u = 12.0;
        ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
        p.steel = Steel(235.0);
        const int section_class = Classify_Profile_Section(&p, 300.0e3, 0.0, 0.0, 1.0, 1, 0, nullptr, nullptr, nullptr,
                                                           0, nullptr, nullptr, 0, nullptr);
        EXPECT_EQ(section_class, t == 8.0 ? 4 : 1) << "t " << t;
    }
}

TEST(Section_Class, IPE_300_in_S235_and_S355)
{
    const EDITION_GUARD edition(0);
    // Web c/t = (300 − 2·10.7 − 2·15)/7.1 = 35.01, flange c/t = (150 − 7.1 − 30)/2/10.7 = 5.28.
    struct CASE
    {
        double f_y, N, M_y;
        int Expected_Section, Expected_Web;
    };
    const CASE cases[] = {
        {235.0, 1.0e6, 0.0, 2, 2}, // compression: 33 < 35.0 ≤ 38
        {235.0, 0.0, 1.0e8, 1, 1}, // bending: 35.0 ≤ 72
        {355.0, 1.0e6, 0.0, 4, 4}, // compression: 35.0 > 42ε = 34.17
        {355.0, 0.0, 1.0e8, 1, 1}, // bending: 35.0 ≤ 72ε = 58.6
    };
    for (const CASE& c : cases) {
        const STEEL_PROFILE p = IPE_300(c.f_y);
        EXPECT_NEAR(p.values.d_w / p.t_w, 248.6 / 7.1, 1e-9);
        int top = 0, bottom = 0, web = 0;
        const int section_class = Classify_Profile_Section(&p, c.N, c.M_y, 0.0, 1.0, 1, 0, &top, &bottom, &web, 0,
                                                           nullptr, nullptr, 0, nullptr);
        EXPECT_EQ(section_class, c.Expected_Section) << "f_y " << c.f_y << " N " << c.N;
        EXPECT_EQ(web, c.Expected_Web);
        EXPECT_EQ(top, c.M_y > 0.0 ? 0 : 1); // a positive M_y compresses the bottom flange
        EXPECT_EQ(bottom, 1);
    }
    // No compression: not classified.
    const STEEL_PROFILE p = IPE_300(235.0);
    EXPECT_EQ(Classify_Profile_Section(&p, 0.005, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0,
                                       nullptr),
              0);
}

TEST(Part_Stresses, I_Section_under_N_M_y_and_M_z)
{
    const EDITION_GUARD edition(0);
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = PROFILE_I;
    p.h = 400.0;
    p.t_w = 10.0;
    p.b_o = p.b_u = 200.0;
    p.t_fo = p.t_fu = 20.0;
    p.values.A = 5000.0;
    p.values.z_s = 200.0;
    p.values.I_y = 3.0e8;
    p.values.I_z = 2.0e7;

    PROFILE_PART_STRESSES s = Calc_Part_Stress_Distribution(p, 500000.0, 0.0, 0.0);
    EXPECT_EQ(s.Web.Alpha, Alpha_Uniform_Compression);
    EXPECT_EQ(s.Top.Sigma, 100.0);
    s = Calc_Part_Stress_Distribution(p, -500000.0, 0.0, 0.0);
    EXPECT_EQ(s.Web.Alpha, 0.0);

    s = Calc_Part_Stress_Distribution(p, 0.0, 1.0e8, 0.0);
    EXPECT_EQ(s.Bottom.Alpha, Alpha_Uniform_Compression);
    EXPECT_NEAR(s.Bottom.Sigma, 63.33, 0.01);
    EXPECT_EQ(s.Top.Alpha, 0.0);
    EXPECT_NEAR(s.Top.Sigma, -63.33, 0.01);
    EXPECT_NEAR(s.Web.Alpha, 0.5, 1e-12);
    EXPECT_NEAR(s.Web.Sigma, 60.0, 1e-9);
    EXPECT_TRUE(s.Elastic_Table_Used);

    // M_z alone: the root at y = 5 still carries 5 % of the tip stress.
    s = Calc_Part_Stress_Distribution(p, 0.0, 0.0, 1.0e7);
    EXPECT_NEAR(s.Top.Alpha, 1.0 / 0.95, 1e-9);
    EXPECT_NEAR(s.Bottom.Alpha, 1.0 / 0.95, 1e-9);
    EXPECT_EQ(s.Web.Alpha, 0.0);

    // D = 0: every part in uniform compression from N/A.
    p.values.I_z = 0.0;
    s = Calc_Part_Stress_Distribution(p, 500000.0, 1.0e8, 0.0);
    EXPECT_EQ(s.Top.Alpha, 1.0);
    EXPECT_EQ(s.Web.Sigma, 100.0);
}

TEST(Part_Stresses, Plastic_Web_Alpha_in_Both_Editions_Keeps_Elastic_Flanges)
{
    for (const int e : {0, 1}) {
        const EDITION_GUARD edition(e);
        STEEL_PROFILE p = IPE_300(235.0);
        ASSERT_NE(p.symmetric, 0);
        // Pure bending: the plastic neutral axis halves the web; the compressed flange stays in uniform
        // compression with its elastic stress, the tension flange is not compressed.
        const PROFILE_PART_STRESSES s = Calc_Part_Stress_Distribution(p, 0.0, 1.0e8, 0.0);
        EXPECT_NEAR(s.Web.Plastic_Alpha, 0.5, 1e-12);
        EXPECT_EQ(s.Bottom.Alpha, Alpha_Uniform_Compression);
        EXPECT_GT(s.Bottom.Sigma, 100.0);
        EXPECT_EQ(s.Top.Alpha, 0.0);
        // Web under N = half its plastic force: α = (1 + 0.5)/2 = 0.75, the elastic α stays for class 3.
        const double P = p.values.d_w * p.t_w * 235.0;
        const PROFILE_PART_STRESSES n = Calc_Part_Stress_Distribution(p, 0.5 * P, 1.0e6, 0.0);
        EXPECT_NEAR(n.Web.Plastic_Alpha, 0.75, 1e-12);
        EXPECT_GT(n.Web.Alpha, 1.0); // whole web compressed elastically under this small moment
    }
}

TEST(Section_Class, Welded_I_Web_in_Compression_and_Bending_Is_Class_3)
{
    // Welded I 240 × 120 × 3.7 / 10 with 3 mm welds, S235: web c = 220 − 2·3·√2 = 211.51 mm, c/t = 57.17.
    // N = 93 kN, M_y = 68 kNm: plastic α = (1 + 93000/(211.51·3.7·235))/2 = 0.7529 (Table 5.2), class 2 limit
    // 456/(13α − 1) = 51.89 (2005) < 57.17: class 3. The elastic α ≈ 0.57 would have given 71.
    const EDITION_GUARD edition(0);
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = PROFILE_I;
    p.h = 240.0, p.t_w = 3.7, p.b_o = p.b_u = 120.0, p.t_fo = p.t_fu = 10.0;
    p.a_o = p.a_u = 3.0;
    Check_Profile(&p, nullptr, 0, nullptr);
    p.steel.Fy = 235.0;
    p.steel.E = 210000.0;
    int top = 0, bottom = 0, web = 0;
    double U = 0.0;
    const int section_class =
        Classify_Profile_Section(&p, 93000.0, 68.0e6, 0.0, 1.0, 1, 0, &top, &bottom, &web, 2, &U, nullptr, 0, "");
    EXPECT_EQ(web, 3);
    EXPECT_EQ(section_class, 3);
    const double alpha = (1 + 93000.0 / (211.515 * 3.7 * 235.0)) / 2;
    EXPECT_NEAR(U, 211.515 / 3.7 / (456.0 / (13 * alpha - 1)), 0.005);
}

TEST(Section_Class, Web_Shear_Buckling_Limit)
{
    // 72ε/η with ε = 1 and η of the active annex (1.0 without one).
    const NAD_EC3* block = Get_NAD_EC3();
    const double eta = block != nullptr && block->Part_8.Eta > 0.0 ? block->Part_8.Eta : 1.0;
    const double limit = 72.0 / eta;
    EXPECT_EQ(Check_Web_Shear_Buckling(limit + 0.0005, 1.0, 1.0, nullptr, 0), 0);
    EXPECT_EQ(Check_Web_Shear_Buckling(limit + 0.002, 1.0, 1.0, nullptr, 0), 1);
}

} // namespace

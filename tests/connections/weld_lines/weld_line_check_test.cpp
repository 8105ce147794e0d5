#include "connections/weld_lines/weld_line_check.h"
#include "connections/weld_lines/weld_line_section.h"
#include "host/system/environment.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

namespace {

/// S235 plate of 20 mm, gamma_M2 1.25, full weld check without the constructive limits of the plates.
WELD_LINE_CHECK Make_Record(int type, double h, double t_w, double b, double t_f)
{
    WELD_LINE_CHECK rec;
    Init_Weld_Line_Check(&rec);
    rec.gamma_M2 = 1.25;
    Reset_and_Check_Steel_Material(&rec.plate.Material);
    rec.plate.T = 20.0;
    STEEL_PROFILE& p = rec.profile;
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_o = p.b_u = b;
    p.t_fo = p.t_fu = t_f;
    p.rolled = 1;
    Reset_and_Check_Steel_Material(&p.steel);
    Check_Profile(&p, nullptr, 0, "");
    Setup_Profile_Weld_Lines(&p, rec.length, rec.number);
    for (double& l : rec.length) {
        l = 0.0; // full lengths
    }
    rec.check_mode = Weld_Check_Full;
    return rec;
}

std::string Read_All(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST(WeldLineCheck, RingUnderNormalForceMatchesClosedForms)
{
    // A_w = pi·100·5 = 1570.8 mm², sigma = 63.66 N/mm². Simplified: F_w,Ed = 318.3 N/mm against
    // f_vw,d·a = 360/(sqrt3·0.8·1.25)·5 = 1039.2 N/mm. Directional: sigma_perp = tau_perp = 45.0,
    // sqrt(45² + 3·45²) = 90.0 against f_u/(beta_w·gamma_M2) = 360.
    WELD_LINE_CHECK rec = Make_Record(PROFILE_ROUND_BAR, 100.0, 0.0, 0.0, 0.0);
    rec.throat[0] = 5.0;
    rec.N = 100e3;
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, 0.306, 0.0005);
    rec.directional_method = 1;
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, 0.250, 0.0005);
    EXPECT_NEAR(rec.gov_sigma_perp, 45.02, 0.01);

    // Detail 0 writes only the result line.
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Check_Weld_Line_Section(&rec, list, 0, 0, 0, 0), 0);
    const std::string text = Read_All(list);
    std::fclose(list);
    EXPECT_NE(text.find("Max:  "), std::string::npos);
    EXPECT_NE(text.find("= 0.250"), std::string::npos);
    // The terms of σ_1,w,Ed = (45.02² + 3 · 45.02²)^½ = 90.03 are named: σ⊥ = τ⊥ = σ_w/√2, τ∥ = 0.
    EXPECT_NE(text.find("╠╬\\s╬r = 45.02 N/mm²,  Í╬\\s╬r = 45.02 N/mm²,  Í╬\\p╬r = 0.00 N/mm²\n Max:  "),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Ergebnis"), std::string::npos);
}

// The ring weld of a round bar joins the bar, whose strength is that of its own diameter (EN 1993-1-8, 4.5.3.2(6),
// EN 1993-1-1 Table 3.1), not that of the end plate. Ø 60 of S355 (f_u = 470 N/mm² for 40 < t <= 80 mm) on a 20 mm
// plate of S355 (490), a = 5 mm under N = 200 kN: A_w = π · 60 · 5 = 942.48 mm², σ_w = 212.21 N/mm², directional
// σ_1 = √2 · 212.21 = 300.11 N/mm² against 470/(0.9 · 1.25) = 417.78: U = 0.7184 (0.6890 with the plate's 490).
// A partial butt weld reaches through the bar only at a = d/2 = 30 mm: with a = 10 mm = t_plate/2 it is checked as a
// fillet weld of 10 mm, not as the bar, on its throat inside the bar, the annulus from r = 30 to 20 mm: A_w = π (30² −
// 20²) = 1570.80 mm², σ_w = 127.32 N/mm², U = √2 · 127.32 / 417.78 = 0.4310 (a ring of 10 mm at the bar's face,
// π · 60 · 10 = 1885.0 mm², gave 0.3592).
TEST(WeldLineCheck, ARoundBarsRingWeldTakesTheBarsOwnStrength)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_ROUND_BAR, 60.0, 0.0, 0.0, 0.0);
    for (STEEL_MATERIAL* steel : {&rec.profile.steel, &rec.plate.Material}) {
        steel->Grade_Index = 2; // S355
        Check_Steel_Material(steel, 10.0, nullptr, 0, "");
    }
    rec.directional_method = 1;
    rec.throat[0] = 5.0;
    rec.N = 200e3;
    ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, std::sqrt(2.0) * 200e3 / (std::numbers::pi * 60.0 * 5.0) / (470.0 / 1.125), 0.0005);
    rec.weld_kind = WELD_BUTT;
    rec.full_penetration = 0;
    rec.throat[0] = 10.0;
    ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, std::sqrt(2.0) * 200e3 / (std::numbers::pi * (900.0 - 400.0)) / (470.0 / 1.125), 0.0005);
}

// A full-penetration butt weld round a bar or tube is the member's own section (EN 1993-1-8, 4.7.1), on a 20 mm plate
// of S235 (γ_M0 = 1.0) whose f_y 235 N/mm² exceeds the members' (EN 1993-1-1 Table 3.1):
//   bar Ø 60 of S235 (f_y 215 N/mm² above 40 mm), A = π · 30² = 2827.43 mm², I = π · 30⁴/4 = 636 172.5 mm⁴,
//     N = 200 kN: σ = 70.74 N/mm², U = 70.74/215 = 0.3290 (the ring of a = 30 mm at the face gave half: 0.1645);
//     M_y = 1 kNm: σ = 10⁶ · 30/636 172.5 = 47.16 N/mm², U = 0.2193 (a quarter: 0.0548);
//     V_z = 100 kN: τ = 4/3 · V/A = 47.16 N/mm², σ_v = √3 τ = 81.68 N/mm², U = 0.3799;
//     M_x = 1 kNm: τ = M_x r/I_p = 10⁶ · 30/(2 · 636 172.5) = 23.58 N/mm², U = √3 · 23.58/215 = 0.1900;
//   CHS 219.1 × 10 (f_y 235), the annulus 109.55 to 99.55 mm, A = 6569.1 mm², I = 35 984 390 mm⁴: M_y = 30 kNm,
//     σ = 30 · 10⁶ · 109.55/35 984 390 = 91.33 N/mm², U = 0.3887 (the thin ring at 109.55 mm gave 79.57, 0.3386).
TEST(WeldLineCheck, AFullPenetrationRingWeldIsTheMembersOwnSection)
{
    struct CASE
    {
        int type;
        double h, t, N, M_y, V_z, M_x, U;
    };
    constexpr CASE cases[] = {
        {PROFILE_ROUND_BAR, 60.0, 0.0, 200e3, 0.0, 0.0, 0.0, 0.32901},
        {PROFILE_ROUND_BAR, 60.0, 0.0, 0.0, 1e6, 0.0, 0.0, 0.21934},
        {PROFILE_ROUND_BAR, 60.0, 0.0, 0.0, 0.0, 100e3, 0.0, 0.37990},
        {PROFILE_ROUND_BAR, 60.0, 0.0, 0.0, 0.0, 0.0, 1e6, 0.18996},
        {PROFILE_CHS, 219.1, 10.0, 0.0, 30e6, 0.0, 0.0, 0.38865},
    };
    for (const CASE& c : cases) {
        WELD_LINE_CHECK rec = Make_Record(c.type, c.h, c.t, 0.0, 0.0);
        rec.gamma_M0 = 1.0;
        rec.weld_kind = WELD_BUTT;
        rec.full_penetration = 1;
        rec.all_round = 1;
        rec.directional_method = 1;
        rec.throat[0] = c.type == PROFILE_CHS ? c.t : c.h / 2.0;
        rec.N = c.N;
        rec.M_y = c.M_y;
        rec.V_z = c.V_z;
        rec.M_x = c.M_x;
        ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0) << c.type;
        EXPECT_NEAR(rec.U_max, c.U, 0.0002) << c.type << " " << c.N << " " << c.M_y << " " << c.V_z << " " << c.M_x;
    }
}

// A butt weld lies inside the walls it joins; the stresses are taken on their faces. Full penetration, S235 (f_y
// 235 N/mm² up to 40 mm), γ_M0 = 1.0, directional method:
//   flat bar 100 × 10, two welds of a = 5 through its thickness: the bar, A = 1000 mm², I_z = 100 · 10³/12 = 8333 mm⁴,
//     I_y = 10 · 100³/12; M_z = 0.2 kNm: σ = 6 M_z/(h t²) = 120 N/mm², U = 0.5106 (the welds on the faces gave
//     I_z = 2 · 500 · 5² = 25 000 mm⁴, 40 N/mm²); M_y = 2 kNm: 6 M_y/(t h²) = 120 N/mm²; N = 200 kN: 200 N/mm²;
//   box 200 × 100 × 10 without corner radii, its walls on their mid-lines (flanges 90 mm at ±95 mm, webs 190 mm at
//     ±45 mm): A = 5600 mm², I_y = 2 · 900 · 95² + 2 · 90 · 10³/12 + 2 · 10 · 190³/12 = 27 691 667 mm⁴,
//     I_z = 2 · 1900 · 45² + 2 · 190 · 10³/12 + 2 · 10 · 90³/12 = 8 941 667 mm⁴ (the box's own 27 786 667 and
//     8 986 667); M_y = 50 kNm: σ = 50e6 · 100/I_y = 180.56 N/mm², U = 0.7683 (the outer faces gave 150.0); M_z =
//     20 kNm: 20e6 · 50/I_z = 111.83 N/mm², U = 0.4759; N = 500 kN: 89.29 N/mm², U = 0.3799 (was 83.33 on 6000 mm²).
TEST(WeldLineCheck, ButtWeldsLieInsideTheWallsTheyJoin)
{
    struct CASE
    {
        int type;
        double h, t_w, b, t_f, N, M_y, M_z, U;
    };
    constexpr CASE cases[] = {
        {PROFILE_FLAT, 100.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.2e6, 120.0 / 235.0},
        {PROFILE_FLAT, 100.0, 10.0, 0.0, 0.0, 0.0, 2e6, 0.0, 120.0 / 235.0},
        {PROFILE_FLAT, 100.0, 10.0, 0.0, 0.0, 200e3, 0.0, 0.0, 200.0 / 235.0},
        {PROFILE_RHS, 200.0, 10.0, 100.0, 10.0, 0.0, 50e6, 0.0, 50e6 * 100.0 / 27691666.7 / 235.0},
        {PROFILE_RHS, 200.0, 10.0, 100.0, 10.0, 0.0, 0.0, 20e6, 20e6 * 50.0 / 8941666.7 / 235.0},
        {PROFILE_RHS, 200.0, 10.0, 100.0, 10.0, 500e3, 0.0, 0.0, 500e3 / 5600.0 / 235.0},
    };
    for (const CASE& c : cases) {
        WELD_LINE_CHECK rec = Make_Record(c.type, c.h, c.t_w, c.b, c.t_f);
        if (c.type == PROFILE_RHS) {
            rec.profile.rolled = 0; // a welded box: no corner radii
            Check_Profile(&rec.profile, nullptr, 0, "");
        }
        rec.gamma_M0 = 1.0;
        rec.weld_kind = WELD_BUTT;
        rec.full_penetration = 1;
        rec.all_round = 1;
        rec.directional_method = 1;
        for (int slot = 0; slot < 4; ++slot) {
            rec.throat[slot] = c.type == PROFILE_FLAT ? 5.0 : 10.0;
        }
        rec.N = c.N;
        rec.M_y = c.M_y;
        rec.M_z = c.M_z;
        ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0) << c.type;
        EXPECT_NEAR(rec.U_max, c.U, 0.0005) << c.type << " " << c.N << " " << c.M_y << " " << c.M_z;
    }
}

// A flange welded on its outer face alone is reached by a partial butt weld from that face only: a = t_f/2 = 6 mm on
// an I 300 × 8 / 150 × 12 reaches half through and is checked as a fillet weld of 6 mm (EN 1993-1-8, 4.7.2), the
// same as a fillet weld under the same forces; it resists as the plate only where the inner face is welded too.
TEST(WeldLineCheck, AFlangeWeldedOnOneFaceIsNotReachedThroughAtHalfItsThickness)
{
    const auto record = [](int kind, bool inner_faces) {
        WELD_LINE_CHECK rec = Make_Record(PROFILE_I, 300.0, 8.0, 150.0, 12.0);
        rec.weld_kind = kind;
        rec.directional_method = 1;
        rec.gamma_M0 = 1.0;
        rec.skip_length_check = 1;
        std::fill(std::begin(rec.throat), std::end(rec.throat), 0.0);
        for (const int slot : {0, 3})
            rec.throat[slot] = 6.0;
        for (const int slot : {2, 6})
            rec.throat[slot] = 3.0;
        if (inner_faces)
            for (const int slot : {1, 5, 4, 7})
                rec.throat[slot] = 6.0;
        rec.N = 300e3;
        return rec;
    };
    WELD_LINE_CHECK fillet = record(WELD_FILLET, false), butt = record(WELD_BUTT, false);
    ASSERT_EQ(Check_Weld_Line_Section(&fillet, nullptr, 0, 0, 0, 0), 0);
    ASSERT_EQ(Check_Weld_Line_Section(&butt, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(butt.U_max, fillet.U_max, 1e-9);
    EXPECT_DOUBLE_EQ(butt.gov_plate_t, 0.0);
    // With the inner faces welded the flanges reach through: σ_w / f_y, not √2 σ_w / (f_u/(β_w γ_M2)).
    WELD_LINE_CHECK both = record(WELD_BUTT, true);
    ASSERT_EQ(Check_Weld_Line_Section(&both, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(both.gov_plate_t, 12.0, 1e-9);
}

// A ring weld takes its shear round the ring, whatever distribution of the shear forces is chosen (that of the
// other types, line by line, has no lines here): a CHS 219.1 × 10 of S235 welded all round with a = 5 mm under
// V_z = 200 kN, r = 109.55 mm, A_w = 2π r a = 3441.6 mm², τ = 2 V_z / A_w = 116.22 N/mm² where V_z runs along the
// ring. Simplified method: F_w,Ed = 116.22 · 5 = 581.1 N/mm against f_vw,d a = 360/(√3 · 0.8 · 1.25) · 5 =
// 1039.2 N/mm, U = 0.5592.
TEST(WeldLineCheck, ARingWeldTakesItsShearUnderEveryShearDistribution)
{
    for (const int method : {SHEAR_CONVENTIONAL, SHEAR_BY_STIFFNESS, SHEAR_N_M_CONFORM}) {
        WELD_LINE_CHECK rec = Make_Record(PROFILE_CHS, 219.1, 10.0, 0.0, 0.0);
        rec.throat[0] = 5.0;
        rec.shear_method = method;
        rec.V_z = 200e3;
        ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0) << method;
        const double A_w = 2.0 * std::numbers::pi * 109.55 * 5.0;
        EXPECT_NEAR(rec.gov_tau_wz, 2.0 * 200e3 / A_w, 0.01) << method;
        EXPECT_NEAR(rec.U_max, 2.0 * 200e3 / A_w / (360.0 / (std::sqrt(3.0) * 0.8 * 1.25)), 0.0005) << method;
    }
}

// A fillet weld all round a CHS 219.1 × 10, S355, a = 5 mm, directional method. Round the ring (r = 109.55 mm,
// A_w = 2πra = 3441.6 mm², I_w = πar³ = 2.0652e7 mm⁴, W_w,t = 2πr²a = 377029 mm³):
// σ_w,x(φ) = N/A_w + M_y r sin φ / I_w = 112.93 + 161.31 sin φ and τ_w(φ) = 2 V_z/A_w cos φ + M_x/W_w,t
// = 129.06 cos φ + 96.78; σ⊥ = τ⊥ = σ_w/√2 and τ∥ = τ_w, so σ_1 = (2 σ_w² + 3 τ_w²)^½ against
// f_u/(β_w γ_M2) = 490/(0.9 · 1.25) = 435.56 N/mm². At φ = 90°, where the moment alone peaks, U = 422.5/435.56 =
// 0.970; the maximum over φ lies at φ = 45.3°: σ_w,x = 227.6, τ_w = 187.5, U = 457.3/435.56 = 1.050.
TEST(WeldLineCheck, ARingWeldIsCheckedWhereItsStressesPeakTogether)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_CHS, 219.1, 10.0, 0.0, 0.0);
    for (STEEL_MATERIAL* steel : {&rec.profile.steel, &rec.plate.Material}) {
        steel->Grade_Index = 2; // S355
        Check_Steel_Material(steel, 10.0, nullptr, 0, "");
    }
    rec.throat[0] = 5.0;
    rec.directional_method = 1;
    rec.N = 388.65e3;
    rec.M_y = 30.41e6;
    rec.V_z = 222.09e3;
    rec.M_x = 36.49e6;
    ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, 1.04995, 0.0002);
    EXPECT_NEAR(rec.gov_sigma_wx, 227.6, 0.5);
    EXPECT_NEAR(rec.gov_tau_wz, 187.5, 0.5);
    EXPECT_NEAR(rec.gov_sigma_perp, rec.gov_sigma_wx / std::sqrt(2.0), 0.01);

    // Under compression, with half of the compressive stress carried by contact (σ_w,x < 0 taken at half): the
    // peak lies at φ = 353.0°, U = 0.9198, where the point of the extreme shear (φ = 0) gives 0.9166.
    rec.N = -388.65e3;
    rec.contact_share = 0.5;
    ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, 0.91982, 0.0002);
    rec.contact_share = 0.0;

    // Each stress alone peaks at the stored points: under M_y alone the utilisation is that of φ = 90°,
    // (2 · 161.31²)^½ / 435.56 = 0.524, and the ring gets no further point.
    rec.N = rec.V_z = rec.M_x = 0.0;
    ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, std::sqrt(2.0) * 161.31 / 435.56, 0.0005);
}

TEST(WeldLineCheck, AngleOnOuterFacesBendsAboutItsSkewAxes)
{
    // Two 100 mm lines meeting at the heel: I_y = I_z = 1041667 mm⁴, I_yz = -625000 mm⁴; the top of the vertical
    // leg lies at y' = 25, z' = -75 from the weld centroid: sigma = 1e6·(-75·I_z + 25·(-I_yz))/D = -90.0 N/mm².
    // Without I_yz it would be -72.0.
    WELD_LINE_CHECK rec = Make_Record(PROFILE_ANGLE, 100.0, 10.0, 100.0, 10.0);
    rec.throat[0] = rec.throat[2] = 5.0;
    rec.M_y = 1e6;
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.gov_sigma_wx, -90.0, 0.05);

    // The listed section values: I_w,y = 104.17 cm⁴ and I_w,yz = -62.50 cm⁴.
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Check_Weld_Line_Section(&rec, list, 1, 0, 0, 0), 0);
    const std::string text = Read_All(list);
    std::fclose(list);
    EXPECT_NE(text.find("Querschnittswerte bezogen"), std::string::npos);
    EXPECT_NE(text.find("= 104.17 cm"), std::string::npos);
    EXPECT_NE(text.find("= -62.50 cm"), std::string::npos);
}

/// N, M_y and M_z about the profile's centroid from the linear sigma_w,x along every straight line.
void Integrate(const WELD_LINE_CHECK& rec, const LINE_SECTION& s, double* N, double* M_y, double* M_z)
{
    *N = *M_y = *M_z = 0.0;
    for (const WELD_LINE& line : s.lines) {
        if (!line.present) {
            continue;
        }
        const WELD_POINT& p0 = line.points[0];
        const WELD_POINT& p1 = line.points[1];
        const double z0 = p0.Z - rec.profile.values.z_s, z1 = p1.Z - rec.profile.values.z_s;
        const double s0 = p0.sigma_wx, s1 = p1.sigma_wx;
        *N += line.A * (s0 + s1) / 2.0;
        *M_y += line.A * ((s0 * z0 + s1 * z1) / 3.0 + (s0 * z1 + s1 * z0) / 6.0);
        *M_z -= line.A * ((s0 * p0.y + s1 * p1.y) / 3.0 + (s0 * p1.y + s1 * p0.y) / 6.0);
    }
}

struct PROFILE_CASE
{
    int type;
    double h, t_w, b, t_f;
};

TEST(WeldLineCheck, StressesOfEveryProfileTypeIntegrateToTheForces)
{
    constexpr PROFILE_CASE cases[] = {
        {PROFILE_FLAT, 200.0, 10.0, 0.0, 0.0}, {PROFILE_ANGLE, 150.0, 10.0, 100.0, 12.0},
        {PROFILE_I, 300.0, 8.0, 150.0, 12.0},  {PROFILE_H, 280.0, 8.0, 280.0, 13.0},
        {PROFILE_C, 200.0, 8.0, 75.0, 11.0},   {PROFILE_U, 200.0, 8.0, 75.0, 11.0},
        {PROFILE_RHS, 200.0, 8.0, 100.0, 8.0}, {PROFILE_TEE, 120.0, 11.0, 120.0, 11.0},
        {PROFILE_Z, 200.0, 8.0, 150.0, 10.0},  {PROFILE_HALF_I, 100.0, 6.0, 100.0, 8.5},
    };
    for (const PROFILE_CASE& c : cases) {
        SCOPED_TRACE(c.type);
        WELD_LINE_CHECK rec = Make_Record(c.type, c.h, c.t_w, c.b, c.t_f);
        for (double& a : rec.throat) {
            a = 4.0;
        }
        rec.skip_weld_checks = 1;
        rec.skip_length_check = 1;
        rec.check_mode = Weld_Check_Stresses_Only;
        rec.N = 150e3;
        rec.M_y = 20e6;
        rec.M_z = -7e6;
        LINE_SECTION s;
        ASSERT_EQ(Build_Line_Section_Stresses(rec, WELD_LINE_REPORT{}, s), 0);
        double N = 0.0, M_y = 0.0, M_z = 0.0;
        Integrate(rec, s, &N, &M_y, &M_z);
        EXPECT_NEAR(N, rec.N, 1.0);
        EXPECT_NEAR(M_y, rec.M_y, 1e3);
        EXPECT_NEAR(M_z, rec.M_z, 1e3);
    }
}

} // namespace

namespace {

TEST(WeldLineCheck, HollowSectionTorsionTakesTheThinnestSideAndNeedsAClosedRing)
{
    // Bredt: tau = M_x/(2·b·h·a_min) = 16e6/(2·100·200·4) = 100 N/mm², top side forwards, bottom side back.
    WELD_LINE_CHECK rec = Make_Record(PROFILE_RHS, 200.0, 8.0, 100.0, 8.0);
    rec.throat[0] = 5.0;
    rec.throat[1] = 4.0;
    rec.throat[2] = 6.0;
    rec.throat[3] = 5.0;
    rec.skip_weld_checks = 1;
    rec.check_mode = Weld_Check_Line_Mode;
    rec.M_x = 16e6;
    ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.slot_max_tau_wy[0], 100.0, 1e-6);
    EXPECT_NEAR(rec.slot_max_tau_wy[3], -100.0, 1e-6);
    EXPECT_NEAR(rec.slot_max_tau_wz[1], 100.0, 1e-6);

    // An unwelded side opens the ring: the three welds (80 mm each) take the torsion as open thin strips,
    // I_w,t = 80·(5³ + 4³ + 6³)/3 = 10800 mm⁴, τ_w,T = M_x·a/I_w,t = 16e6·5/10800 = 7407 N/mm² in the top weld.
    rec.throat[3] = 0.0;
    rec.length[0] = rec.length[1] = rec.length[2] = 80.0;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Check_Weld_Line_Section(&rec, list, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.slot_max_tau_wy[0], 16e6 * 5.0 / 10800.0, 0.01);
    EXPECT_NEAR(rec.slot_max_tau_wz[2], 16e6 * 6.0 / 10800.0, 0.01);
    EXPECT_EQ(Read_All(list).find("Torsionsmoment kann von dem Linienquerschnitt nicht"), std::string::npos);
    std::fclose(list);
}

// The stress table of the hollow section's ring: the shear-force columns hold the shear forces' part alone, the
// torsion column the ring's 100 N/mm² (Bredt, as above); under M_x alone no V column carries a value.
TEST(WeldLineCheck, TheRingTableShowsTorsionOnce)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_RHS, 200.0, 8.0, 100.0, 8.0);
    rec.throat[0] = 5.0;
    rec.throat[1] = 4.0;
    rec.throat[2] = 6.0;
    rec.throat[3] = 5.0;
    rec.skip_weld_checks = 1;
    rec.M_x = 16e6;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Check_Weld_Line_Section(&rec, list, 2, 0, 0, 0), 0);
    const std::string text = Read_All(list);
    std::fclose(list);
    EXPECT_NE(text.find("Í╬\\w,T╬r = M╬\\x,Ed╬r / W╬\\w,t╬r = 100.00 N/mm² längs jeder Naht\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Í╬\\w,Vy╬r = 100.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("Í╬\\w,Vz╬r = 100.00"), std::string::npos) << text;
}

// M_x on welds that do not close round the section is checked, never dropped: an I section welded along its
// web only (two welds a = 4 mm, l = 200 mm) under M_x = 0.2 kNm, as open thin strips in St Venant torsion:
// I_w,t = 2·200·4³/3 = 8533 mm⁴, τ_w,T = M_x·a/I_w,t = 0.2e6·4/8533 = 93.75 N/mm² along the welds.
// Directional method (EN 1993-1-8, 4.5.3.2(6)): √(3·τ∥²) = 162.4 N/mm² against 360/(0.8·1.25) = 360: U = 0.451.
// Simplified method (4.5.3.3): F_w,Ed = τ·a = 375 N/mm against f_vw,d·a = 360/√3/(0.8·1.25)·4 = 831.4 N/mm.
TEST(WeldLineCheck, TorsionOnOpenWeldsIsCheckedAsThinStrips)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_I, 300.0, 8.0, 150.0, 12.0);
    rec.throat[2] = rec.throat[6] = 4.0;
    rec.length[2] = rec.length[6] = 200.0;
    rec.skip_weld_checks = 1;
    rec.directional_method = 1;
    rec.M_x = 0.2e6;
    const double tau = 0.2e6 * 4.0 / (2.0 * 200.0 * 64.0 / 3.0);
    ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, std::sqrt(3.0) * tau / 360.0, 1e-3);
    rec.directional_method = 0;
    ASSERT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, tau * 4.0 / (360.0 / std::sqrt(3.0) / (0.8 * 1.25) * 4.0), 1e-3);
    // Together with V_z = 100 kN (τ_w,z = 100e3/(2·4·200) = 62.5 N/mm² along the web): 62.5 + 93.75 on one face,
    // and the result block names the shear that the check took.
    rec.directional_method = 1;
    rec.V_z = 100e3;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Check_Weld_Line_Section(&rec, list, 1, 0, 0, 0), 0);
    EXPECT_NEAR(rec.U_max, std::sqrt(3.0) * (62.5 + tau) / 360.0, 1e-3);
    const std::string text = Read_All(list);
    std::fclose(list);
    EXPECT_NE(text.find("Í╬\\w,z╬r = 156.25 N/mm²"), std::string::npos) << text;
}

TEST(WeldLineCheck, FailuresReachTheCaller)
{
    // No weld at all: nothing carries the forces, a failure also for callers that read U only.
    WELD_LINE_CHECK rec = Make_Record(PROFILE_I, 300.0, 8.0, 150.0, 12.0);
    rec.N = 100e3;
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 1);
    EXPECT_EQ(rec.U_max, -1.0);

    // V_y on an I section welded only along its web: the conventional method has no horizontal weld for it.
    rec.throat[2] = rec.throat[6] = 4.0;
    rec.skip_weld_checks = 1;
    rec.V_y = 10e3;
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 1);
    EXPECT_EQ(rec.U_max, -1.0);

    // Without V_y the web welds carry N; a contact share above 0.75 is clamped and stored back.
    rec.V_y = 0.0;
    rec.contact_share = 0.9;
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    EXPECT_GT(rec.U_max, 0.0);
    EXPECT_EQ(rec.contact_share, Max_Contact_Share);
}

TEST(WeldLineCheck, SlotTableOfAnISection)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_H, 280.0, 8.0, 280.0, 13.0);
    double lengths[Weld_Slot_Count];
    int numbers[Weld_Slot_Count];
    EXPECT_EQ(Setup_Profile_Weld_Lines(&rec.profile, lengths, numbers), 12);
    constexpr int expected[] = {1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(numbers[i], expected[i]) << i;
    }
    lengths[0] = 1000.0;
    lengths[3] = 100.0;
    Limit_Weld_Line_Lengths(&rec.profile, lengths);
    EXPECT_EQ(lengths[0], 280.0);
    EXPECT_EQ(lengths[3], 100.0);
    rec.profile.type = PROFILE_BOX;
    EXPECT_EQ(Setup_Profile_Weld_Lines(&rec.profile, lengths, numbers), -1);
}

} // namespace

namespace {

TEST(WeldLineLayout, AllRoundAndSplitFlangeWelds)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_H, 280.0, 8.0, 280.0, 13.0);
    rec.skip_weld_checks = 1;
    rec.skip_length_check = 1;
    rec.check_mode = Weld_Check_Stresses_Only;
    rec.N = 100e3;
    // All round: each plate element takes the throat of its first slot; slot 1's own 7 mm is not used.
    rec.all_round = 1;
    rec.throat[0] = 0.0;
    rec.throat[1] = 7.0;
    rec.throat[2] = 4.0;
    rec.throat[3] = 6.0;
    LINE_SECTION s;
    ASSERT_EQ(Build_Line_Section_Stresses(rec, WELD_LINE_REPORT{}, s), 0);
    EXPECT_FALSE(s.lines[0].present);
    EXPECT_FALSE(s.lines[1].present);
    EXPECT_EQ(s.lines[2].a, 4.0);
    EXPECT_EQ(s.lines[6].a, 4.0);
    EXPECT_EQ(s.lines[3].a, 6.0);
    EXPECT_EQ(s.lines[7].a, 6.0);

    // N/M-conform: the outer flange welds are halves meeting at the web axis, less a at the free end.
    rec = Make_Record(PROFILE_H, 280.0, 8.0, 280.0, 13.0);
    for (double& a : rec.throat) {
        a = 5.0;
    }
    rec.skip_weld_checks = 1;
    rec.ends_reduce_length = 1;
    rec.shear_method = SHEAR_N_M_CONFORM;
    rec.no_end_welds = 1; // the halves take the numbers of the flange tips
    rec.number[12] = rec.number[8];
    rec.number[13] = rec.number[9];
    rec.check_mode = Weld_Check_Stresses_Only;
    rec.N = 100e3;
    s = LINE_SECTION{};
    ASSERT_EQ(Build_Line_Section_Stresses(rec, WELD_LINE_REPORT{}, s), 0);
    ASSERT_TRUE(s.lines[0].present && s.lines[12].present && s.lines[13].present);
    EXPECT_DOUBLE_EQ(s.lines[0].l, 140.0 - 5.0);
    EXPECT_DOUBLE_EQ(s.lines[12].l, 140.0 - 5.0);
    EXPECT_NEAR(s.lines[0].points[0].y, s.lines[12].points[0].y, 1e-9);
    // Every line then carries its share of N: N_i = A_i·N/A_w.
    EXPECT_NEAR(s.lines[0].N, s.lines[0].A * 100e3 / s.A_w, 1e-6);
}

TEST(WeldLineLayout, FlatBarWithoutEndWeldsKeepsItsLongSides)
{
    WELD_LINE_CHECK rec = Make_Record(PROFILE_FLAT, 200.0, 10.0, 0.0, 0.0);
    for (double& a : rec.throat) {
        a = 4.0;
    }
    rec.no_end_welds = 1;
    rec.check_mode = Weld_Check_Stresses_Only;
    rec.M_y = 10e6;
    LINE_SECTION s;
    ASSERT_EQ(Build_Line_Section_Stresses(rec, WELD_LINE_REPORT{}, s), 0);
    EXPECT_FALSE(s.lines[0].present || s.lines[3].present);
    EXPECT_TRUE(s.lines[1].present && s.lines[2].present);
    // Two lines of 200 mm and 4 mm: I = 2·4·200³/12, sigma at the ends = M·100/I = ±187.5 N/mm².
    EXPECT_NEAR(s.lines[1].points[1].sigma_wx, 187.5, 1e-6);
}

} // namespace

namespace {

TEST(WeldLineCheck, ExampleRecordRunsTheFullCheck)
{
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    WELD_LINE_CHECK rec;
    ASSERT_EQ(Fill_Weld_Line_Check_Example(&rec), 0);
    ASSERT_NEAR(rec.profile.h, 390.0, 0.5);
    EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 0);
    // Hand check: A_w = 14440 mm², I_w,y = 422e6 mm⁴, I_w,z = 106.8e6 mm⁴; at the compressed flange tip
    // sigma = -82.4 - 104.0 - 36.5 = -222.9 N/mm², tau_y = -180e3/10700 = -16.8 N/mm²; sigma_perp = tau_perp =
    // -157.6, sqrt(157.6² + 3·(157.6² + 16.8²)) = 316.6 against 360/(0.8·1.25) = 360.
    EXPECT_NEAR(rec.gov_sigma_wx, -222.9, 0.1);
    EXPECT_NEAR(rec.gov_tau_wy, -16.8, 0.05);
    EXPECT_NEAR(rec.gov_sigma_1, 316.6, 0.1);
    EXPECT_NEAR(rec.U_max, 0.879, 0.001);
}

} // namespace

namespace {

// The check finds where it stops before the list says it: an IPE-like I welded on its web alone (slots 2 and 6)
// has no horizontal weld for V_y = 50 kN in the conventional distribution, A_w,y = 0; welds on a plate of 2 mm
// fail the least plate thickness of 4 mm (EN 1993-1-8 4.1(1)); a profile without weld slots has no weld at all.
// Without a list each stop is the same, and the list names it from what was found.
TEST(WeldLineCheck, WhereTheLineSectionStopsIsFoundBeforeItIsPrinted)
{
    struct CASE
    {
        const char* What;
        int type;
        double plate_t;
        bool web_only;
        int stop;
        const char* line; ///< in the list at detail 1 with extra information
    };
    const CASE cases[] = {
        {"V_y without horizontal welds", PROFILE_I, 20.0, true, LINE_SECTION_SHEAR_UNPLACED,
         "Querkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden"},
        {"a plate too thin", PROFILE_I, 2.0, false, LINE_SECTION_CONSTRUCTIVE, "Blechdicke t╬\\1╬r = 2.0 mm"},
        {"no weld slots", PROFILE_DEFAULT, 20.0, false, LINE_SECTION_NO_WELD, nullptr},
    };
    for (const CASE& c : cases) {
        WELD_LINE_CHECK rec = Make_Record(c.type, 300.0, 7.1, 150.0, 10.7);
        rec.plate.T = c.plate_t;
        for (int slot = 0; slot < Weld_Slot_Count; ++slot) {
            rec.throat[slot] = !c.web_only || slot == 2 || slot == 6 ? 5.0 : 0.0;
        }
        rec.V_y = 50e3;
        rec.V_z = 100e3;
        LINE_SECTION s;
        EXPECT_NE(Build_Line_Section_Stresses(rec, WELD_LINE_REPORT{}, s), 0) << c.What;
        EXPECT_EQ(s.stop, c.stop) << c.What;
        EXPECT_EQ(Check_Weld_Line_Section(&rec, nullptr, 0, 0, 0, 0), 1) << c.What;
        EXPECT_EQ(rec.U_max, -1.0) << c.What;

        std::FILE* list = std::tmpfile();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Check_Weld_Line_Section(&rec, list, 1, 1, 0, 0), 1) << c.What;
        const std::string text = Read_All(list);
        std::fclose(list);
        EXPECT_EQ(rec.U_max, -1.0) << c.What;
        if (c.line != nullptr) {
            EXPECT_NE(text.find(c.line), std::string::npos) << c.What << "\n" << text;
        }
    }
}

} // namespace

#include "end_plate/checks/joint_section_checks.h"

#include "end_plate/model/end_plate.h"
#include "fire/steel_heating.h"
#include "host/system/environment.h"
#include "report/text/paragraph_writer.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/steel_profile.h"
#include "standards/annex/nad_ec3.h"
#include "standards/annex/nad_record.h"
#include "standards/materials/steel_material.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

namespace {

class JointSectionChecks : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const std::string data = (test_support::Binary_Dir() / "data").string();
        NVOSetEnv("DATA", data.c_str(), 1);
        Reset_Profile_Library_State();
        joint = std::make_unique<END_PLATE>();
        Reset_End_Plate(joint.get());
        END_PLATE& j = *joint;
        Reset_and_Check_Steel_Material(&j.Steel);
        ASSERT_EQ(Set_Library_Profile(&j.Profile, "IPE300"), 0);
        Copy_Steel_Material(&j.Steel, &j.Profile.steel);
        Check_Profile(&j.Profile, nullptr, 0, "");
        j.Plate.T = 20.0;
        j.Plate.B = 200.0;
        j.Plate.L = 440.0;
        Copy_Steel_Material(&j.Steel, &j.Plate.Material);
        Check_Steel_Material(&j.Plate.Material, j.Plate.T, nullptr, 0, "");
        j.Gamma_Plate_Used = 1.0;
        j.Gamma_Bolt_Used = 1.25;
        j.Partial_Factors.Gamma_M0 = 1.0;
        j.Section_Check_Plastic = 1;
        j.Weld.Kind = WELD_FILLET;
        j.Weld.Throat = 5.0;
        j.Weld.Full_Length = 1;
    }
    void TearDown() override { Reset_Profile_Library_State(); }

    std::unique_ptr<END_PLATE> joint;
};

// IPE 300 of S235 (W_pl,y 628.4 cm³, h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm), γ_M0 = 1.0, under
// M_y = 100 kNm and V_z = 100 kN (EN 1993-1-1):
//   M_pl,y,Rd = 628.4 cm³ · 235 N/mm² = 147.67 kNm                                              (6.2.5)
//   A_v,z = A - 2 b t_f + (t_w + 2 r) t_f = 5381 - 3210 + 37.1 · 10.7 = 2568 mm²,
//   V_pl,z,Rd = 2568 · 235 / √3 = 348.4 kN; V/V_pl = 0.29 < 0.5: no reduction of M_pl       (6.2.6, 6.2.8)
//   U = 100 / 147.67 = 0.677
//   c/t for class 2: flange c = (150 - 7.1 - 2·15)/2 = 56.45, c/t = 5.28 < 10 ε: 0.528;
//   web c = 300 - 2·10.7 - 2·15 = 248.6, c/t = 35.0 < 83 ε: 0.422                          (Table 5.2)
TEST_F(JointSectionChecks, PlasticResistanceAndClassOfAnIPE300)
{
    LOAD_COMBINATION c;
    c.M_y = 100.0e6;
    c.V_z = 100.0e3;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Section, 100.0 / (628.4e3 * 235.0 / 1e6), 0.003);
    EXPECT_NEAR(r.Section_c_t, 56.45 / 10.7 / 10.0, 0.01);

    // Overloaded: twice the plastic moment is not ok, and shown as such.
    c.M_y = 2.0 * 147.67e6;
    ASSERT_EQ(Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_GT(r.Section, 1.9);

    // No force: nothing to check.
    COMBINATION_RESULT none;
    EXPECT_EQ(Check_Beam_Section_at_Joint(*joint, LOAD_COMBINATION{}, none, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(none.Section, 0.0);
    EXPECT_DOUBLE_EQ(none.Section_c_t, 0.0);
}

// The IPE 300 of S235 under N = 400 kN, M_y = 80 kNm, M_z = 10 kNm and V_z = 190 kN (EN 1993-1-1, 6.2.8 to 6.2.10):
//   V_z/V_pl,z,Rd = 190/348.42 = 0.5453 > 0.5: ρ = (2 · 0.5453 − 1)² = 0.00822                       (6.2.8(3))
//   N_V,Rd = (5381 − ρ · 2171) · 235 = 1260.3 kN, n = 0.3174; a = (5363.2 − 3210)/5363.2 = 0.4015    (6.2.10)
//   M_y,V,Rd = (628.4 − ρ · (628.4 − 464.35)) cm³ · 235 = 147.36 kNm (the web and fillets' share reduced; the
//   web alone, A_w²/(4 t_w), gives 147.41), M_N,y,Rd = 147.36 · (1 − n)/(1 − a/2) = 125.85 kNm          (6.36)
//   N = 400 kN ≤ h_w t_w f_y = 464.9 kN: M_N,z,Rd = M_pl,z,Rd = 125.2 cm³ · 235 = 29.42 kNm           (6.2.9.1(4))
//   (80/125.85)² + (10/29.42)^(5n = 1.587) = 0.4041 + 0.1804 = 0.5845                                 (6.41)
TEST_F(JointSectionChecks, AxialForceBiaxialBendingAndShearInteractAsByHand)
{
    LOAD_COMBINATION c;
    c.N = -400.0e3;
    c.M_y = 80.0e6;
    c.M_z = 10.0e6;
    c.V_z = 190.0e3;
    COMBINATION_RESULT r;
    Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0);
    EXPECT_NEAR(r.Section, 0.5845, 0.0005);
}

// EN 1993-1-2, 4.2.2: in fire ε = 0.85 (235/f_y)^0.5 with f_y at 20 °C. At 900 °C (k_y,θ = 0.06, k_E,θ = 0.0675,
// Table 3.1) the steel at temperature would give 0.85 (235/14.1 · 14175/210000)^0.5 = 0.902, 6 % larger. The IPE 300
// flange of PlasticResistanceAndClassOfAnIPE300 for class 2: c/t = 5.28 against 10 · 0.85: U_c/t = 0.621.
TEST_F(JointSectionChecks, InFireTheClassCheckTakesEpsilonAtTwentyDegrees)
{
    joint->Design_Situation = SITUATION_FIRE;
    joint->Partial_Factors.Gamma_M0 = 1.0;
    STEEL_MATERIAL& hot = joint->Fire.steel_at_temperature;
    Copy_Steel_Material(&joint->Profile.steel, &hot);
    hot.User_Values = 1;
    hot.Fy_Range1 = hot.Fy_Range2 = hot.Fy_Range3 = 0.06 * 235.0;
    hot.Fu_Range1 = hot.Fu_Range2 = hot.Fu_Range3 = 0.06 * 235.0;
    hot.E = 0.0675 * 210000.0;
    Check_Steel_Material(&hot, 10.7, nullptr, 0, "");
    LOAD_COMBINATION c;
    c.M_y = 1.0e6;
    COMBINATION_RESULT r;
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("list.lst");
    std::FILE* list = std::fopen(path.c_str(), "wb");
    Check_Beam_Section_at_Joint(*joint, c, r, list, 2);
    End_OLI_Paragraph(list);
    std::fclose(list);
    EXPECT_NEAR(r.Section_c_t, 56.45 / 10.7 / (10.0 * 0.85), 0.01);
    const std::string text = test_support::Read_File(path);
    const std::string x = OLI_Times_Sign;
    EXPECT_NE(text.find("Materialbeiwert im Brandfall ¥ = 0.85" + x + "(235 N/mm²/f╬\\y╬r)╬/0.5╬r = 0.85" + x +
                        "(235/235.0)╬/0.5╬r = 0.850,  f╬\\y╬r = 235.0 N/mm² bei 20 °C"),
              std::string::npos)
        << text;
}

// The section next to the plate is at the joint's temperature where one typed above the member's: the IPE 300 of
// S235 under M_y = 30 kNm, the member at 500 °C (k_y,θ 0.78), the joint typed at 700 °C (k_y,θ 0.23):
// M_fi,Rd = 0.23 · 628.4 cm³ · 235 N/mm² / γ_M,fi 1.0 = 33.96 kNm, U = 30/33.96 = 0.883 (it took the member's 500 °C:
// 0.78 · 147.67 = 115.18 kNm, U = 0.260, a pass). A joint cooler than the member (D.3) leaves the member's 500 °C.
TEST_F(JointSectionChecks, InFireTheSectionIsCheckedAtTheHotterOfMemberAndJoint)
{
    END_PLATE& j = *joint;
    j.Design_Situation = SITUATION_FIRE;
    Init_Fire_Design(&j.Fire);
    Copy_Profile(&j.Profile, &j.Fire.profile);
    j.Fire.fire_curve = FIRE_TEMPERATURE_GIVEN;
    j.Fire.steel_temperature = 500.0;
    ASSERT_EQ(Apply_Steel_Temperature(Calc_Steel_Terms_at(j.Fire, 500.0), &j.Fire), 0);
    LOAD_COMBINATION c;
    c.M_y = 30.0e6;
    struct CASE
    {
        double Joint_Temperature, U;
    };
    for (const CASE k :
         {CASE{700.0, 30.0 / (0.23 * 628.4e3 * 235.0 / 1e6)}, CASE{450.0, 30.0 / 115.18}, CASE{500.0, 30.0 / 115.18}}) {
        j.Joint_Temperature = k.Joint_Temperature;
        COMBINATION_RESULT r;
        test_support::SCRATCH_DIR scratch;
        const std::string path = scratch.File("list.lst");
        std::FILE* list = std::fopen(path.c_str(), "wb");
        Check_Beam_Section_at_Joint(j, c, r, list, 1);
        End_OLI_Paragraph(list);
        std::fclose(list);
        EXPECT_NEAR(r.Section, k.U, 0.003) << k.Joint_Temperature;
        const std::string text = test_support::Read_File(path);
        const bool hotter = k.Joint_Temperature > 500.0;
        EXPECT_EQ(text.find("Trägerquerschnitt bei der Anschlusstemperatur ░ = 700.0 °C > T╬\\a╬r = 500.0 °C: "
                            "f╬\\y,░╬r = 54.05 N/mm²") != std::string::npos,
                  hotter)
            << text;
    }
}

// The shear buckling limit of EN 1993-1-5, 5.1(2) in fire takes the classification's ε (EN 1993-1-2, 4.2.2), the one
// the list prints: S355, 0.85 (235/355)^0.5 = 0.6916, 72 · 0.6916/1.2 = 41.49. A welded I 440 × 200 × t_w/20 has
// h_w = 400 mm: t_w = 10 gives 40.0 (no shear buckling check needed), t_w = 9 gives 44.4 (not proved). The steel at
// temperature (k_y 0.5, k_E 0.3) would give (235/177.5 · 0.3)^0.5 = 0.630 and a limit of 37.8, refusing both.
TEST_F(JointSectionChecks, InFireTheShearBucklingLimitTakesTheEpsilonOfTheClassification)
{
    STEEL_PROFILE& p = joint->Profile;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_I;
    p.h = 440.0, p.b_o = p.b_u = 200.0, p.t_fo = p.t_fu = 20.0, p.a_o = p.a_u = 4.0;
    joint->Steel.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Steel_Material(&joint->Steel, 20.0, nullptr, 0, ""), 0);
    joint->Design_Situation = SITUATION_FIRE;
    STEEL_MATERIAL& hot = joint->Fire.steel_at_temperature;
    Copy_Steel_Material(&joint->Steel, &hot);
    hot.User_Values = 1;
    hot.Fy_Range1 = hot.Fy_Range2 = hot.Fy_Range3 = 0.5 * 355.0;
    hot.Fu_Range1 = hot.Fu_Range2 = hot.Fu_Range3 = 0.5 * 355.0;
    hot.E = 0.3 * 210000.0;
    Check_Steel_Material(&hot, 20.0, nullptr, 0, "");
    for (int plastic : {0, 1}) {
        for (const double t_w : {10.0, 9.0}) {
            p.t_w = t_w;
            Copy_Steel_Material(&joint->Steel, &p.steel);
            ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
            joint->Section_Check_Plastic = plastic;
            LOAD_COMBINATION c;
            c.V_z = 100.0e3;
            COMBINATION_RESULT r;
            Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0);
            if (t_w == 10.0) {
                EXPECT_GT(r.Section, 0.0) << plastic;
            } else {
                EXPECT_DOUBLE_EQ(r.Section, -1.0) << plastic;
            }
        }
    }
}

// The same limit on a web between thicker flanges takes the web's own f_y at 20 °C (EN 1993-1-1, Table 3.1): a
// welded I 800 × 300 × t_w/45 of S355, flanges 335 N/mm², web 355 N/mm². Its limit 72 · 0.85 (235/355)^0.5 / η =
// 49.79/η, not the flanges' 72 · 0.85 (235/335)^0.5 / η = 51.26/η. With h_w = 710 mm a web halfway between the two
// is not proved, on either method; one 1 % stockier than its own limit is checked.
TEST_F(JointSectionChecks, InFireTheShearBucklingLimitTakesTheWebsOwnThicknessRange)
{
    const NAD_EC3* block = Get_NAD_EC3();
    const double eta = block != nullptr && block->Part_8.Eta > 0.0 ? block->Part_8.Eta : 1.0;
    const double web_limit = 72.0 * 0.85 * std::sqrt(235.0 / 355.0) / eta,
                 flange_limit = 72.0 * 0.85 * std::sqrt(235.0 / 335.0) / eta;
    STEEL_PROFILE& p = joint->Profile;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_I;
    p.h = 800.0, p.b_o = p.b_u = 300.0, p.t_fo = p.t_fu = 45.0, p.a_o = p.a_u = 5.0;
    joint->Steel.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Steel_Material(&joint->Steel, 45.0, nullptr, 0, ""), 0);
    ASSERT_DOUBLE_EQ(joint->Steel.Fy, 335.0);
    joint->Design_Situation = SITUATION_FIRE;
    STEEL_MATERIAL& hot = joint->Fire.steel_at_temperature;
    Copy_Steel_Material(&joint->Steel, &hot);
    hot.User_Values = 1;
    hot.Fy_Range1 = hot.Fy_Range2 = hot.Fy_Range3 = 0.78 * 335.0; // k_y,θ at 500 °C (EN 1993-1-2, Table 3.1)
    hot.Fu_Range1 = hot.Fu_Range2 = hot.Fu_Range3 = 0.78 * 470.0;
    hot.E = 0.6 * 210000.0;
    Check_Steel_Material(&hot, 45.0, nullptr, 0, "");
    for (int plastic : {0, 1}) {
        for (const double t_w : {710.0 / ((web_limit + flange_limit) / 2.0), 710.0 / web_limit * 1.01}) {
            p.t_w = t_w;
            Copy_Steel_Material(&joint->Steel, &p.steel);
            ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
            joint->Section_Check_Plastic = plastic;
            LOAD_COMBINATION c;
            c.V_z = 100.0e3;
            COMBINATION_RESULT r;
            Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0);
            if (710.0 / t_w > web_limit) {
                EXPECT_DOUBLE_EQ(r.Section, -1.0) << plastic;
            } else {
                EXPECT_GT(r.Section, 0.0) << plastic;
            }
        }
    }
}

// In fire the class that admits the plastic check is that of the c/t check: ε = 0.85 (235/f_y)^0.5 with f_y at
// 20 °C (EN 1993-1-2, 4.2.2), not the ε of the steel at temperature (at 500 °C k_y,θ = 0.78, k_E,θ = 0.60:
// (235/183.3 · 0.6)^0.5 = 0.877). A welded I 400 × 354 × 10/20 of S235 without welds under M_y: flange outstand
// c/t = (354 − 10)/2/20 = 8.6, class 3 (8.6 > 10 · 0.85 = 8.5), class 2 by the hot ε (8.77). Plastic it would fail
// the c/t check for class 2 (8.6/8.5 = 1.012). Checked elastically it meets class 3 with the limit raised for
// σ_com,Ed = 100e6 · 190/550.53e6 = 34.51 N/mm² (EN 1993-1-1, 5.5.2(9)): ε = 0.85 (0.78 · 235/34.51)^0.5 = 1.959,
// c/t ≤ 21 (0.43)^0.5 ε = 26.98 (Table 5.2, ψ = 1), U_c/t = 8.6/26.98 = 0.319.
TEST_F(JointSectionChecks, InFireThePlasticCheckIsAdmittedByTheClassAtTwentyDegrees)
{
    STEEL_PROFILE& p = joint->Profile;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_I;
    p.h = 400.0, p.t_w = 10.0, p.b_o = p.b_u = 354.0, p.t_fo = p.t_fu = 20.0, p.a_o = p.a_u = 0.0;
    joint->Steel.Grade_Index = 0; // S235
    ASSERT_EQ(Check_Steel_Material(&joint->Steel, 20.0, nullptr, 0, ""), 0);
    ASSERT_DOUBLE_EQ(joint->Steel.Fy, 235.0);
    Copy_Steel_Material(&joint->Steel, &p.steel);
    ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    joint->Design_Situation = SITUATION_FIRE;
    joint->Partial_Factors.Gamma_M0 = 1.0;
    STEEL_MATERIAL& hot = joint->Fire.steel_at_temperature;
    Copy_Steel_Material(&joint->Steel, &hot);
    hot.User_Values = 1;
    hot.Fy_Range1 = hot.Fy_Range2 = hot.Fy_Range3 = 0.78 * 235.0;
    hot.Fu_Range1 = hot.Fu_Range2 = hot.Fu_Range3 = 0.78 * 360.0;
    hot.E = 0.6 * 210000.0;
    Check_Steel_Material(&hot, 20.0, nullptr, 0, "");
    joint->Section_Check_Plastic = 1;
    LOAD_COMBINATION c;
    c.M_y = 100.0e6;
    COMBINATION_RESULT r;
    Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0);
    const double sigma_com = 100.0e6 * 190.0 / 550.528e6; // N/mm², at the flange's mid-plane
    const double epsilon = 0.85 * std::sqrt(0.78 * 235.0 / sigma_com);
    EXPECT_NEAR(r.Section_c_t, 8.6 / (21.0 * std::sqrt(0.43) * epsilon), 0.002);
    EXPECT_GT(r.Section, 0.0);
}

// The elastic check of the same IPE 300 under M_y = 100 kNm alone (EN 1993-1-1, 6.2.1(5)):
// σ = M_y / W_el,y = 100·10⁶ / 557.1·10³ = 179.5 N/mm², U = σ / f_y = 0.764.
TEST_F(JointSectionChecks, ElasticResistanceOfAnIPE300)
{
    joint->Section_Check_Plastic = 0;
    LOAD_COMBINATION c;
    c.M_y = 100.0e6;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Section, 100.0e6 / 557.1e3 / 235.0, 0.01);
}

// All-round fillet welds a = 5 mm of the IPE 300 under M_y = 100 kNm, directional method (EN 1993-1-8, 4.5.3.2):
// the weld lines at the flanges' outer faces (z = ±150 mm, l = 150), their inner faces (z = ±139.3 mm,
// l = 2 · 56.45), the four flange tips (l = 10.7 about z = ±144.65) and both sides of the web (l = 248.6) give
// I_w = 2·5·150·150² + 4·5·56.45·139.3² + 4·5·10.7·144.65² + 2·5·248.6³/12 = 72.9·10⁶ mm⁴, so
// σ_w = 100·10⁶ / I_w · 150 = 206 N/mm² at the outer flange welds, σ⊥ = τ⊥ = σ_w/√2 and
// √(σ⊥² + 3 τ⊥²) = 2 σ_w/√2 = 291 N/mm² against f_u/(β_w γ_M2) = 360/(0.8 · 1.25) = 360: U = 0.808.
TEST_F(JointSectionChecks, WeldsOfAnIPE300)
{
    LOAD_COMBINATION c;
    c.M_y = 100.0e6;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    const double I_w = 2 * 5 * 150.0 * 150.0 * 150.0 + 4 * 5 * 56.45 * 139.3 * 139.3 + 4 * 5 * 10.7 * 144.65 * 144.65 +
                       2 * 5 * std::pow(248.6, 3) / 12;
    const double sigma_w = 100.0e6 / I_w * 150.0;
    EXPECT_NEAR(r.Welds, std::sqrt(2.0) * sigma_w / 360.0, 0.005);

    // Welds too thin for the moment: above 1, a result and not a failure.
    joint->Weld.Throat = 2.0;
    c.M_y = 150.0e6;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_GT(r.Welds, 1.0);

    // A profile without weld lines cannot be checked: -1, never 0.
    joint->Profile.type = PROFILE_DEFAULT;
    EXPECT_NE(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(r.Welds, -1.0);
}

// κ1 and κ2 adapt the member's moment resistance to an uneven temperature (EN 1993-1-2, 4.2.3.3); the welds take
// k_w,θ under the full forces (D.2). With k_w,θ = 0.5 and γ_M,fi = 1.0 the IPE 300 welds of WeldsOfAnIPE300 under
// M_y = 100 kNm: √2 σ_w / (0.5 · 360 / 0.8) = 0.646, with κ1 = 0.7 and κ2 = 0.85 as without them (not 0.385).
TEST_F(JointSectionChecks, InFireTheWeldsTakeTheFullMomentsNotTheMembersKappa)
{
    joint->Design_Situation = SITUATION_FIRE;
    joint->Weld_Fire_Factor = 0.5;
    joint->Gamma_Bolt_Used = 1.0;
    joint->Fire.kappa_1 = 0.7;
    joint->Fire.kappa_2 = 0.85;
    LOAD_COMBINATION c;
    c.M_y = 100.0e6;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    const double I_w = 2 * 5 * 150.0 * 150.0 * 150.0 + 4 * 5 * 56.45 * 139.3 * 139.3 + 4 * 5 * 10.7 * 144.65 * 144.65 +
                       2 * 5 * std::pow(248.6, 3) / 12;
    const double sigma_w = 100.0e6 / I_w * 150.0;
    EXPECT_NEAR(r.Welds, std::sqrt(2.0) * sigma_w / (0.5 * 360.0 / 0.8), 0.005);
}

// The same welds in S355 on a 45 mm end plate: the plate's f_u is 470 N/mm² for 40 < t <= 80 mm (EN 1993-1-1
// Table 3.1), the profile's 490 for its 10.7 mm flanges; the weld takes the weaker part (EN 1993-1-8 4.5.3.2(6)),
// f_u / (β_w γ_M2) = 470 / (0.9 · 1.25) = 417.8 N/mm² against √2 σ_w; on a 20 mm plate 490 / 1.125 = 435.6 N/mm².
// The German annex changes none of it.
TEST_F(JointSectionChecks, WeldsTakeThePlateStrengthOfItsThickness)
{
    NAD_EC3* block = Get_NAD_EC3();
    Set_NAD_EC3_German(block);
    Set_NAD_EC3_Rules_Flag(block, 1);
    struct BUILTIN_ANNEX_AFTER
    {
        ~BUILTIN_ANNEX_AFTER() { Reset_NAD_to_Builtin(); }
    } builtin_after;
    END_PLATE& j = *joint;
    j.Steel.Grade_Index = 2; // S355
    Check_Steel_Material(&j.Steel, 10.0, nullptr, 0, "");
    Copy_Steel_Material(&j.Steel, &j.Profile.steel);
    Check_Profile(&j.Profile, nullptr, 0, "");
    LOAD_COMBINATION c;
    c.M_y = 100.0e6;
    const double I_w = 2 * 5 * 150.0 * 150.0 * 150.0 + 4 * 5 * 56.45 * 139.3 * 139.3 + 4 * 5 * 10.7 * 144.65 * 144.65 +
                       2 * 5 * std::pow(248.6, 3) / 12;
    const double sigma_w = 100.0e6 / I_w * 150.0;
    for (const double t : {20.0, 45.0}) {
        j.Plate.T = t;
        Copy_Steel_Material(&j.Steel, &j.Plate.Material);
        Check_Steel_Material(&j.Plate.Material, t, nullptr, 0, "");
        COMBINATION_RESULT r;
        ASSERT_EQ(Check_Welds_at_Joint(j, c, r, nullptr, 0), 0);
        const double f_u = t > 40.0 ? 470.0 : 490.0;
        EXPECT_NEAR(r.Welds, std::sqrt(2.0) * sigma_w / (f_u / (0.9 * 1.25)), 0.005) << t;
    }
}

// A full-penetration butt weld resists as the weaker part joined (EN 1993-1-8, 4.7.1(1)): f_y/γ_M0, not
// 0.9 f_u/γ_M2 (10 % more for S235: 0.9 · 360/1.25 = 259.2 N/mm² against 235). The IPE 300 of S235 welded all round
// through its walls, a = t/2 on each face (flange 5.35 mm, web 3.55 mm), the lines on the faces:
//   I_w = 2 (150 · 5.35 · 150² + 2 · 56.45 · 5.35 · 139.3²) + 2 · 3.55 · 248.6³/12 = 68.64e6 mm⁴
//   M_y = 75 kNm: σ_w = 75e6 · 150 / I_w = 163.9 N/mm², U_w = 163.9 / 235 = 0.697 (was 163.9 / 259.2 = 0.632).
// In fire at 550 °C (EN 1993-1-2, D.2(1)) the weaker part's k_y,θ f_y/γ_M,fi: k_y,θ = (0.78 + 0.47)/2 = 0.625
// (Table 3.1), 0.625 · 235 / 1.0 = 146.9 N/mm², U_w = 1.116 (was 0.625 · 0.9 · 360 / 1.0 = 202.5, 0.809).
TEST_F(JointSectionChecks, AFullPenetrationButtWeldResistsAsTheWeakerPartJoined)
{
    joint->Weld.Kind = WELD_BUTT;
    joint->Weld.Full_Penetration = 1;
    LOAD_COMBINATION c;
    c.M_y = 75.0e6;
    const double I_w =
        2 * (150.0 * 5.35 * 150.0 * 150.0 + 2 * 56.45 * 5.35 * 139.3 * 139.3) + 2 * 3.55 * std::pow(248.6, 3) / 12;
    const double sigma_w = 75.0e6 * 150.0 / I_w;
    COMBINATION_RESULT r;
    // Both methods and both editions take the butt weld's one resistance.
    for (const int edition : {0, 1}) {
        for (const int simplified : {0, 1}) {
            EC3_NAD_Version = edition;
            joint->Weld_Check_Simplified = simplified;
            ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
            EXPECT_NEAR(r.Welds, sigma_w / 235.0, 0.002) << edition << simplified;
        }
    }
    EC3_NAD_Version = 0;
    joint->Weld_Check_Simplified = 0;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Welds, 0.697, 0.001);

    joint->Design_Situation = SITUATION_FIRE;
    joint->Weld_Fire_Factor = 0.625;
    joint->Gamma_Bolt_Used = 1.0;
    joint->Gamma_Plate_Used = 1.0;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Welds, sigma_w / (0.625 * 235.0), 0.002);
    EXPECT_NEAR(r.Welds, 1.116, 0.001);

    // Of two parts the weaker governs: the profile of S235 on an end plate of S355, and the reverse.
    joint->Design_Situation = SITUATION_PERSISTENT;
    joint->Plate.Material.Grade_Index = 2;
    Check_Steel_Material(&joint->Plate.Material, joint->Plate.T, nullptr, 0, "");
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Welds, sigma_w / 235.0, 0.002);
    joint->Profile.steel.Grade_Index = 2;
    Check_Steel_Material(&joint->Profile.steel, 10.7, nullptr, 0, "");
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Welds, sigma_w / 355.0, 0.002);
}

// The butt weld that resists as the plate combines its stresses as the plate does, σ_v = (σ² + 3 τ²)^½
// (EN 1993-1-1, (6.1)), under both methods. The IPE 300 of S235 welded through its walls under V_z = 200 kN: the web
// welds take the shear, a = 3.55 mm on each face along l_w = 300 - 2 · 10.7 - 2 · 15 = 248.6 mm, τ = 200e3 /
// (2 · 3.55 · 248.6) = 113.31 N/mm², U_w = √3 · 113.31 / 235 = 0.835. The simplified method's resultant
// took τ alone against f_y: 0.482, a shear strength of f_y where the plate has f_y/√3.
TEST_F(JointSectionChecks, AButtWeldAsThePlateTakesItsShearAsThePlateDoes)
{
    joint->Weld.Kind = WELD_BUTT;
    joint->Weld.Full_Penetration = 1;
    LOAD_COMBINATION c;
    c.V_z = 200.0e3;
    const double tau = 200.0e3 / (2.0 * 3.55 * 248.6);
    COMBINATION_RESULT r;
    for (const int simplified : {0, 1}) {
        joint->Weld_Check_Simplified = simplified;
        ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
        EXPECT_NEAR(r.Welds, std::sqrt(3.0) * tau / 235.0, 0.002) << simplified;
    }
    joint->Weld_Check_Simplified = 0;
}

// A partial-penetration butt weld whose throats fill the plate from both faces resists as the plate (EN 1993-1-8,
// 4.7.1): the IPE 300 of S235 welded all round with a = 5.35 mm = 10.7/2 on its flanges. The weld takes the plate's
// stress σ_w itself, not the √2·σ_w of a fillet weld's throat turned by 45°. The web (t_w = 7.1 mm) cannot hold
// 5.35 mm from each face: its throats are t_w/2 = 3.55 mm, and it too resists as the plate. With the flange tips'
// 10.7 mm lines:
//   I_w = 2 (150 · 5.35 · 150² + 2 · 56.45 · 5.35 · 139.3²) + 2 · 3.55 · 248.6³/12
//         + 4 (5.35 · 10.7 · 144.65² + 5.35 · 10.7³/12) = 73.44e6 mm⁴
//   M_y = 75 kNm: σ_w = 75e6 · 150 / I_w = 153.19 N/mm², U_w = 153.19 / 235 = 0.652 (√2 · 0.652 = 0.922 as a
//   fillet weld);
//   F_w,Ed = σ_v · t = 153.19 · 10.7 = 1639.2 kN/m against F_w,Rd = f_y · t/γ_M0 = 235 · 10.7 / 1.00 = 2514.5 kN/m.
TEST_F(JointSectionChecks, AButtWeldFillingThePlateFromBothFacesTakesThePlatesStress)
{
    joint->Weld.Kind = WELD_BUTT;
    joint->Weld.Full_Penetration = 0;
    joint->Weld.Throat = 5.35;
    joint->Gamma_Plate_Used = 1.0;
    LOAD_COMBINATION c;
    c.M_y = 75.0e6;
    const double I_w = 2 * (150.0 * 5.35 * 150.0 * 150.0 + 2 * 56.45 * 5.35 * 139.3 * 139.3) +
                       2 * 3.55 * std::pow(248.6, 3) / 12 +
                       4 * (5.35 * 10.7 * 144.65 * 144.65 + 5.35 * std::pow(10.7, 3) / 12);
    const double sigma_w = 75.0e6 * 150.0 / I_w;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, list, 2), 0);
    EXPECT_NEAR(r.Welds, sigma_w / 235.0, 0.002);
    EXPECT_NEAR(r.Welds, 0.652, 0.001);
    std::string text(static_cast<std::size_t>(std::ftell(list)), '\0');
    std::rewind(list);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), list), text.size());
    std::fclose(list);
    EXPECT_NE(text.find("Stumpfnaht wie das Blech, t = 10.7 mm"), std::string::npos) << text;
    EXPECT_NE(text.find("= 153.19 N/mm²"), std::string::npos) << text;
    EXPECT_NE(text.find("= 235.0 N/mm²"), std::string::npos) << text;
    EXPECT_NE(text.find("10.7 mm/1.00"), std::string::npos) << text;
    EXPECT_NE(text.find("F╬\\w,Ed╬r = 1639.15 kN/m"), std::string::npos) << text;
}

// The same weld in fire at 550 °C: as the plate it takes the f_y of a full-penetration butt weld, k_y,θ f_y/γ_M,fi
// (EN 1993-1-2, D.2(1)) with k_y,θ = (0.78 + 0.47)/2 = 0.625 (Table 3.1): 0.625 · 235 / 1.0 = 146.9 N/mm². Under
// M_y = 80 kNm, σ_w = 80e6 · 150 / 73.44e6 = 163.40 N/mm² and U_w = 163.40 / 146.9 = 1.113: not fulfilled (at
// 20 °C strength the plate would give 163.40 / 235 = 0.695).
TEST_F(JointSectionChecks, InFireAButtWeldFillingThePlateTakesTheReducedYieldStrength)
{
    joint->Weld.Kind = WELD_BUTT;
    joint->Weld.Full_Penetration = 0;
    joint->Weld.Throat = 5.35;
    joint->Design_Situation = SITUATION_FIRE;
    joint->Weld_Fire_Factor = 0.5;
    joint->Butt_Weld_Fire_Factor = 0.625;
    joint->Gamma_Bolt_Used = 1.0;
    joint->Gamma_Plate_Used = 1.0;
    LOAD_COMBINATION c;
    c.M_y = 80.0e6;
    const double I_w = 2 * (150.0 * 5.35 * 150.0 * 150.0 + 2 * 56.45 * 5.35 * 139.3 * 139.3) +
                       2 * 3.55 * std::pow(248.6, 3) / 12 +
                       4 * (5.35 * 10.7 * 144.65 * 144.65 + 5.35 * std::pow(10.7, 3) / 12);
    const double sigma_w = 80.0e6 * 150.0 / I_w;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Welds, sigma_w / (0.625 * 235.0), 0.002);
    EXPECT_NEAR(r.Welds, 1.113, 0.001);
}

// A partial-penetration butt weld reaches into a plate element from each welded face at most to its middle
// (EN 1993-1-8, 4.7.2): the IPE 300 of S235 welded all round with a = 5.35 mm holds t_w/2 = 3.55 mm from each face
// of its 7.1 mm web, which then resists as the plate. Under V_z = 300 kN on the two 248.6 mm web lines:
//   τ = 300e3 / (2 · 3.55 · 248.6) = 169.96 N/mm², σ_v = √3 τ = 294.4 N/mm², U_w = 294.4 / 235 = 1.253.
// Counted at 5.35 mm from each face (10.7 mm of throat in the 7.1 mm web) the fillet check gave
// √3 · 300e3 / (2 · 5.35 · 248.6) / 360 = 0.543: a pass for a web whose whole thickness carries only
// 1765 mm² · 235/√3 = 239.5 kN.
TEST_F(JointSectionChecks, APartialButtWeldHoldsNoMoreThanHalfOfAPlateWeldedOnBothFaces)
{
    joint->Weld.Kind = WELD_BUTT;
    joint->Weld.Full_Penetration = 0;
    joint->Weld.Throat = 5.35;
    LOAD_COMBINATION c;
    c.V_z = 300.0e3;
    COMBINATION_RESULT r;
    for (const int simplified : {0, 1}) {
        joint->Weld_Check_Simplified = simplified;
        ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
        EXPECT_NEAR(r.Welds, std::sqrt(3.0) * 300.0e3 / (2.0 * 3.55 * 248.6) / 235.0, 0.003) << simplified;
    }
    joint->Weld_Check_Simplified = 0;
}

// The wall of a hollow section is welded from its outer face alone: a partial-penetration butt weld of half the wall
// reaches only half through it and is checked as a deep-penetration fillet weld (EN 1993-1-8, 4.7.2(1)), as a
// fillet weld of the same throat; as the plate only at the wall's full thickness. CHS 168.3 × 8 of S355 (f_u 490,
// β_w 0.9, γ_M2 1.25) with a = 4 mm under N = 700 kN: the throat lies in the wall, the annulus from r = 84.15 to
// 80.15 mm, A_w = π (84.15² − 80.15²) = 2064.7 mm² (the fillet weld's ring at the face 2π · 84.15 · 4 = 2114.9 mm²),
//   σ_w = 700e3 / 2064.7 = 339.03 N/mm², σ⊥ = τ⊥ = σ_w/√2, U_w = √2 · 339.03 / (490/(0.9 · 1.25)) = 1.101.
// Taken as the plate (as if 8 mm were welded) it passed: 339.03 / 355 = 0.955. Deeper than t - Δt = 8 - 0.2 · 8 =
// 6.4 mm from one face a partial butt weld is refused (a full-penetration weld resists as the plate).
TEST_F(JointSectionChecks, AHalfWallButtWeldOfAHollowSectionIsCheckedAsAFilletWeld)
{
    for (STEEL_MATERIAL* m : {&joint->Steel, &joint->Plate.Material}) {
        m->Grade_Index = 2; // S355
        Check_Steel_Material(m, 8.0, nullptr, 0, "");
    }
    LOAD_COMBINATION c;
    c.N = 700.0e3;
    COMBINATION_RESULT r;
    struct CASE
    {
        int type;
        double h, t_w, b, t_f;
    } profiles[] = {{PROFILE_CHS, 168.3, 8.0, 0.0, 0.0}, {PROFILE_RHS, 200.0, 8.0, 100.0, 8.0}};
    for (const CASE& k : profiles) {
        Init_Profile(&joint->Profile);
        joint->Profile.type = k.type;
        joint->Profile.h = k.h, joint->Profile.t_w = k.t_w, joint->Profile.b_o = k.b, joint->Profile.t_fo = k.t_f;
        Copy_Steel_Material(&joint->Steel, &joint->Profile.steel);
        ASSERT_EQ(Check_Profile(&joint->Profile, nullptr, 0, ""), 0);
        joint->Weld.Throat = 4.0;
        joint->Weld.Kind = WELD_FILLET;
        ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
        const double fillet = r.Welds;
        joint->Weld.Kind = WELD_BUTT;
        joint->Weld.Full_Penetration = 0;
        ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
        if (k.type == PROFILE_CHS) {
            EXPECT_NEAR(r.Welds,
                        std::sqrt(2.0) * 700.0e3 / (std::numbers::pi * (84.15 * 84.15 - 80.15 * 80.15)) /
                            (490.0 / 1.125),
                        0.002);
            EXPECT_NEAR(fillet, std::sqrt(2.0) * 700.0e3 / (2.0 * std::numbers::pi * 84.15 * 4.0) / (490.0 / 1.125),
                        0.002);
            joint->Weld.Throat = 6.5;
            EXPECT_NE(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
            EXPECT_DOUBLE_EQ(r.Welds, -1.0);
        } else {
            EXPECT_NEAR(r.Welds, fillet, 1e-6) << k.type;
        }
    }
}

// Welds of no throat carry nothing: σ_w = M / (I_w / z) with I_w = 0 is M / 0 or 0 / 0. Under load that is never a
// pass and never "nothing to check".
TEST_F(JointSectionChecks, WeldsOfNoThroatUnderLoadFail)
{
    LOAD_COMBINATION c;
    c.M_y = 100.0e6;
    joint->Weld.Throat = 0.0;
    COMBINATION_RESULT r;
    const int code = Check_Welds_at_Joint(*joint, c, r, nullptr, 0);
    EXPECT_TRUE(code != 0 || r.Welds > 1.0) << code << " " << r.Welds;
    EXPECT_FALSE(std::isnan(r.Welds));
    EXPECT_FALSE(r.Welds >= 0.0 && r.Welds <= 1.0) << r.Welds;
}

// M_x on the all-round welds of the IPE 300 (a = 5 mm) is checked, not only shown: the welds close round the
// section, A = 53.81 cm², so Bredt gives τ_w,T = M_x/(2·A·a) = 5·10⁶/(2·5381·5) = 92.9 N/mm² along every weld,
// and the directional method √(3·τ∥²) = 160.9 N/mm² against 360/(0.8·1.25) = 360: U = 0.447.
TEST_F(JointSectionChecks, TorsionOnTheWeldsOfAnIPE300IsChecked)
{
    LOAD_COMBINATION c;
    c.M_x = 5.0e6;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Welds, std::sqrt(3.0) * 5.0e6 / (2.0 * 5381.0 * 5.0) / 360.0, 0.003);
}

// A mirrored angle under M_z is the angle as defined under −M_z (a reflection y → −y; V_y and M_x turn too): the
// section and the weld check give the same utilisations for both, and the list says which forces it checks.
TEST_F(JointSectionChecks, AMirroredAngleIsCheckedUnderTheMirroredForces)
{
    ASSERT_EQ(Set_Library_Profile(&joint->Profile, "L 150x100x10"), 0);
    Copy_Steel_Material(&joint->Steel, &joint->Profile.steel);
    Check_Profile(&joint->Profile, nullptr, 0, "");
    LOAD_COMBINATION c;
    c.N = 50.0e3, c.M_y = 5.0e6, c.M_z = 4.0e6, c.V_y = 20.0e3, c.V_z = 30.0e3, c.M_x = 0.3e6;
    LOAD_COMBINATION mirrored = c;
    mirrored.M_z = -c.M_z, mirrored.V_y = -c.V_y, mirrored.M_x = -c.M_x;
    COMBINATION_RESULT plain, flipped;
    ASSERT_EQ(Check_Beam_Section_at_Joint(*joint, mirrored, plain, nullptr, 0), 0);
    ASSERT_EQ(Check_Welds_at_Joint(*joint, mirrored, plain, nullptr, 0), 0);
    joint->Profile_Mirrored = 1;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Check_Beam_Section_at_Joint(*joint, c, flipped, list, 1), 0);
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, flipped, nullptr, 0), 0);
    EXPECT_GT(plain.Section, 0.05);
    EXPECT_NEAR(flipped.Section, plain.Section, 1e-9);
    EXPECT_NEAR(flipped.Welds, plain.Welds, 1e-9);
    std::string text(static_cast<std::size_t>(std::ftell(list)), '\0');
    std::rewind(list);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), list), text.size());
    std::fclose(list);
    EXPECT_NE(text.find("gespiegeltes Profil: Nachweis am ungespiegelten Profil mit gespiegelten Schnittgrößen"),
              std::string::npos);
}

// A circular hollow section is classified by d/t (EN 1993-1-1, Table 5.2 sheet 3), never as a polygon of flat
// plates between the nodes of its thin-walled model. S355: ε² = 235/355 = 0.662, γ_M0 = 1.0.
//   406.4 × 5, d/t = 81.28. N = −1998.7 kN: σ = N/A = 1998.7e3/(π·5·401.4) = 317.5 N/mm² < f_y, so 5.5.2(9) raises
//     the class-3 limit to 90ε²·f_y/σ = 66.6: U_c/t = 81.28/66.6 = 1.220, class 4. Under bending alone σ > f_y:
//     90ε² = 59.6, U_c/t = 1.364.
//   323.9 × 6.3, d/t = 51.41 > 70ε² = 46.3 ≤ 90ε² = 59.6: class 3, U_c/t = 0.863; a plastic check falls back to the
//     elastic one: M_y = 1.15 M_el gives U = 1.15.
// The 2025 edition's class-3 limit 2520ε²/(5ψ + 23) is 90ε² at ψ = 1; the wall is classified piece by piece (1/32 of
// the circumference, ψ ≥ cos(π/16) = 0.98 under bending), at most 0.4 % above 90ε².
TEST_F(JointSectionChecks, CircularHollowSectionsAreClassifiedByDiameterOverThickness)
{
    for (STEEL_MATERIAL* m : {&joint->Steel, &joint->Plate.Material}) {
        m->User_Values = 1;
        m->Fy_Range1 = m->Fy_Range2 = m->Fy_Range3 = 355.0;
        m->Fu_Range1 = m->Fu_Range2 = m->Fu_Range3 = 490.0;
        Check_Steel_Material(m, 10.0, nullptr, 0, "");
    }
    const double eps2 = 235.0 / 355.0;
    struct CASE
    {
        double D, t, N, M_y;
        int plastic;
        double U_c_t, U_min;
    } cases[] = {
        {406.4, 5.0, -1998.7e3, 0.0, 0, 81.28 / (90 * eps2 * 355.0 / 317.5), 0.0},
        {406.4, 5.0, -1998.7e3, 198.1e6, 1, 81.28 / (90 * eps2), 1.7},
        {406.4, 5.0, 0.0, 266.3e6, 1, 81.28 / (90 * eps2), 1.19},
        {323.9, 6.3, 0.0, 199.9e6, 1, 323.9 / 6.3 / (90 * eps2), 1.14},
        {323.9, 6.3, -892.6e3, 139.0e6, 1, 323.9 / 6.3 / (90 * eps2), 1.19},
    };
    for (const CASE& k : cases) {
        for (const int edition : {0, 1}) {
            EC3_NAD_Version = edition;
            Init_Profile(&joint->Profile);
            joint->Profile.type = PROFILE_CHS;
            joint->Profile.h = k.D, joint->Profile.t_w = k.t;
            Copy_Steel_Material(&joint->Steel, &joint->Profile.steel);
            ASSERT_EQ(Check_Profile(&joint->Profile, nullptr, 0, ""), 0);
            joint->Section_Check_Plastic = k.plastic;
            LOAD_COMBINATION c;
            c.N = k.N, c.M_y = k.M_y;
            COMBINATION_RESULT r;
            std::FILE* list = std::tmpfile();
            ASSERT_NE(list, nullptr);
            Check_Beam_Section_at_Joint(*joint, c, r, list, 2);
            std::string text(static_cast<std::size_t>(std::ftell(list)), '\0');
            std::rewind(list);
            EXPECT_EQ(std::fread(text.data(), 1, text.size(), list), text.size());
            std::fclose(list);
            const std::string label =
                std::to_string(k.D) + " N " + std::to_string(k.N) + " ed " + std::to_string(edition);
            if (k.U_c_t > 0.0) {
                EXPECT_NEAR(r.Section_c_t, k.U_c_t, edition == 0 ? 0.002 : 0.006 * k.U_c_t) << label;
            }
            EXPECT_GT(std::max(r.Section, r.Section_c_t), 1.0) << label;
            EXPECT_GE(r.Section, k.U_min) << label;
            const bool class_4 = r.Section_c_t > 1.0;
            EXPECT_EQ(text.find("Querschnitt in Klasse 1") == std::string::npos, true) << label;
            EXPECT_EQ(text.find("Kreishohlprofil in Klasse 4") != std::string::npos, class_4) << label;
        }
    }
    EC3_NAD_Version = 0;
}

// An angle in compression is classified as a whole as well (EN 1993-1-1, Table 5.2 sheet 3): L 100 × 100 × 8 of
// S235 under N = −345.7 kN, σ = N/A. Its legs meet the class-3 limit of an outstand, but (b + h)/2t = 12.5 against
// 11.5ε·√(235/σ) (5.5.2(9); 11.80 at σ = 222.8 N/mm²): U_c/t = 1.058, class 4. The same angle under bending is
// not in compression throughout and keeps the classes of its legs.
TEST_F(JointSectionChecks, AnAngleInCompressionIsClassifiedAsAWhole)
{
    ASSERT_EQ(Set_Library_Profile(&joint->Profile, "L 100x100x8"), 0);
    Copy_Steel_Material(&joint->Steel, &joint->Profile.steel);
    ASSERT_EQ(Check_Profile(&joint->Profile, nullptr, 0, ""), 0);
    joint->Section_Check_Plastic = 0;
    LOAD_COMBINATION c;
    c.N = -345.7e3;
    COMBINATION_RESULT r;
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    Check_Beam_Section_at_Joint(*joint, c, r, list, 2);
    std::string text(static_cast<std::size_t>(std::ftell(list)), '\0');
    std::rewind(list);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), list), text.size());
    std::fclose(list);
    const double sigma = 345.7e3 / joint->Profile.values.A;
    EXPECT_NEAR(sigma, 222.8, 0.5);
    EXPECT_NEAR(r.Section_c_t, 12.5 / (11.5 * std::sqrt(235.0 / sigma)), 0.002);
    EXPECT_NE(text.find("Querschnitt in Klasse 4"), std::string::npos);

    c.N = 0.0, c.M_y = 5.0e6;
    ASSERT_EQ(Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_LT(r.Section_c_t, 1.0);
}

// Torsional shear of rolled I sections takes the published torsion constant (EN 1993-1-1, 6.2.7; 6.2.1(5)):
// τ = M_x·t_f/I_t, σ_v = √3·τ against f_y = 235 N/mm² (elastic), or τ_t,Ed = M_x/W_t, W_t = I_t/t_max, against
// f_y/√3 (the closed formulas of the plastic check): the same utilisation.
//   HEB 300, M_x = 5 kNm: 5e6 · 19/185.0e4 = 51.35 N/mm², σ_v = 88.94, U = 0.378;
//   IPE 300, M_x = 1 kNm: 1e6 · 10.7/20.12e4 = 53.18 N/mm², σ_v = 92.11, U = 0.392.
// "HE 300B" is the spelling of the section check and of data files, "HE300B" that of the library.
TEST_F(JointSectionChecks, TorsionOfRolledISectionsTakesThePublishedTorsionConstant)
{
    struct CASE
    {
        const char* name;
        double M_x, t_f, I_t; // Nmm, mm, mm⁴
    } cases[] = {{"HE300B", 5.0e6, 19.0, 185.0e4}, {"HE 300B", 5.0e6, 19.0, 185.0e4}, {"IPE300", 1.0e6, 10.7, 20.12e4}};
    for (const int plastic : {0, 1})
        for (const CASE& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (plastic != 0 ? ", plastic" : ", elastic"));
            joint->Section_Check_Plastic = plastic;
            ASSERT_EQ(Set_Library_Profile(&joint->Profile, k.name), 0);
            Copy_Steel_Material(&joint->Steel, &joint->Profile.steel);
            ASSERT_EQ(Check_Profile(&joint->Profile, nullptr, 0, ""), 0);
            LOAD_COMBINATION c;
            c.M_x = k.M_x;
            COMBINATION_RESULT r;
            ASSERT_EQ(Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0), 0);
            EXPECT_NEAR(r.Section, std::sqrt(3.0) * k.M_x * k.t_f / k.I_t / 235.0, 0.002);
        }
}

// The elastic check of a parametric rolled I builds its section from the plate lines, which leave the fillet
// junctions out of I_t (HEA 200: 14.98 cm⁴); it takes the record's torsion constant, which the list prints and the
// tables publish. HEA 200 (190 × 200 × 6.5 × 10, r 18), published I_t = 20.98 cm⁴, M_x = 0.5 kNm:
//   τ = 0.5e6 · 10/20.98e4 = 23.83 N/mm², σ_v = √3 · τ = 41.28, U = 41.28/235 = 0.1757 (with 14.98: 0.246).
TEST_F(JointSectionChecks, AParametricRolledITakesTheTorsionConstantOfItsRecord)
{
    joint->Section_Check_Plastic = 0;
    STEEL_PROFILE& p = joint->Profile;
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_I, p.rolled = 1;
    p.h = 190.0, p.b_o = p.b_u = 200.0, p.t_w = 6.5, p.t_fo = p.t_fu = 10.0, p.r_o = p.r_u = 18.0;
    Copy_Steel_Material(&joint->Steel, &p.steel);
    ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(p.values.I_T / 1e4, 20.98, 0.03);
    LOAD_COMBINATION c;
    c.M_x = 0.5e6;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Section, std::sqrt(3.0) * 0.5e6 * 10.0 / (p.values.I_T * 235.0), 0.001);
    EXPECT_NEAR(r.Section, 0.1757, 0.002);
}

// Sloped flanges under M_z, S235, γ_M0 = 1.0, elastic (EN 1993-1-1 6.2.1) with the published moduli:
//   UPN 200, M_z = 6.5 kNm: W_z = 148/(7.5 − 2.01) = 27.0 cm³, σ = 6.5e6/27.0e3 = 240.7 N/mm², U = 1.024;
//   IPN 200, M_z = 6.3 kNm: W_z = 26.0 cm³, σ = 242.3 N/mm², U = 1.031.
// Parallel flange plates of the nominal t_f gave I_z 167.1 and 134.7 cm⁴ and U = 0.884 and 0.896.
TEST_F(JointSectionChecks, SlopedFlangesUnderMinorAxisBendingFailAsByHand)
{
    joint->Section_Check_Plastic = 0;
    struct CASE
    {
        const char* name;
        double M_z, U; // Nmm, utilisation by hand
    } cases[] = {{"UPN200", 6.5e6, 1.024}, {"IPN200", 6.3e6, 1.031}};
    for (const CASE& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(Set_Library_Profile(&joint->Profile, k.name), 0);
        Copy_Steel_Material(&joint->Steel, &joint->Profile.steel);
        ASSERT_EQ(Check_Profile(&joint->Profile, nullptr, 0, ""), 0);
        LOAD_COMBINATION c;
        c.M_z = k.M_z;
        COMBINATION_RESULT r;
        Check_Beam_Section_at_Joint(*joint, c, r, nullptr, 0);
        EXPECT_GT(r.Section, 1.0);
        EXPECT_NEAR(r.Section, k.U, 0.015 * k.U);
    }
}

// In fire the welds of high-strength plates keep the filler rule (2025 edition, EN 1993-1-8 4.5.3 with
// f_u,mod = 0.25·f_u + 0.75·f_u,FM and β_w of the filler metal) and k_w,θ (EN 1993-1-2, D.2) reduces f_u and f_u,FM
// alike. S690 plate and beam (f_y 690, f_u 770 N/mm²), filler G46 (f_u,FM 530, β_w 0.85), k_w,θ = 0.5, γ_M,fi = 1.0,
// all-round welds a = 5 mm under M_y = 100 kNm (σ_w as in WeldsOfAnIPE300):
//   f_u,mod = 0.5·(0.25·770 + 0.75·530) = 295 N/mm², f_1w,d = 295/0.85 = 347.1 N/mm², U = √2·σ_w / 347.1.
// Reducing f_y too would take the plates out of the high-strength rule: 385/(β_w of the plate) instead.
TEST_F(JointSectionChecks, FireKeepsTheFillerRuleOfHighStrengthWelds)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 1; // the grade's high strength
    joint->Edition = EDITION_2025;
    for (STEEL_MATERIAL* m : {&joint->Plate.Material, &joint->Profile.steel}) {
        m->User_Values = 1;
        m->Fy_Range1 = m->Fy_Range2 = m->Fy_Range3 = 690.0;
        m->Fu_Range1 = m->Fu_Range2 = m->Fu_Range3 = 770.0;
        m->Beta_w = 1.0;
    }
    Check_Steel_Material(&joint->Plate.Material, joint->Plate.T, nullptr, 0, "");
    Check_Steel_Material(&joint->Profile.steel, 10.7, nullptr, 0, "");
    joint->Weld.Use_Filler_Metal = 1;
    joint->Weld.Filler_Metal = 1; // G46
    joint->Weld.Filler_Strength = 530.0;
    joint->Design_Situation = SITUATION_FIRE;
    joint->Weld_Fire_Factor = 0.5;
    joint->Fire.kappa_1 = joint->Fire.kappa_2 = 1.0;
    joint->Gamma_Bolt_Used = 1.0;
    LOAD_COMBINATION c;
    c.M_y = 100.0e6;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    const double I_w = 2 * 5 * 150.0 * 150.0 * 150.0 + 4 * 5 * 56.45 * 139.3 * 139.3 + 4 * 5 * 10.7 * 144.65 * 144.65 +
                       2 * 5 * std::pow(248.6, 3) / 12;
    const double sigma_w = 100.0e6 / I_w * 150.0;
    EXPECT_NEAR(r.Welds, std::sqrt(2.0) * sigma_w / (0.5 * (0.25 * 770.0 + 0.75 * 530.0) / 0.85), 0.005);
    EC3_NAD_Version = edition;
}

// A full-penetration butt weld of high-strength plates with an under-matching filler metal keeps its rule in fire
// (2025 edition, EN 1993-1-12: f_u,mod = 0.85·(0.9·f_u) + 0.15·f_u,FM against γ_M2; EN 1993-1-2, D.2(1): the
// reduction of the parts joined on every strength). S690 plate and beam (f_y 690, f_u 770 N/mm²), filler G46
// (f_u,FM 530 N/mm²), the IPE 300 welded through its walls under M_y = 75 kNm: σ_w = 163.9 N/mm² as in
// AFullPenetrationButtWeldResistsAsTheWeakerPartJoined.
//   at 20 °C:  f_u,mod = 0.85 · 0.9 · 770 + 0.15 · 530 = 668.55 N/mm², /1.25 = 534.84: U_w = 0.306
//   in fire, k = 0.5, γ_M,fi = 1.0:  0.5 · 668.55 = 334.28 N/mm²: U_w = 0.490
//   (reducing f_y before the grade was judged took the plates out of the rule: 0.5 · 690 = 345, U_w = 0.475)
TEST_F(JointSectionChecks, InFireAFullPenetrationButtWeldKeepsTheFillerRuleOfHighStrengthPlates)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 1; // the grade's high strength
    joint->Edition = EDITION_2025;
    for (STEEL_MATERIAL* m : {&joint->Plate.Material, &joint->Profile.steel}) {
        m->User_Values = 1;
        m->Fy_Range1 = m->Fy_Range2 = m->Fy_Range3 = 690.0;
        m->Fu_Range1 = m->Fu_Range2 = m->Fu_Range3 = 770.0;
    }
    Check_Steel_Material(&joint->Plate.Material, joint->Plate.T, nullptr, 0, "");
    Check_Steel_Material(&joint->Profile.steel, 10.7, nullptr, 0, "");
    joint->Weld.Kind = WELD_BUTT;
    joint->Weld.Full_Penetration = 1;
    joint->Weld.Use_Filler_Metal = 1;
    joint->Weld.Filler_Metal = 1; // G46
    joint->Weld.Filler_Strength = 530.0;
    LOAD_COMBINATION c;
    c.M_y = 75.0e6;
    const double I_w =
        2 * (150.0 * 5.35 * 150.0 * 150.0 + 2 * 56.45 * 5.35 * 139.3 * 139.3) + 2 * 3.55 * std::pow(248.6, 3) / 12;
    const double sigma_w = 75.0e6 * 150.0 / I_w;
    const double f_u_mod = 0.85 * 0.9 * 770.0 + 0.15 * 530.0;
    COMBINATION_RESULT r;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Welds, sigma_w / (f_u_mod / 1.25), 0.002);

    joint->Design_Situation = SITUATION_FIRE;
    joint->Weld_Fire_Factor = joint->Butt_Weld_Fire_Factor = 0.5;
    joint->Gamma_Bolt_Used = 1.0;
    ASSERT_EQ(Check_Welds_at_Joint(*joint, c, r, nullptr, 0), 0);
    EXPECT_NEAR(r.Welds, sigma_w / (0.5 * f_u_mod), 0.002);
    EXPECT_NEAR(r.Welds, 0.490, 0.001);
    EC3_NAD_Version = edition;
}

// The welded I 800 × 300 × 6 / 20 of S355 under V_z = 700 kN with and without M_y = 50 kNm: h_w/t_w = 760/6 =
// 126.7 > 72ε/η = 72 · 0.814/1.2 = 48.8 (EN 1993-1-5, 5.1(2)). By 5.2 and 5.3 (non-rigid end post) λ_w = 1.80,
// χ_w = 0.46, V_bw,Rd = 431 kN: U = 1.62, while the elastic stresses give U 0.77 and the plastic shear U 0.74.
// Neither method has the shear buckling resistance, so the joint's section check fails on both, with the reason.
TEST_F(JointSectionChecks, ASlenderWebUnderShearIsNeverAPass)
{
    STEEL_PROFILE& p = joint->Profile;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_I;
    p.h = 800.0, p.t_w = 6.0, p.b_o = p.b_u = 300.0, p.t_fo = p.t_fu = 20.0, p.a_o = p.a_u = 4.0;
    joint->Steel.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Steel_Material(&joint->Steel, 20.0, nullptr, 0, ""), 0);
    Copy_Steel_Material(&joint->Steel, &p.steel);
    ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    for (int plastic : {0, 1}) {
        for (double M_y : {50.0e6, 0.0}) {
            joint->Section_Check_Plastic = plastic;
            LOAD_COMBINATION c;
            c.V_z = 700.0e3;
            c.M_y = M_y;
            COMBINATION_RESULT r;
            std::FILE* list = std::tmpfile();
            ASSERT_NE(list, nullptr);
            EXPECT_NE(Check_Beam_Section_at_Joint(*joint, c, r, list, 1), 0) << plastic << " " << M_y;
            EXPECT_DOUBLE_EQ(r.Section, -1.0) << plastic << " " << M_y;
            std::string text(static_cast<std::size_t>(std::ftell(list)), '\0');
            std::rewind(list);
            EXPECT_EQ(std::fread(text.data(), 1, text.size(), list), text.size());
            std::fclose(list);
            EXPECT_NE(text.find("Schubbeulen des Stegs nach EN 1993-1-5 nicht nachgewiesen"), std::string::npos)
                << text;
            // No resistance line of a stress check (the c/t check of the plates follows as its own check).
            for (const char* line : {"╠╬\\v╬r = ", "U╬\\pl╬r = ", "Nachweis: |"})
                EXPECT_EQ(text.find(line), std::string::npos) << line << text;
        }
    }
}

// A box takes V_y in its flanges, which span between the webs like a web between flanges, and torsion in all four
// walls (EN 1993-1-5, 5.1(2)). Welded box 200 × 400, webs 12, flanges 5 mm, S235: (400 − 2 · 12)/5 = 75.20 >
// 72ε/η = 72/1.2 = 60, while V_y = 200 kN uses V_pl,y,Rd = (8560 · 400/600) · 235/√3 = 774 kN to U 0.26 only and
// M_x = 20 kNm gives τ = 20·10⁶/(2 · 388 · 195 · 5) = 26.4 N/mm², U 0.19. The closed formulas (plastic) and the
// elastic check both leave the joint's section not proved; under V_z alone its webs, 190/12 = 15.83, pass.
TEST_F(JointSectionChecks, ASlenderBoxFlangeUnderLateralShearOrTorsionIsNeverAPass)
{
    STEEL_PROFILE& p = joint->Profile;
    Init_Profile(&p);
    p.kind = PROFILE_PARAMETRIC, p.type = PROFILE_RHS;
    p.h = 200.0, p.t_w = 12.0, p.b_o = p.b_u = 400.0, p.t_fo = p.t_fu = 5.0;
    Copy_Steel_Material(&joint->Steel, &p.steel);
    ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    LOAD_COMBINATION lateral;
    lateral.V_y = 200.0e3;
    LOAD_COMBINATION torsion;
    torsion.M_x = 20.0e6;
    for (int plastic : {0, 1}) {
        joint->Section_Check_Plastic = plastic;
        for (const LOAD_COMBINATION& c : {lateral, torsion}) {
            COMBINATION_RESULT r;
            std::FILE* list = std::tmpfile();
            ASSERT_NE(list, nullptr);
            EXPECT_NE(Check_Beam_Section_at_Joint(*joint, c, r, list, 1), 0) << plastic;
            EXPECT_DOUBLE_EQ(r.Section, -1.0) << plastic;
            std::string text(static_cast<std::size_t>(std::ftell(list)), '\0');
            std::rewind(list);
            EXPECT_EQ(std::fread(text.data(), 1, text.size(), list), text.size());
            std::fclose(list);
            EXPECT_NE(text.find("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 75.20"), std::string::npos) << text;
            EXPECT_NE(text.find("nach EN 1993-1-5 nicht nachgewiesen"), std::string::npos) << text;
        }

        LOAD_COMBINATION vertical;
        vertical.V_z = 200.0e3;
        COMBINATION_RESULT passed;
        EXPECT_EQ(Check_Beam_Section_at_Joint(*joint, vertical, passed, nullptr, 0), 0) << plastic;
        EXPECT_GT(passed.Section, 0.0) << plastic;
    }
}

} // namespace

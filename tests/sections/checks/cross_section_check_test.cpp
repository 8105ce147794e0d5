// The cross-section check driver on the welded I 400 x 200 (t_f 20, t_w 10, S235): W_el,y = 1639.7 cm³,
// N_pl = 2726 kN, M_pl,y = 433.3 kNm.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "base/base_path.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/bar_stress_check.h"
#include "sections/checks/check_settings.h"
#include "sections/checks/cross_section_check.h"
#include "sections/checks/stress_check.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/editor_sections.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_editor_export.h"
#include "sections/profiles/profile_editor_import.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_section.h"
#include "sections/profiles/section_descriptor.h"
#include "sections/profiles/steel_profile.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "standards/materials/steel_grades.h"
#include "support/test_paths.h"

namespace {

class CrossSectionCheck : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Init_Profile_Manager_Link(nullptr);
        Invalidate_Section_Cache();
        Init_Profile(&profile);
        profile.kind = PROFILE_PARAMETRIC;
        profile.type = PROFILE_I;
        profile.h = 400.0, profile.t_w = 10.0;
        profile.b_o = profile.b_u = 200.0;
        profile.t_fo = profile.t_fu = 20.0;
        profile.a_o = profile.a_u = 0.0;
        ASSERT_EQ(Check_Profile(&profile, nullptr, 0, nullptr), 0);
        out.U_max = &U_max, out.U_sigma = &U, out.sigma_max = &sigma_max, out.sigma_min = &sigma_min;
        out.M_pl_N_Q = &M_pl;
    }
    void TearDown() override { VIRE_Extended_Mode = 0; }

    int Check(int method, const MEMBER_FORCES& f, std::FILE* list = nullptr, int detail = 0)
    {
        CROSS_SECTION_SWITCHES s;
        s.method = method;
        return Check_Cross_Section_Resistance(&profile, s, f, out, list, detail);
    }

    STEEL_PROFILE profile;
    STRESS_CHECK_OUT out;
    double U_max = 0.0, U = 0.0, sigma_max = 0.0, sigma_min = 0.0, M_pl = 0.0;
};

std::string Read_All(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

TEST_F(CrossSectionCheck, APlasticMethodNeedsAClassTwoSection)
{
    // Welded I 240 × 120 × 3.7 / 10 with 3 mm welds, S235, N = 93 kN compression, M_y = 68 kNm: the web's c/t
    // 57.17 exceeds the class-2 limit 456ε/(13α − 1) = 51.89 of the plastic α = 0.753 (Table 5.2), so the plastic
    // resistance is not admitted; the same section in bending alone (α = 0.5, 83ε) is.
    Init_Profile(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    profile.type = PROFILE_I;
    profile.h = 240.0, profile.t_w = 3.7;
    profile.b_o = profile.b_u = 120.0;
    profile.t_fo = profile.t_fu = 10.0;
    profile.a_o = profile.a_u = 3.0;
    ASSERT_EQ(Check_Profile(&profile, nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.N = -93.0;
    f.M_y = 68.0;
    std::FILE* list = std::tmpfile();
    int word = Check(Stress_Method_Extended, f, list, 1);
    const std::string text = Read_All(list);
    EXPECT_NE(word & Stress_Word_Checked, 0) << std::hex << word;
    EXPECT_EQ(word & Stress_Word_Plastic_Valid, 0) << std::hex << word;
    EXPECT_NE(text.find("Querschnittsklasse 3 > 2: kein plastischer Nachweis"), std::string::npos) << text;
    f.N = 0.0;
    f.M_y = 40.0;
    word = Check(Stress_Method_Extended, f);
    EXPECT_NE(word & Stress_Word_Plastic_Valid, 0) << std::hex << word;
    // A 2.7 mm web in bending (the throats limited to 2.7 mm): c = 220 − 2·2.7·√2 = 212.36 mm, c/t = 78.65, class 2
    // (72ε < 78.65 ≤ 83ε); in the fire situation the limits take 0.85ε (EN 1993-1-2, 4.2.2): 83·0.85 = 70.6 <
    // 78.65 ≤ 124·0.85, class 3, no plastic resistance.
    profile.t_w = 2.7;
    ASSERT_EQ(Check_Profile(&profile, nullptr, 0, nullptr), 0);
    CROSS_SECTION_SWITCHES s;
    s.method = Stress_Method_Extended;
    f.M_y = 20.0;
    Invalidate_Section_Cache();
    EXPECT_NE(Check_Cross_Section_Resistance(&profile, s, f, out, nullptr, 0) & Stress_Word_Plastic_Valid, 0);
    s.fire_switch = 1;
    Invalidate_Section_Cache();
    EXPECT_EQ(Check_Cross_Section_Resistance(&profile, s, f, out, nullptr, 0) & Stress_Word_Plastic_Valid, 0);
}

TEST_F(CrossSectionCheck, ElasticMethodChecksTheEquivalentStress)
{
    MEMBER_FORCES f;
    f.M_y = 100.0;
    std::FILE* list = std::tmpfile();
    const int word = Check(Stress_Method_Elastic, f, list, 2);
    const std::string text = Read_All(list);
    EXPECT_NE(word & Stress_Word_Checked, 0) << std::hex << word;
    // σ = 100 kNm / 1639.7 cm³ = 60.99 N/mm², U = σ_v/f_yd = 60.99/235.
    EXPECT_NEAR(sigma_max, 60.99, 0.05);
    EXPECT_NEAR(sigma_min, -60.99, 0.05);
    EXPECT_NEAR(U, 60.99 / 235.0, 1e-3);
    EXPECT_NEAR(U_max, U, 1e-12);
    EXPECT_NE(text.find("elastischer Spannungsnachweis für  M╬\\y╬r = 100.00 kNm"), std::string::npos) << text;
    EXPECT_NE(text.find("╠╬\\v,Rd╬r = 235.0 N/mm²"), std::string::npos) << text;
}

/// The numbers of a dump file: its node lines after "NODES n" and its triangle count after "ELEMENTS".
struct DUMP
{
    bool header = false;
    int nodes = 0, node_lines = 0, values_per_node = 0, elements = -1;
};

DUMP Read_Dump(const std::string& path)
{
    DUMP d;
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return d;
    char line[1024];
    d.header = std::fgets(line, sizeof line, file) != nullptr && std::string(line) == "PARAMS 0\n";
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::sscanf(line, "NODES %d", &d.nodes) == 1) {
            for (int i = 0; i < d.nodes && std::fgets(line, sizeof line, file) != nullptr; ++i) {
                int count = 0;
                for (char* token = std::strtok(line, " \n"); token != nullptr; token = std::strtok(nullptr, " \n"))
                    ++count;
                d.values_per_node = count;
                ++d.node_lines;
            }
        } else if (std::sscanf(line, "ELEMENTS %d", &d.elements) == 1) {
            break;
        }
    }
    std::fclose(file);
    return d;
}

TEST_F(CrossSectionCheck, DumpFilesOfTheOutlineNodesWhenSwitchedOn)
{
    test_support::SCRATCH_DIR scratch;
    Set_Base_Path(scratch.File("POS").c_str());
    Set_Editor_Input_File_Name("_07.PYN");
    Write_Editor_Input_File(); // the sections described so far move with the position's prefix
    const std::string elastic = scratch.File("POS_07_3e.res");
    VIRE_Extended_Mode = 1;
    MEMBER_FORCES f;
    f.M_y = 100.0;
    Check(Stress_Method_Elastic, f);
    EXPECT_EQ(std::fopen(elastic.c_str(), "r"), nullptr); // off: no file
    Set_Stress_Check_Dump_Files(1);
    Set_Stress_Check_Dump_Number(3);
    Invalidate_Section_Cache();
    Check(Stress_Method_Elastic, f);
    const DUMP d = Read_Dump(elastic);
    // Node number, y, z and nine values per node; the triangles after them.
    EXPECT_TRUE(d.header);
    EXPECT_GT(d.nodes, 0);
    EXPECT_EQ(d.node_lines, d.nodes);
    EXPECT_EQ(d.values_per_node, 3 + 9);
    EXPECT_GT(d.elements, 0);
    // The plastic limit stresses write "p.res": number, y, z, five values and four zeros per node.
    Invalidate_Section_Cache();
    Check(Stress_Method_Limit_Stresses, f);
    const DUMP p = Read_Dump(scratch.File("POS_07_3p.res"));
    Set_Stress_Check_Dump_Files(0);
    Set_Base_Path("");
    Write_Editor_Input_File();
    EXPECT_TRUE(p.header);
    EXPECT_EQ(p.values_per_node, 3 + 5 + 4);
    EXPECT_GT(p.elements, 0);
}

TEST_F(CrossSectionCheck, ExtendedMethodFindsThePlasticResistance)
{
    VIRE_Extended_Mode = 1;
    MEMBER_FORCES f;
    f.N = -1363.0;
    f.M_y = 256.5;
    std::FILE* list = std::tmpfile();
    const int word = Check(Stress_Method_Extended, f, list, 1);
    const std::string text = Read_All(list);
    EXPECT_NE(word & Stress_Word_Plastic_Valid, 0) << std::hex << word;
    // EN 1993-1-1 (6.36) at n = 0.5 gives 256.5 kNm; the plastic load factor lands within 0.5 %.
    EXPECT_NEAR(U, 1.0, 0.0051);
    EXPECT_NEAR(M_pl, 256.5, 0.005 * 256.5 + 0.1);
    EXPECT_NE(text.find("plastischer Spannungsnachweis für  N = -1363.00 kN, M╬\\y╬r = 256.50 kNm"), std::string::npos)
        << text;
}

TEST_F(CrossSectionCheck, RefusalsAndUnsupportedGrades)
{
    MEMBER_FORCES f;
    f.M_y = 100.0;
    // The method of partial internal forces does not take hollow sections.
    STEEL_PROFILE box = profile;
    box.type = PROFILE_RHS;
    std::FILE* list = std::tmpfile();
    CROSS_SECTION_SWITCHES s;
    s.method = Stress_Method_Partial_Forces;
    EXPECT_EQ(Check_Cross_Section_Resistance(&box, s, f, out, list, 1), 0);
    EXPECT_NE(Read_All(list).find("plastischer Nachweis für dieses Profil nicht möglich"), std::string::npos);
    // A stored f_y 1.5 N/mm² off the grade table is not checked.
    profile.steel.Fy += 1.5;
    EXPECT_EQ(Check(Stress_Method_Elastic, f), Cross_Section_Grade_Unsupported);
    // No forces: nothing to check.
    list = std::tmpfile();
    EXPECT_EQ(Check(Stress_Method_Elastic, MEMBER_FORCES{}, list, 1), 0);
    EXPECT_NE(Read_All(list).find("Schnittgrößen = 0: Nachweis nicht erforderlich"), std::string::npos);
}

} // namespace

namespace {

TEST_F(CrossSectionCheck, TheSectionIsCheckedWithTheProfilesOwnGrade)
{
    // S355 (list index 2): the limit of the equivalent stress is 355 N/mm², not the 235 of a default grade.
    profile.steel.Grade_Index = 2;
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    ASSERT_DOUBLE_EQ(profile.steel.Fy, 355.0);
    MEMBER_FORCES f;
    f.M_y = 100.0;
    std::FILE* list = std::tmpfile();
    const int word = Check(Stress_Method_Elastic, f, list, 2);
    EXPECT_NE(word & Stress_Word_Checked, 0) << std::hex << word;
    EXPECT_NEAR(U, 60.99 / 355.0, 1e-3);
    EXPECT_NE(Read_All(list).find("╠╬\\v,Rd╬r = 355.0 N/mm²"), std::string::npos);
    // Back to S235 (index 0): the next check takes 235 again.
    profile.steel.Grade_Index = 0;
    Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr);
    Check(Stress_Method_Elastic, f);
    EXPECT_NEAR(U, 60.99 / 235.0, 1e-3);
}

} // namespace

namespace {

// A welded I 652 × 300 × 12/45 of S355 under the later edition: its grade list gives the 45 mm flanges f_y =
// 325 N/mm², where the section library's row of S355 holds 335 N/mm² above 40 mm; the list's value is the one in force
// (the check was refused). I_y = 2 (300 · 45³/12 + 300 · 45 · 303.5²) + 12 · 562³/12 = 2669.09e6 mm⁴, W_el = I_y/326 =
// 8187.4 cm³; M_y = 1000 kNm: σ = 122.14 N/mm², U = 122.14/325 = 0.376.
TEST_F(CrossSectionCheck, AGradeIsCheckedWithTheStrengthOfTheListInForce)
{
    const int edition = EC3_NAD_Version;
    EC3_NAD_Version = 1;
    profile.h = 652.0, profile.t_w = 12.0;
    profile.b_o = profile.b_u = 300.0;
    profile.t_fo = profile.t_fu = 45.0;
    ASSERT_EQ(Check_Profile(&profile, nullptr, 0, nullptr), 0);
    profile.steel.Grade_Index = 2;
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    ASSERT_DOUBLE_EQ(profile.steel.Fy, 325.0);
    MEMBER_FORCES f;
    f.M_y = 1000.0;
    const int word = Check(Stress_Method_Elastic, f);
    EC3_NAD_Version = edition;
    EXPECT_NE(word & Stress_Word_Checked, 0) << std::hex << word;
    EXPECT_NEAR(U, 1000.0e6 / (2669.09e6 / 326.0) / 325.0, 1e-3);
}

TEST_F(CrossSectionCheck, LibraryHProfilesAreFoundUnderTheirCheckedName)
{
    // The profile check writes "HEB 200" as "HE 200B"; the section is still found and checked.
    for (const char* name : {"HEB 200", "HEA 240", "IPE 300"}) {
        ASSERT_EQ(Set_Library_Profile(&profile, name), 0) << name;
        ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
        MEMBER_FORCES f;
        f.N = -100.0;
        f.M_y = 50.0;
        EXPECT_NE(Check(Stress_Method_Elastic, f) & Stress_Word_Checked, 0) << name << " as " << profile.name;
        EXPECT_GT(U, 0.0) << name;
    }
}

} // namespace

namespace {

// The method of partial internal forces on a library IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7 mm, S235, γ_M0 1.0):
// the section is split into two flanges 150 × 10.7 at z = ±144.65 mm and the web 289.3 × 7.1; the root fillets are
// left out. Under M_y alone the flanges give 2·150·10.7·144.65 = 464.3 cm³ and the web 7.1·289.3²/4 = 148.6 cm³,
// W_pl = 612.9 cm³ and M_pl,y = 612.9·23.5 = 144.03 kNm: U = 50/144.03 = 0.347 (within the load-factor band of
// 0.5 %). With N = −300 kN and V_z = 200 kN the web carries the shear, τ = 200/(28.93·0.71) = 9.74 kN/cm² of
// τ_Rd = 23.5/√3 = 13.57 (U_τ 0.718), and keeps √(1 − 0.718²) = 0.696 of its yield strength for N and M: its
// N_pl = 0.696·23.5·20.54 = 336 kN, so the section's limit moment under the 300 kN is about 114 kNm and U lies
// between 100/114 = 0.877 and 1. Either way the result is plastic: an elastic fall-back would give σ_v/f_y.
TEST_F(CrossSectionCheck, PartialInternalForcesGiveAPlasticResultForALibraryProfile)
{
    ASSERT_EQ(Set_Library_Profile(&profile, "IPE 300"), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.M_y = 50.0;
    std::FILE* list = std::tmpfile();
    int word = Check(Stress_Method_Partial_Forces, f, list, 1);
    std::string text = Read_All(list);
    EXPECT_NE(word & Stress_Word_Plastic_Valid, 0) << std::hex << word << text;
    EXPECT_NEAR(U, 50.0 / 144.03, 0.005 * 0.347 + 1e-3) << text;
    EXPECT_EQ(text.find("plastisch nicht nachgewiesen"), std::string::npos) << text;

    f.N = -300.0;
    f.M_y = 100.0;
    f.V_z = 200.0;
    list = std::tmpfile();
    word = Check(Stress_Method_Partial_Forces, f, list, 2);
    text = Read_All(list);
    EXPECT_NE(word & Stress_Word_Plastic_Valid, 0) << std::hex << word << text;
    EXPECT_GT(U, 0.877) << text;
    EXPECT_LT(U, 1.0) << text;
    EXPECT_NE(text.find("U╬\\Í,S╬r = 0.718"), std::string::npos) << text;
    EXPECT_EQ(text.find("plastisch nicht nachgewiesen"), std::string::npos) << text;
}

} // namespace

namespace {

// Welded I 800 × 300 × 6 / 20 of S355 (ε = √(235/355) = 0.814, η = 1.2): h_w/t_w = 760/6 = 126.7 > 72ε/η = 48.8
// (and > 72ε = 58.6 without an annex), so EN 1993-1-5, 5.1(2) asks for the shear buckling resistance. By 5.2 and
// 5.3 with a non-rigid end post: λ_w = h_w/(86.4 t ε) = 760/(86.4 · 6 · 0.814) = 1.80, χ_w = 0.83/λ_w = 0.46,
// V_bw,Rd = χ_w f_y h_w t/√3 = 0.46 · 355 · 760 · 6/√3 = 431 kN; under V_z = 700 kN that is U = 1.62, where the
// stresses alone give σ_v = 274 N/mm² (U 0.77). No method computes V_bw,Rd, so none may prove the section: each
// ends as not proved, with the reason in the list. Without shear the slender web is no matter for the check.
TEST_F(CrossSectionCheck, ASlenderWebUnderShearIsNotProvedByAnyMethod)
{
    Init_Profile(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    profile.type = PROFILE_I;
    profile.h = 800.0, profile.t_w = 6.0;
    profile.b_o = profile.b_u = 300.0;
    profile.t_fo = profile.t_fu = 20.0;
    profile.steel.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Profile(&profile, nullptr, 0, nullptr), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    ASSERT_DOUBLE_EQ(profile.steel.Fy, 355.0);
    VIRE_Extended_Mode = 1;
    MEMBER_FORCES f;
    f.M_y = 50.0;
    f.V_z = 700.0;
    for (int method :
         {Stress_Method_Elastic, Stress_Method_Partial_Forces, Stress_Method_Limit_Stresses, Stress_Method_Extended}) {
        std::FILE* list = std::tmpfile();
        const int word = Check(method, f, list, 1);
        const std::string text = Read_All(list);
        EXPECT_NE(word & Stress_Word_Checked, 0) << method;
        EXPECT_NE(word & Stress_Word_Not_Proved, 0) << method << std::hex << " " << word;
        EXPECT_NE(text.find("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 126.67"), std::string::npos) << method << text;
        EXPECT_NE(text.find("Schubbeulen des Stegs nach EN 1993-1-5 nicht nachgewiesen"), std::string::npos) << text;
        EXPECT_EQ(text.find("ok"), std::string::npos) << method << text;
    }
    // M_y = 500 kNm alone: the elastic check runs, σ = M/W_el,y with I_y = (300 · 800³ − 294 · 760³)/12 =
    // 2.045·10⁹ mm⁴ and W_el,y = 5.113·10⁶ mm³: σ = 97.8 N/mm², U = 0.276 (the centreline model within 2 %).
    f.M_y = 500.0;
    f.V_z = 0.0;
    const int word = Check(Stress_Method_Elastic, f);
    EXPECT_EQ(word & Stress_Word_Not_Proved, 0) << std::hex << word;
    EXPECT_NEAR(U, 500.0e6 / 5.113e6 / 355.0, 0.02 * 0.276);
}

// The flanges of a closed section span between its webs and carry V_y as the webs carry V_z, and torsion sends a
// shear flow round all four walls (EN 1993-1-5, 5.1(2) for every plate in shear between two supports). Welded box
// 200 high, flanges 400 × 5, webs 12 mm, S235 (ε = 1): the webs are stocky, (200 − 2 · 5)/12 = 15.83, the flanges
// slender, (400 − 2 · 12)/5 = 75.20 > 72ε/η = 60 (and > 72 without an annex). Under V_y = 200 kN the shear area
// A·b/(b + h) = 8560 · 400/600 = 5707 mm² gives V_pl,y,Rd = 5707 · 235/√3 = 774 kN, U = 0.26; under T = 20 kNm
// Bredt gives τ = T/(2 A_m t_f) = 20·10⁶/(2 · 388 · 195 · 5) = 26.4 N/mm², U = 0.19. Without the shear buckling
// resistance no method may prove either (partial internal forces, made for I sections, refuse the box anyway).
// Under V_z alone, which the stocky webs carry, the same box is checked as before.
TEST_F(CrossSectionCheck, ASlenderFlangeOfABoxUnderLateralShearOrTorsionIsNotProved)
{
    Init_Profile(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    profile.type = PROFILE_RHS;
    profile.h = 200.0, profile.t_w = 12.0;
    profile.b_o = profile.b_u = 400.0;
    profile.t_fo = profile.t_fu = 5.0;
    ASSERT_EQ(Check_Profile(&profile, nullptr, 0, nullptr), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    ASSERT_DOUBLE_EQ(profile.steel.Fy, 235.0);
    VIRE_Extended_Mode = 1;
    MEMBER_FORCES lateral;
    lateral.V_y = 200.0;
    MEMBER_FORCES torsion;
    torsion.T = 20.0;
    for (const MEMBER_FORCES& shear : {lateral, torsion}) {
        EXPECT_EQ(Check(Stress_Method_Partial_Forces, shear) & Stress_Word_Plastic_Valid, 0);
        for (int method : {Stress_Method_Elastic, Stress_Method_Limit_Stresses, Stress_Method_Extended}) {
            std::FILE* list = std::tmpfile();
            const int word = Check(method, shear, list, 1);
            const std::string text = Read_All(list);
            EXPECT_NE(word & Stress_Word_Not_Proved, 0) << method << std::hex << " " << word << text;
            EXPECT_NE(text.find("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 75.20"), std::string::npos) << method << text;
            EXPECT_NE(text.find("nach EN 1993-1-5 nicht nachgewiesen"), std::string::npos) << method << text;
        }
    }
    MEMBER_FORCES f;
    f.V_z = 200.0;
    const int word = Check(Stress_Method_Elastic, f);
    EXPECT_EQ(word & Stress_Word_Not_Proved, 0) << std::hex << word;
    EXPECT_GT(U_max, 0.0);
    EXPECT_LT(U_max, 1.0);
}

} // namespace

namespace {

// The elastic check names the point of the largest σ_v and its parts. IPE 300 of S235 (I_y = 8356 cm⁴, h 300,
// b 150, t_f 10.7, t_w 7.1 mm) under M_y = 140 kNm and V_z = 110 kN: on the centreline model the web meets the
// flange at z = ±(h − t_f)/2 = ±144.65 mm, where σ_x = M·z/I_y = 140·10⁶ · 144.65/8356·10⁴ = 242.35 N/mm² and the
// web carries τ = V·S_f/(I_y·t_w) with S_f = b·t_f·144.65 = 232 163 mm³: 43.0 N/mm² (the model within 3 %). The
// printed σ_v is (σ_x² + 3τ²)^1/2 of the printed parts; the outer fibre (251.3 N/mm², τ = 0) does not govern.
TEST_F(CrossSectionCheck, TheEquivalentStressNamesItsPointAndParts)
{
    ASSERT_EQ(Set_Library_Profile(&profile, "IPE 300"), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.M_y = 140.0;
    f.V_z = 110.0;
    std::FILE* list = std::tmpfile();
    double sigma_v = 0.0;
    out.sigma_v = &sigma_v;
    Check(Stress_Method_Elastic, f, list, 1);
    const std::string text = Read_All(list);
    const std::string point =
        "bei y = 0.0 mm, z = -144.6 mm (Mittellinie, ab Schwerpunkt): ╠╬\\x╬r = -242.35 N/mm², Í = ";
    const std::size_t at = text.find(point);
    ASSERT_NE(at, std::string::npos) << text;
    const double tau = std::atof(text.c_str() + at + point.size());
    EXPECT_NEAR(tau, 110.0e3 * 232163.0 / (8356.0e4 * 7.1), 0.03 * 43.0);
    EXPECT_NEAR(sigma_v, std::sqrt(242.35 * 242.35 + 3.0 * tau * tau), 0.01);
    char shown[64];
    std::snprintf(shown, sizeof shown, "╠╬\\v╬r = %.2lf N/mm²", sigma_v);
    EXPECT_NE(text.find(shown), std::string::npos) << text; // The list prints the section values σ_x takes: its I_y and
                                                            // the printed point give the printed σ_x within the
    // rounding of z to 0.1 mm (M·z/I_y = 140·10⁶ · 144.6/8355.96·10⁴ = 242.27 N/mm²).
    const std::string values = "Querschnittswerte für ╠╬\\x╬r: A = 53.81 cm², I╬\\y╬r = ";
    const std::size_t v_at = text.find(values);
    ASSERT_NE(v_at, std::string::npos) << text;
    const double I_y = std::atof(text.c_str() + v_at + values.size()); // cm⁴
    EXPECT_NEAR(140.0e6 * 144.6 / (I_y * 1.0e4), 242.35, 242.35 * 0.05 / 144.6);
    EXPECT_NE(text.find("Zug positiv"), std::string::npos) << text;
}

// The shear stress of the governing point is printed with what it takes, so that it can be recomputed from the page:
// the HEA 300 (h 290, b 300, t_f 14, t_w 8.5 mm) under M_y = 250 kNm and V_z = 300 kN governs where web and flange
// meet on the centreline model, z = (h − t_f)/2 = 138 mm. There the model's I_y = 2·300·14·138² + 8.5·276³/12 =
// 17487 cm⁴ (the library's 18263 cm⁴ take σ_x), the flange's static moment S = 300·14·138 = 579.6 cm³ and
// t = t_w = 8.5 mm, so τ = 300·10³ · 579.6·10³/(17487·10⁴ · 8.5) = 116.98 N/mm².
TEST_F(CrossSectionCheck, TheShearStressOfTheGoverningPointShowsWhatItTakes)
{
    ASSERT_EQ(Set_Library_Profile(&profile, "HEA 300"), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.M_y = 250.0;
    f.V_z = 300.0;
    for (int detail : {1, 2}) {
        std::FILE* list = std::tmpfile();
        Check(Stress_Method_Elastic, f, list, detail);
        const std::string text = Read_All(list);
        const std::string lead = "Í = V╬\\z╬r╬/.╬rS╬\\y╬r/(I╬\\y╬r╬/.╬rt) = ";
        const std::size_t at = text.find(lead);
        ASSERT_NE(at, std::string::npos) << text;
        double V = 0.0, S = 0.0, I = 0.0, t = 0.0, tau = 0.0;
        ASSERT_EQ(std::sscanf(text.c_str() + at + lead.size(),
                              "%lf kN ╬/.╬r %lf cm·/(%lf cm╬/4╬r ╬/.╬r %lf mm) = %lf N/mm²", &V, &S, &I, &t, &tau),
                  5)
            << text.substr(at, 200);
        EXPECT_DOUBLE_EQ(V, 300.0);
        EXPECT_NEAR(S, 579.6, 0.01 * 579.6);
        EXPECT_NEAR(I, 17487.0, 0.01 * 17487.0);
        EXPECT_NEAR(t, 8.5, 0.005);
        EXPECT_NEAR(tau, 300.0e3 * 579.6e3 / (17487.0e4 * 8.5), 0.02 * 117.0);
        // The printed figures give the printed τ within the rounding of their last digits.
        EXPECT_NEAR(10.0 * V * S / (I * 0.1 * t), tau, 0.01) << text.substr(at, 200);
        // ... and it is the τ of the point that the list names.
        char point[64];
        std::snprintf(point, sizeof point, "Í = %.2lf N/mm²", tau);
        EXPECT_NE(text.find(point), std::string::npos) << detail << text;
    }
}

/// The figures of the shear terms of a printed τ line that follow `lead`: V, S, I and t of each term and the τ
/// after the last "= ". Empty when the line is not found.
struct SHEAR_TERM
{
    double V, S, I, t;
};

std::vector<SHEAR_TERM> Shear_Terms(const std::string& text, const std::string& lead, double& tau)
{
    std::vector<SHEAR_TERM> terms;
    const std::size_t at = text.find(lead);
    if (at == std::string::npos)
        return terms;
    const std::string line = text.substr(at, text.find('\n', at) - at);
    for (std::size_t k = line.find(") = "); k != std::string::npos; k = line.find(") = ", k + 1)) {
        SHEAR_TERM term{};
        if (std::sscanf(line.c_str() + k + 4, "%lf kN ╬/.╬r %lf cm·/(%lf cm╬/4╬r ╬/.╬r %lf mm)", &term.V, &term.S,
                        &term.I, &term.t) == 4)
            terms.push_back(term);
    }
    tau = std::strtod(line.c_str() + line.rfind("= ") + 2, nullptr);
    return terms;
}

/// τ = Σ V·S/(I·t) of the printed terms, N/mm² (kN, cm³, cm⁴, mm).
double Recomputed_Tau(const std::vector<SHEAR_TERM>& terms)
{
    double tau = 0.0;
    for (const SHEAR_TERM& term : terms)
        tau += 1.0e3 * term.V * 1.0e3 * term.S / (1.0e4 * term.I * term.t);
    return tau;
}

// An equal angle's outline finds its principal axes at -45° where the library has them at +45°; the unit shear
// flows of the outline were taken as they came, so that V_v ran with the flows of V_u. L 100 x 100 x 10 under
// V_v = 100 kN on the centreline model (legs L = 95 mm to the heel, t = 10 mm): bending about the strong axis u,
// the axis of symmetry through the heel, with I_u = 2·t·∫(s/√2)² ds = t·L³/3 = 285.79 cm⁴; the flow grows from
// the tips to the heel, S_u = t·L²/(2√2) = 31.91 cm³, and τ = 100·10³ · 31.91·10³/(285.79·10⁴ · 10) = 111.66
// N/mm² at the heel, on the centreline 28.2 − 5 = 23.2 mm from the library's centroid in y and z. The flows of
// V_u peaked at the middle of a leg instead (S_v = 7.98 cm³ over I_v = 71.45 cm⁴).
TEST_F(CrossSectionCheck, AnEqualAnglesShearFlowsRunInTheAxesOfItsForces)
{
    ASSERT_EQ(Set_Library_Profile(&profile, "L 100x100x10"), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.V_z = 100.0;
    std::FILE* list = std::tmpfile();
    Check(Stress_Method_Elastic, f, list, 2);
    const std::string text = Read_All(list);
    const std::string point = "max ╠╬\\v╬r ╬tbei y = ";
    const std::size_t at = text.find(point);
    ASSERT_NE(at, std::string::npos) << text;
    double y = 0.0, z = 0.0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + point.size(), "%lf mm, z = %lf mm", &y, &z), 2);
    EXPECT_NEAR(y, 23.2, 0.6) << text.substr(at, 200);
    EXPECT_NEAR(z, 23.2, 0.6);
    double tau = 0.0;
    const std::vector<SHEAR_TERM> terms = Shear_Terms(text, "Í = V╬\\v╬r╬/.╬rS╬\\u╬r/(I╬\\u╬r╬/.╬rt) = ", tau);
    ASSERT_EQ(terms.size(), 1u) << text;
    EXPECT_NEAR(terms[0].S, 31.91, 0.01 * 31.91);
    EXPECT_NEAR(terms[0].I, 285.79, 0.01 * 285.79);
    EXPECT_NEAR(tau, 111.66, 0.005 * 111.66);
    EXPECT_NEAR(Recomputed_Tau(terms), tau, 0.01);
}

/// The first two figures after a label of the list, "%lf" each with the text between them.
bool Scan_Pair(const std::string& text, const std::string& label, const char* between, double* a, double* b)
{
    const std::size_t at = text.find(label);
    return at != std::string::npos && std::sscanf(text.c_str() + at + label.size(), between, a, b) == 2;
}

// L 100 x 100 x 10 in the stresses-only mode, whose ranges come from the triangulated outline. The library puts the
// major axis u along the angle's line of symmetry (α = +45°, I_u = 280.3 cm⁴, I_v = 73.0 cm⁴), its outline model
// the minor one at -45°. Forces along the principal axes: M_y = 10 kNm bends about u, both toes' outer corners lie
// 100/√2 = 70.71 mm off the line of symmetry, σ = ±10e6·70.71/280.3e4 = ±252.3 N/mm²; M_z = 10 kNm bends about v,
// the heel lies e·√2 = 28.2·√2 = 39.9 mm from v, σ = 10e6·39.9/73.0e4 = 546.6 N/mm² (the rounded toes less). Read
// in the outline's own axes the ranges swapped: M_y gave -484.65 / 546.75 N/mm².
// Forces along y and z, turned by the check (the program's setting): V_z = 100 kN along one leg. Centreline model,
// legs L = 95 mm from the heel, t = 10 mm, centroid L/4 = 23.75 mm from the heel on both axes: I_y = I_z = 178.6,
// I_yz = -107.2 cm⁴, D = I_y·I_z − I_yz² = 20406 cm⁸. In the leg along z, s from the heel, the flow
// q = −V_z·(I_z·Q_y − I_yz·Q_z)/D with the first moments Q from the toe peaks where I_z·z' = I_yz·y' (s = 38.0 mm):
// Q_y = −24.37, Q_z = 13.54 cm³, q = 100·(178.6·24.37 − 107.2·13.54)/20406 = 14.21 kN/cm, τ = 142.1 N/mm².
TEST_F(CrossSectionCheck, AnEqualAnglesStressRangesTakeTheForcesAsTheCheckDoes)
{
    ASSERT_EQ(Set_Library_Profile(&profile, "L 100x100x10"), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    struct CASE
    {
        int axes;
        double M_y, M_z, V_z;
        double sigma_min, sigma_max, tau_max; // 0: not checked
    };
    const CASE cases[] = {
        {Axis_Principal, 10.0, 0.0, 0.0, -252.3, 252.3, 0.0},
        {Axis_Principal, 0.0, 10.0, 0.0, -546.6, 0.0, 0.0},
        {Axis_y_z_Turned, 0.0, 0.0, 100.0, 0.0, 0.0, 142.1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "axes " << c.axes << ", M_y " << c.M_y << ", M_z " << c.M_z);
        Set_Section_Axis_Type(c.axes);
        MEMBER_FORCES f;
        f.M_y = c.M_y, f.M_z = c.M_z, f.V_z = c.V_z;
        CROSS_SECTION_SWITCHES s;
        s.check_switch = 0;
        std::FILE* list = std::tmpfile();
        Check_Cross_Section_Resistance(&profile, s, f, out, list, 2);
        const std::string text = Read_All(list);
        double lo = 0.0, hi = 0.0, tau_lo = 0.0, tau_hi = 0.0;
        ASSERT_TRUE(Scan_Pair(text, "╠╬\\x,min╬r = ", "%lf N/mm²,  ╠╬\\x,max╬r = %lf", &lo, &hi)) << text;
        ASSERT_TRUE(Scan_Pair(text, "Í╬\\min╬r = ", "%lf N/mm²,  Í╬\\max╬r = %lf", &tau_lo, &tau_hi)) << text;
        if (c.sigma_min != 0.0) {
            EXPECT_NEAR(lo, c.sigma_min, 0.5);
        }
        if (c.sigma_max != 0.0) {
            EXPECT_NEAR(hi, c.sigma_max, 0.5);
        } else if (c.sigma_min != 0.0) {
            EXPECT_LT(hi, -c.sigma_min); // the toes lie nearer to v than the heel
        }
        if (c.tau_max != 0.0) {
            EXPECT_NEAR(std::max(tau_hi, -tau_lo), c.tau_max, 0.005 * c.tau_max);
        }
    }
    Set_Section_Axis_Type(Axis_Unset);
}

// The unequal angle L 150 x 100 x 12: the library puts its principal axes at 23.58°, its centreline model (legs
// 144 and 94 mm to the heel, t = 12 mm, centroid 18.56 and 43.56 mm from the heel) at α' with I_y = 652.39,
// I_z = 233.81 and I_yz = -230.95 cm⁴ about the legs: tan 2α' = 2·230.95/(652.39 − 233.81), α' = 23.91°, and
// I_u',v' = 443.10 ± ((209.29)² + 230.95²)^½ = 754.77 and 131.43 cm⁴. The flows are those of the model's axes,
// so the line turns the forces by Δα = α' − α into them and the printed terms give the printed τ.
TEST_F(CrossSectionCheck, AnUnequalAnglesShearStressIsPrintedInItsModelsAxes)
{
    ASSERT_EQ(Set_Library_Profile(&profile, "L 150x100x12"), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.V_z = 100.0, f.V_y = 30.0;
    std::FILE* list = std::tmpfile();
    Check(Stress_Method_Elastic, f, list, 2);
    const std::string text = Read_All(list);
    const std::string axes = "Hauptachsen u', v' des Mittellinienmodells bei ║' = ";
    const std::size_t at = text.find(axes);
    ASSERT_NE(at, std::string::npos) << text;
    double alpha = 0.0, turn = 0.0, V_u = 0.0, V_v = 0.0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + axes.size(), "%lf°, um ú║ = %lf°", &alpha, &turn), 2);
    EXPECT_NEAR(alpha, 23.91, 0.02);
    EXPECT_NEAR(turn, 23.91 - 23.58, 0.02);
    const std::string turned = "= V╬\\u╬r╬/.╬rcos ú║ + V╬\\v╬r╬/.╬rsin ú║ = ";
    const std::size_t forces = text.find(turned, at);
    ASSERT_NE(forces, std::string::npos) << text.substr(at, 400);
    ASSERT_EQ(std::sscanf(text.c_str() + forces + turned.size(), "%lf kN,", &V_u), 1);
    const std::string second = "- V╬\\u╬r╬/.╬rsin ú║ = ";
    ASSERT_EQ(std::sscanf(text.c_str() + text.find(second, forces) + second.size(), "%lf kN", &V_v), 1);
    // The check takes the forces along the section's principal axes: V_u = 30, V_v = 100 kN.
    const double d = turn * std::numbers::pi / 180.0;
    EXPECT_NEAR(V_u, 30.0 * std::cos(d) + 100.0 * std::sin(d), 0.01);
    EXPECT_NEAR(V_v, 100.0 * std::cos(d) - 30.0 * std::sin(d), 0.01);
    double tau = 0.0;
    const std::vector<SHEAR_TERM> terms = Shear_Terms(text, "Í = V╬\\v'╬r╬/.╬rS╬\\u'╬r/(I╬\\u'╬r╬/.╬rt) = ", tau);
    ASSERT_EQ(terms.size(), 2u) << text.substr(at, 600);
    EXPECT_DOUBLE_EQ(terms[0].V, V_v);
    EXPECT_DOUBLE_EQ(terms[1].V, V_u);
    EXPECT_NEAR(terms[0].I, 754.77, 0.1);
    EXPECT_NEAR(terms[1].I, 131.43, 0.1);
    EXPECT_GT(std::fabs(tau), 10.0);
    EXPECT_NEAR(Recomputed_Tau(terms), tau, 0.02) << text.substr(at, 600);
}

// Two plates of an editor section that do not meet: 200 x 10 and 100 x 15 mm, upright, centred at the same
// height. Each takes the share of V_z of its second moment about the section's centroid, I_1 = 1·20³/12 = 666.67
// and I_2 = 1.5·10³/12 = 125 cm⁴ of I = 791.67 cm⁴: V_z,1 = 100 · 666.67/791.67 = 84.21 kN; at its middle
// S = 1·10·5 = 50 cm³ and τ = 84.21·50/(666.67·1) = 6.316 kN/cm² = 63.16 N/mm² (= 1.5·V_z,1/A_1).
TEST_F(CrossSectionCheck, APartOfSeveralPrintsItsShareOfTheShearForce)
{
    test_support::SCRATCH_DIR scratch;
    Set_Base_Path(scratch.File("POS").c_str());
    Set_Editor_Input_File_Name("_01.PYN");
    EXCHANGE_SOURCE source;
    source.nodes = {{1, 0.0, 0.0}, {2, 0.0, 20.0}, {3, 10.0, 5.0}, {4, 10.0, 15.0}};
    EXCHANGE_LINE first, second;
    first.id = 1, first.node_a = 1, first.node_b = 2, first.t_a = first.t_b = 1.0;
    second.id = 2, second.node_a = 3, second.node_b = 4, second.t_a = second.t_b = 1.5;
    source.lines = {first, second};
    Init_Profile(&profile);
    profile.kind = PROFILE_EDITOR;
    profile.editor_section = Write_Exchange_File(source, Get_Section_File_Path());
    ASSERT_EQ(Import_Editor_Section_File(&profile, 0), 0);
    Check_Profile(&profile, nullptr, 0, "");
    Write_Editor_Input_File();
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.V_z = 100.0;
    std::FILE* list = std::tmpfile();
    Check(Stress_Method_Elastic, f, list, 2);
    const std::string text = Read_All(list);
    Editor_Sections.clear();
    Set_Base_Path(nullptr);
    Set_Editor_Input_File_Name(Default_Editor_Input_File_Name);
    EXPECT_NE(text.find("Teil 1 von 2 des Mittellinienmodells"), std::string::npos) << text;
    const std::string share = "0.0000╬/.╬rV╬\\y╬r + ";
    const std::size_t at = text.find(share, text.find("V╬\\v'╬r = "));
    ASSERT_NE(at, std::string::npos) << text;
    double m = 0.0, V = 0.0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + share.size(), "%lf╬/.╬rV╬\\z╬r = %lf kN", &m, &V), 2);
    EXPECT_NEAR(m, 666.67 / 791.67, 0.0001);
    EXPECT_NEAR(V, 100.0 * m, 0.01);
    double tau = 0.0;
    const std::vector<SHEAR_TERM> terms = Shear_Terms(text, "Í = V╬\\v'╬r╬/.╬rS╬\\u'╬r/(I╬\\u'╬r╬/.╬rt) = ", tau);
    ASSERT_EQ(terms.size(), 1u) << text;
    EXPECT_NEAR(terms[0].S, 50.0, 0.01);
    EXPECT_NEAR(terms[0].I, 666.67, 0.01);
    EXPECT_NEAR(tau, 63.16, 0.01);
    EXPECT_NEAR(Recomputed_Tau(terms), tau, 0.01);
}

// A circular tube's governing point lies on its wall's outer face, and the line says so (it once read "Mittellinie"):
// CHS 219.1 × 8 under M_y = 50 kNm, I = π/64·(219.1⁴ − 203.1⁴) = 2960 cm⁴, at z = D/2 = 109.55 mm
// σ_x = 50·10⁶ · 109.55/2960·10⁴ = 185.1 N/mm², where the centreline (r = 105.55 mm) would give 178.3.
TEST_F(CrossSectionCheck, ACircularTubesGoverningPointIsNamedAsItsWallsFace)
{
    ASSERT_EQ(Set_Library_Profile(&profile, "CHS 219.1x8"), 0);
    ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.M_y = 50.0;
    std::FILE* list = std::tmpfile();
    Check(Stress_Method_Elastic, f, list, 1);
    const std::string text = Read_All(list);
    const std::size_t at = text.find("(Blechrand, ab Schwerpunkt): ╠╬\\x╬r = ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::size_t z_at = text.rfind("z = ", at);
    EXPECT_NEAR(std::fabs(std::atof(text.c_str() + z_at + 4)), 109.55, 0.06) << text;
    const double sigma = std::atof(text.c_str() + at + std::strlen("(Blechrand, ab Schwerpunkt): ╠╬\\x╬r = "));
    EXPECT_NEAR(std::fabs(sigma), 50.0e6 * 109.55 / 2960.0e4, 0.01 * 185.1) << text;
    EXPECT_EQ(text.find("Mittellinie"), std::string::npos);
}

// A flat bar 100 × 10 mm is one line of the centreline model along its 100 mm; bent about its thin axis (M_z) that
// line carries nothing in the load direction, so that the extended method finds no limit state. Its utilisation is
// no figure to be printed (the program's 10¹⁰ once stood in the list three times): the list says there is no limit
// state, and the check fails.
TEST_F(CrossSectionCheck, AFlatBarWithoutALimitStateIsNamedSoAndFails)
{
    Init_Profile(&profile);
    profile.kind = PROFILE_PARAMETRIC;
    profile.type = PROFILE_FLAT;
    profile.h = 100.0;
    profile.t_w = 10.0;
    profile.b_o = profile.b_u = 10.0;
    ASSERT_EQ(Check_Profile(&profile, nullptr, 0, nullptr), 0);
    MEMBER_FORCES f;
    f.M_z = 1.0;
    for (int detail : {1, 2}) {
        std::FILE* list = std::tmpfile();
        Invalidate_Section_Cache();
        Check(Stress_Method_Extended, f, list, detail);
        const std::string text = Read_All(list);
        EXPECT_EQ(text.find("10000000000"), std::string::npos) << text;
        EXPECT_NE(text.find("Nachweis: kein Grenzzustand, der Querschnitt trägt in Lastrichtung nichts  " +
                            std::string(Get_Not_Ok_Mark())),
                  std::string::npos)
            << text;
        EXPECT_GT(U_max, 1.0) << detail;
    }
}

// The torsion's part of τ is printed with what it takes, so that it can be recomputed from the page: the Bredt flow of
// a closed cell over its wall, T/W_T,cell with W_T,cell = 2·A_m·t, and the St. Venant part T·t/I_T at a face.
//   CHS 168.3 × 8 under T = 4 kNm (and M_y = 25 kNm, so that a face governs): r_m = 80.15 mm, A_m = π·r_m² =
//   201.82 cm², W_T,cell = 2·A_m·t = 322.91 cm³, T/W = 12.39 N/mm²; the library's published I_T = 2568 cm⁴ (2π·r_m³·t
//   = 2588 on the centre line), T·t/I_T = 1.25; together 13.63, above the elastic T·r_o/I_p = 12.97 at the outer face.
//   HEA 300 under T = 1 kNm, open: no cell, at a flange face T·t_f/I_T = 10⁶ · 14/85.17·10⁴ = 16.44 N/mm²
//   (published I_T 85.17 cm⁴).
TEST_F(CrossSectionCheck, TheTorsionPartOfTheShearStressShowsWhatItTakes)
{
    const struct
    {
        const char* Name;
        double T, M_y;     // kNm
        double W_cell;     // cm³, 0 for none
        double t, I_T;     // mm, cm⁴
        double I_T_spread; // relative
    } cases[] = {{"CHS 168.3x8", 4.0, 25.0, 322.91, 8.0, 2568.0, 0.001},
                 {"HEA 300", 1.0, 0.0, 0.0, 14.0, 85.17, 0.001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_EQ(Set_Library_Profile(&profile, c.Name), 0);
        ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr), 0);
        Invalidate_Section_Cache();
        MEMBER_FORCES f;
        f.T = c.T;
        f.M_y = c.M_y;
        std::FILE* list = std::tmpfile();
        Check(Stress_Method_Elastic, f, list, 1);
        const std::string text = Read_All(list);
        const std::string lead = "Í╬\\T╬r = ";
        std::size_t at = text.find("╬t" + lead);
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        double W = 0.0, T = 0.0, t = 0.0, I_T = 0.0, tau_T = 0.0;
        const std::size_t kNm = line.find(" kNm/");
        if (c.W_cell > 0.0) {
            ASSERT_NE(kNm, std::string::npos) << line;
            W = std::atof(line.c_str() + kNm + 5);
            EXPECT_NEAR(W, c.W_cell, 0.002 * c.W_cell) << line;
        } else {
            EXPECT_EQ(line.find("W╬\\T,Zelle╬r"), std::string::npos) << line;
        }
        const std::size_t open = line.find(" kNm ╬/.╬r ");
        ASSERT_NE(open, std::string::npos) << line;
        T = std::atof(line.c_str() + line.rfind(' ', open - 1) + 1);
        ASSERT_EQ(std::sscanf(line.c_str() + open, " kNm ╬/.╬r %lf mm/%lf cm╬/4╬r = %lf N/mm²", &t, &I_T, &tau_T), 3)
            << line;
        EXPECT_DOUBLE_EQ(std::fabs(T), c.T);
        EXPECT_NEAR(t, c.t, 0.005);
        EXPECT_NEAR(I_T, c.I_T, c.I_T_spread * c.I_T);
        // The printed figures give the printed τ_T within the rounding of their last digits.
        const double recomputed = 1.0e6 * c.T * ((W > 0.0 ? 1.0 / (W * 1.0e3) : 0.0) + t / (I_T * 1.0e4));
        EXPECT_NEAR(recomputed, std::fabs(tau_T), 0.01) << line;
        // ... and it is the τ_T of the τ line above it.
        char term[64];
        std::snprintf(term, sizeof term, "Í╬\\T╬r = %.2lf N/mm² = ", tau_T);
        EXPECT_NE(text.find(term), std::string::npos) << text;
    }
}

} // namespace

namespace {

// The flange lines of the partial internal forces: the welded I 400 × 200 × 10 × 20 under V_y = 300 kN and
// M_z = 20 kNm shares both equally between its flanges 200 × 20 mm: V = 150 kN and M = 10 kNm each. The flange's
// shear τ = 150/(20 · 2) = 3.75 kN/cm² (U_τ = 3.75·√3/23.5 = 0.276) leaves ρ = √(1 − 0.276²) = 0.961 of f_y for its
// bending, so U_σ = M/(ρ·f_y·b²t/4) = 1000/(0.961 · 23.5 · 200) = 0.221 and the bending stress that the line
// prints, ρ·U_σ·f_y, is the plain M/W_pl = 1000 kNcm/200 cm³ = 50.0 N/mm².
TEST_F(CrossSectionCheck, TheFlangeBendingStressOfThePartialForcesIsMOverWpl)
{
    MEMBER_FORCES f;
    f.V_y = 300.0;
    f.M_z = 20.0;
    std::FILE* list = std::tmpfile();
    const int word = Check(Stress_Method_Partial_Forces, f, list, 2);
    const std::string text = Read_All(list);
    EXPECT_NE(word & Stress_Word_Plastic_Valid, 0) << std::hex << word << text;
    EXPECT_NE(text.find("Biegespannung ╠╬\\O╬r = 50.00 N/mm²  ê  U╬\\╠,O╬r = 0.221"), std::string::npos) << text;
    EXPECT_NE(text.find("Biegespannung ╠╬\\U╬r = 50.00 N/mm²"), std::string::npos) << text;
}

} // namespace

namespace {

// The plastic methods on the thin-walled model reach the published plastic modulus, never more. S235, γ_M0 = 1,
// M_y = 50 kNm alone: W_pl = M_y/(U·f_y).
//   Cold-formed RHS 200 × 100 × 8 (EN 10219-2: r_o = 2.5t = 20, r_i = 1.5t = 12 mm for 6 < t ≤ 10): the sharp
//   section's (B·H² − (B − 2t)(H − 2t)²)/4 = (100·200² − 84·184²)/4 = 289 024 mm³, less the four outer spandrels
//   (1 − π/4)·20² = 85.84 mm² at 100 − 0.22337·20 = 95.53 mm (32 802 mm³), plus the four inner ones
//   (1 − π/4)·12² = 30.90 mm² at 92 − 0.22337·12 = 89.32 mm (11 041 mm³): W_pl,y = 267.26 cm³; the plate lines
//   meeting at sharp corners gave 288.8 (limit stresses on their rounded outlines 267.2, partial forces 272.4).
//   Its torsion constant by EN 10219-2 with R_c = (r_o + r_i)/2 = 16: h = 2(92 + 192) − 2·16·(4 − π) = 540.53,
//   A_h = 92·192 − 16²(4 − π) = 17 444.3, K = 2·A_h·t/h = 516.35, I_t = t³·h/3 + 2·K·A_h = 1810.7 cm⁴.
//   Hot-finished RHS 200 × 100 × 8 (EN 10210-2: r_o = 1.5t = 12, r_i = t = 8): 289 024 − 4·30.90·97.32 (outer
//   spandrels) + 4·13.73·90.21 (inner ones) = 281 950 mm³ (partial forces on the outline model: 283.7); I_t by
//   EN 10210-2 with R_c = 10: h = 568 − 20·(4 − π) = 550.83, A_h = 17 664 − 100·(4 − π) = 17 578.2,
//   K = 510.59, I_t = 512·550.83/3 + 2·510.59·17 578.2 = 1804.5 cm⁴.
//   The record prints these torsion constants and every section of the checks takes them.
//   HEA 200 (190 × 200 × 6.5 × 10, r 18), parametric and of the library: published W_pl,y = 429.5 cm³ (the
//   parametric one's plates without their fillets gave 406.9 by limit stresses, 408.4 by partial forces).
TEST(PlasticModulusOfTheThinWalledModel, TheMethodsReachThePublishedValueAndNoMore)
{
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    Init_Profile_Manager_Link(nullptr);
    STEEL_PROFILE cold;
    Init_Profile(&cold);
    cold.kind = PROFILE_PARAMETRIC, cold.type = PROFILE_RHS, cold.rolled = 1;
    cold.h = 200.0, cold.b_o = cold.b_u = 100.0, cold.t_w = cold.t_fo = cold.t_fu = 8.0;
    cold.r_o = cold.r_u = 20.0, cold.r2_o = cold.r2_u = 12.0;
    ASSERT_EQ(Check_Profile(&cold, nullptr, 0, nullptr), 0);
    EXPECT_NEAR(cold.values.I_T / 1e4, 1810.7, 0.5);
    STEEL_PROFILE library_cold, hot, hea;
    Init_Profile(&library_cold);
    Init_Profile(&hot);
    Init_Profile(&hea);
    ASSERT_EQ(Set_Library_Profile(&library_cold, "RR 200 x 100 x 8.0(k)"), 0);
    ASSERT_EQ(Set_Library_Profile(&hot, "RR 200 x 100 x 8.0(w)"), 0);
    EXPECT_NEAR(library_cold.values.I_T / 1e4, 1810.7, 0.5);
    EXPECT_NEAR(hot.values.I_T / 1e4, 1804.5, 0.5);
    for (const STEEL_PROFILE* p : {&cold, &library_cold, &hot}) {
        for (const int thin_walled : {1, 0}) {
            Invalidate_Section_Cache();
            ASSERT_NE(Build_Section_from_Profile(p, thin_walled, 0), nullptr);
            EXPECT_NEAR(Cur_VIRE_Section.values.I_T, p->values.I_T / 1e4, 0.01) << thin_walled;
        }
    }
    ASSERT_EQ(Set_Library_Profile(&hea, "HE200A"), 0);
    STEEL_PROFILE rolled_i;
    Init_Profile(&rolled_i);
    rolled_i.kind = PROFILE_PARAMETRIC, rolled_i.type = PROFILE_I, rolled_i.rolled = 1;
    rolled_i.h = 190.0, rolled_i.b_o = rolled_i.b_u = 200.0, rolled_i.t_w = 6.5, rolled_i.t_fo = rolled_i.t_fu = 10.0;
    rolled_i.r_o = rolled_i.r_u = 18.0;
    ASSERT_EQ(Check_Profile(&rolled_i, nullptr, 0, nullptr), 0);
    struct CASE
    {
        const char* what;
        const STEEL_PROFILE* profile;
        double W_pl, below; // cm³ published, share by which a method may fall short
    };
    const CASE cases[] = {{"RHS parametric", &cold, 267.26, 0.003},
                          {"RHS library", &library_cold, 267.26, 0.003},
                          {"RHS hot-finished library", &hot, 281.95, 0.003},
                          {"HEA 200 library", &hea, 429.5, 0.01},
                          {"HEA 200 parametric", &rolled_i, 429.5, 0.01}};
    VIRE_Extended_Mode = 1;
    for (const CASE& c : cases) {
        EXPECT_NEAR(c.profile->values.W_pl_y / 1e3, c.W_pl, 0.001 * c.W_pl) << c.what;
        for (const int method : {Stress_Method_Limit_Stresses, Stress_Method_Extended}) {
            STEEL_PROFILE profile = *c.profile;
            ASSERT_EQ(Check_Steel_Material(&profile.steel, Get_Max_Profile_Thickness(&profile), nullptr, 0, nullptr),
                      0);
            ASSERT_DOUBLE_EQ(profile.steel.Fy, 235.0);
            Invalidate_Section_Cache();
            CROSS_SECTION_SWITCHES s;
            s.method = method;
            double U = 0.0;
            STRESS_CHECK_OUT out;
            out.U_max = &U;
            MEMBER_FORCES f;
            f.M_y = 50.0;
            const int word = Check_Cross_Section_Resistance(&profile, s, f, out, nullptr, 0);
            ASSERT_NE(word & Stress_Word_Plastic_Valid, 0) << c.what << " " << method;
            const double W_pl = 5000.0 / (U * 23.5); // cm³ from 50 kNm = 5000 kNcm and f_y = 23.5 kN/cm²
            EXPECT_LE(W_pl, c.W_pl * 1.001) << c.what << " " << method;
            EXPECT_GE(W_pl, c.W_pl * (1.0 - c.below)) << c.what << " " << method;
        }
    }
    VIRE_Extended_Mode = 0;
}

// A flat bar 100 x 10 of closed-form values (a parametric flat descriptor): every point takes τ = 1.5·V/A + T/W_t
// with the resultant V of the shear forces and |T| (the solid bar's shear stresses in both axes are alike), A =
// 10 cm², W_t = 0.312·h·t² = 3.12 cm³ for h/t = 10. V_y = -20, V_z = 30 kN: V = 36.06 kN, 1.5·36.06/10 = 5.41
// kN/cm²; T = -0.1 kNm: 10 kNcm/3.12 cm³ = 3.21 kN/cm²; τ = 86.1 N/mm². The list names the closed form and prints
// the figures, from which τ is recomputed.
TEST_F(CrossSectionCheck, AClosedFormsShearStressIsPrintedWithWhatItTakes)
{
    SECTION_DESCRIPTOR d;
    Init_Section_Descriptor(&d);
    SECTION_DIMENSIONS g{};
    g.g[0] = 10.0, g.g[2] = 1.0; // h, t in cm
    constexpr int Flat_Shape = 10;
    ASSERT_EQ(Set_Parametric_Section_Descriptor(&d, 5, 100, Flat_Shape, 0, &g, &g), 1);
    MEMBER_FORCES f;
    f.V_z = 30.0, f.V_y = -20.0, f.T = -0.1;
    STRESS_CHECK_OPTIONS options;
    options.Method = Stress_Method_Elastic;
    std::FILE* list = std::tmpfile();
    Check_VIRE_Section_Stresses(Stress_Material_Steel, &d, options, 1.0, 1, 0, f, out, list, 2);
    const std::string text = Read_All(list);
    EXPECT_EQ(text.find("Schubflüssen des dünnwandigen Modells"), std::string::npos) << text;
    EXPECT_NE(text.find("der geschlossenen Form"), std::string::npos) << text;
    const std::string line = "Í = ";
    const std::size_t at = text.find(line + "1.5 ");
    ASSERT_NE(at, std::string::npos) << text;
    double V = 0.0, A = 0.0, T = 0.0, W_t = 0.0, tau = 0.0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + line.size(), "1.5 ╬/.╬r %lf kN/%lf cm² + %lf kNm/%lf cm· = %lf", &V, &A,
                          &T, &W_t, &tau),
              5)
        << text.substr(at, 160);
    EXPECT_NEAR(V, std::hypot(20.0, 30.0), 0.005);
    EXPECT_NEAR(A, 10.0, 0.005);
    EXPECT_NEAR(T, 0.1, 0.005);
    EXPECT_NEAR(W_t, 3.12, 0.01);
    EXPECT_NEAR(tau, 86.1, 0.2);
    // kN/cm² to N/mm²: the printed terms give the printed τ to the rounding of their figures.
    EXPECT_NEAR(10.0 * (1.5 * V / A + 100.0 * T / W_t), tau, 0.02);
}

} // namespace

namespace {

TEST_F(CrossSectionCheck, TheRoadIsDecidedBeforeAnyStressIsComputed)
{
    CROSS_SECTION_SWITCHES s;
    // Below the noise of 0.01 kN and 0.0001 kNm every force is zero: nothing to check.
    CROSS_SECTION_FINDINGS found = Find_Cross_Section_Road(profile, s, MEMBER_FORCES{.N = 0.005, .M_y = 0.00005});
    EXPECT_EQ(found.Road, CROSS_SECTION_FORCES_ZERO);
    EXPECT_EQ(found.Forces.N, 0.0);
    // The I 400 × 200 elastically under M_y = 100 kNm: the thin-walled check, no class asked.
    found = Find_Cross_Section_Road(profile, s, MEMBER_FORCES{.M_y = 100.0});
    EXPECT_EQ(found.Road, CROSS_SECTION_THIN_WALLED);
    EXPECT_EQ(found.Section_Class, 0);
    // A hollow section under partial internal forces is refused.
    STEEL_PROFILE box = profile;
    box.type = PROFILE_RHS;
    s.method = Stress_Method_Partial_Forces;
    EXPECT_EQ(Find_Cross_Section_Road(box, s, MEMBER_FORCES{.M_y = 100.0}).Road, CROSS_SECTION_REFUSED_PLASTIC);
    // A flat bar elastically takes the closed form, its bimoment left out (EN 1993-1-1, 6.2.7(7)).
    STEEL_PROFILE bar;
    Init_Profile(&bar);
    bar.type = PROFILE_FLAT;
    bar.h = 200.0;
    bar.t_w = 20.0;
    ASSERT_EQ(Check_Profile(&bar, nullptr, 0, nullptr), 0);
    s.method = Stress_Method_Elastic;
    found = Find_Cross_Section_Road(bar, s, MEMBER_FORCES{.N = 100.0, .B = 0.5});
    EXPECT_EQ(found.Road, CROSS_SECTION_CLOSED_FORM);
    EXPECT_TRUE(found.Warping_Dropped);
    EXPECT_EQ(found.Forces.B, 0.0);
    EXPECT_EQ(found.Forces.N, 100.0);
    // The welded I 240 × 120 × 3.7 / 10 under N = −93 kN, M_y = 68 kNm is of class 3 (its web's c/t 57.17 above
    // the class-2 limit 51.89): checked, not plastically.
    STEEL_PROFILE slender = profile;
    slender.h = 240.0, slender.t_w = 3.7;
    slender.b_o = slender.b_u = 120.0;
    slender.t_fo = slender.t_fu = 10.0;
    slender.a_o = slender.a_u = 3.0;
    ASSERT_EQ(Check_Profile(&slender, nullptr, 0, nullptr), 0);
    s.method = Stress_Method_Extended;
    found = Find_Cross_Section_Road(slender, s, MEMBER_FORCES{.N = -93.0, .M_y = 68.0});
    EXPECT_EQ(found.Road, CROSS_SECTION_CLASS_ABOVE_2);
    EXPECT_EQ(found.Section_Class, 3);
    // A web of h_w/t_w = 760/6 = 126.7 > 72ε/η = 72 · 0.814 / 1.2 = 48.8 in S355 under shear: not proved.
    STEEL_PROFILE deep = profile;
    deep.h = 800.0, deep.t_w = 6.0;
    deep.b_o = deep.b_u = 300.0;
    deep.steel.Grade_Index = 2; // S355
    ASSERT_EQ(Check_Profile(&deep, nullptr, 0, nullptr), 0);
    ASSERT_EQ(Check_Steel_Material(&deep.steel, Get_Max_Profile_Thickness(&deep), nullptr, 0, nullptr), 0);
    EXPECT_EQ(Find_Cross_Section_Road(deep, s, MEMBER_FORCES{.M_y = 50.0, .V_z = 700.0}).Road,
              CROSS_SECTION_WEB_NOT_PROVED);
}

} // namespace

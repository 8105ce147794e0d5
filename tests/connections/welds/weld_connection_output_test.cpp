// The calculation and output list of a welded connection against hand values of EN 1993-1-8, 4.5.3.

#include "../connection_fixtures.h"

#include "support/test_paths.h"

#include "connections/welds/weld_connection.h"
#include "connections/welds/weld_connection_checks.h"
#include "connections/welds/weld_connection_output.h"
#include "exchange/family_switches.h"
#include "host/system/environment.h"
#include "report/text/list_file.h"
#include "report/text/position_header.h"
#include "report/text/verdict_marks.h"
#include "sections/checks/cross_section_check.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_library.h"
#include "standards/materials/partial_factors_annex.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace connections_test {
namespace {

/// The family switch as this program's start-up sets it.
class WELD_CONNECTION_OUTPUT : public CONNECTION_TEST
{
  protected:
    void SetUp() override
    {
        CONNECTION_TEST::SetUp();
        Program_Variant_Flag_1 = 1;
    }
    void TearDown() override
    {
        Program_Variant_Flag_1 = 0;
        CONNECTION_TEST::TearDown();
    }
};

/// A flat bar 200 × 20 mm of S235 welded all round with 5 mm fillet welds of full length to a 30 mm plate.
WELD_CONNECTION Flat_Bar_Connection(int directional)
{
    WELD_CONNECTION c;
    Set_Weld_Connection_Defaults(&c);
    STEEL_PROFILE& p = c.geometry.profile;
    Init_Profile(&p);
    p.type = PROFILE_FLAT;
    p.h = 200.0;
    p.t_w = 20.0;
    Reset_and_Check_Steel_Material(&p.steel);
    Check_Profile(&p, nullptr, 0, "");
    c.geometry.plate.T = 30.0;
    c.geometry.all_round = 1;
    c.geometry.full_length = 1;
    c.geometry.a_w1 = c.geometry.a_w2 = c.geometry.a_wfu = 5.0;
    c.weld_method = directional;
    c.print_options.result_detail = 2;
    Alloc_Weld_Load_Cases(&c, 2);
    std::strcpy(c.load_cases[0].name, "Zug");
    c.load_cases[0].N = 300e3;
    c.load_cases[1].N = 150e3; // half the load: half the utilisations
    return c;
}

TEST_F(WELD_CONNECTION_OUTPUT, A_flat_bar_in_tension_by_hand)
{
    // Weld area A_w = (2·200 + 2·20) mm · 5 mm = 2200 mm², σ_w = 300 kN / A_w = 136.4 N/mm².
    const double sigma_w = 300e3 / 2200.0;
    // Simplified method (4.5.3.3): f_vw,d = f_u / (√3 β_w γ_M2) = 360 / (√3 · 0.8 · 1.25) = 207.8 N/mm².
    const double f_vwd = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    // Directional method (4.5.3.2): σ⊥ = τ⊥ = σ_w/√2, (σ⊥² + 3τ⊥²)^½ = 2 σ_w/√2 against f_u/(β_w γ_M2) = 360.
    const double directional = 2.0 * sigma_w / std::sqrt(2.0) / 360.0;
    // The bar itself: σ = 300 kN / 4000 mm² = 75 N/mm² against f_y/γ_M0 = 235.
    const double section = 75.0 / 235.0;
    struct CASE
    {
        int directional;
        double U_welds;
    };
    for (const CASE& k : {CASE{0, sigma_w / f_vwd}, CASE{1, directional}}) {
        WELD_CONNECTION c = Flat_Bar_Connection(k.directional);
        Write_Weld_Connection_Output_List(&c, nullptr);
        ASSERT_EQ(c.error, 0);
        ASSERT_EQ(c.results.size(), 2U);
        EXPECT_NEAR(c.results[0].U_welds, k.U_welds, 0.002) << k.directional;
        EXPECT_NEAR(c.results[0].U_section, section, 0.002);
        EXPECT_NEAR(c.results[1].U_welds, k.U_welds / 2.0, 0.002);
        EXPECT_EQ(c.governing_case, 1);
        EXPECT_NEAR(c.max_utilisation, std::max(section, k.U_welds), 0.002);
    }
}

// The member's section of the flat bar 200 × 20 mm of S235 (A = 4000 mm², γ_M0 = 1.0), by hand (EN 1993-1-1, 6.2):
// N = 300 kN gives σ = N / A = 75 N/mm², U = 75 / 235 by either method; M_y = 23.5 kNm against W_el = 20 · 200² / 6 =
// 133 333 mm³ gives U = 0.75 elastically, and against W_pl = 20 · 200² / 4 = 200 000 mm³ U = 0.5 plastically, where
// the closed form of the standard shape applies. Without a load nothing is checked and the case keeps what it held.
TEST_F(WELD_CONNECTION_OUTPUT, The_section_findings_of_a_flat_bar_by_hand)
{
    // mm², mm³ and N/mm²
    constexpr double A = 200.0 * 20.0, W_el = 20.0 * 200.0 * 200.0 / 6.0, W_pl = 20.0 * 200.0 * 200.0 / 4.0;
    constexpr double f_y = 235.0;
    struct CASE
    {
        int Method;
        double N, M_y; ///< N, N·mm
        WELD_SECTION_ROUTE Route;
        double U;
    };
    const CASE cases[] = {
        {0, 300e3, 0.0, WELD_SECTION_GENERAL, 300e3 / A / f_y},
        {1, 300e3, 0.0, WELD_SECTION_CLOSED_FORM, 300e3 / A / f_y},
        {0, 0.0, 23.5e6, WELD_SECTION_GENERAL, 23.5e6 / W_el / f_y},
        {1, 0.0, 23.5e6, WELD_SECTION_CLOSED_FORM, 23.5e6 / W_pl / f_y},
        {1, 0.0, 0.0, WELD_SECTION_UNLOADED, 0.25},
    };
    for (const CASE& k : cases) {
        WELD_CONNECTION c = Flat_Bar_Connection(0);
        Set_Partial_Factors_from_NAD(&c.partial_factors);
        c.section_method = k.Method;
        WELD_CONNECTION_RESULT r;
        r.N = k.N;
        r.M_y = k.M_y;
        r.U_section = 0.25; // left as it stands where nothing is checked
        const WELD_SECTION_FINDINGS f = Find_Weld_Connection_Section(c, r);
        EXPECT_EQ(f.Route, k.Route) << k.Method << " " << k.M_y;
        EXPECT_EQ(f.Attempt_Count, k.Route == WELD_SECTION_GENERAL ? 1 : 0);
        EXPECT_EQ(f.Outcome.Result, Section_Check_Ok);
        if (k.Route != WELD_SECTION_UNLOADED) {
            EXPECT_NEAR(f.Outcome.U_section, k.U, 1e-6) << k.Method << " " << k.M_y;
            EXPECT_TRUE(f.Outcome.Sets_U_c_t);
        }
        // the case's result takes the findings
        EXPECT_EQ(Check_Weld_Connection_Section(&c, &r, nullptr, 0), Section_Check_Ok);
        EXPECT_NEAR(r.U_section, k.U, 1e-6) << k.Method << " " << k.M_y;
    }
}

// The plastic check of a rolled angle 270 × 165 × 11/15 under a small M_y and V_z is not possible: the check is
// found twice, plastically and then elastically, the case takes the elastic run's utilisation as the elastic method
// alone gives it, and the list says so once ("Der Querschnitt ist plastisch nicht nachweisbar").
TEST_F(WELD_CONNECTION_OUTPUT, A_plastic_check_that_is_not_possible_is_found_again_elastically)
{
    Program_Variant_Flag_1 = 0; // no closed form first
    WELD_CONNECTION c;
    Set_Weld_Connection_Defaults(&c);
    STEEL_PROFILE& p = c.geometry.profile;
    Init_Profile(&p);
    p.type = PROFILE_ANGLE;
    p.h = 270.0;
    p.t_w = 11.0;
    p.b_o = p.b_u = 165.0;
    p.t_fo = p.t_fu = 15.0;
    p.rolled = 1;
    p.r_o = p.r_u = 10.0;
    Reset_and_Check_Steel_Material(&p.steel);
    ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    WELD_CONNECTION_RESULT r;
    r.M_y = 0.65e6;
    r.V_z = 2.86e3;
    c.section_method = 1;
    const WELD_SECTION_FINDINGS f = Find_Weld_Connection_Section(c, r);
    ASSERT_EQ(f.Route, WELD_SECTION_GENERAL);
    ASSERT_EQ(f.Attempt_Count, 2);
    EXPECT_EQ(f.Attempts[0].Method, Stress_Method_Extended);
    EXPECT_EQ(f.Attempts[0].Outcome.Kind, WELD_SECTION_REPEAT_ELASTIC);
    EXPECT_EQ(f.Attempts[1].Method, Stress_Method_Elastic);
    EXPECT_EQ(f.Outcome.Kind, WELD_SECTION_CHECKED);
    EXPECT_EQ(f.Outcome.Result, Section_Check_Ok);
    c.section_method = 0;
    const WELD_SECTION_FINDINGS elastic = Find_Weld_Connection_Section(c, r);
    EXPECT_EQ(elastic.Attempt_Count, 1);
    EXPECT_GT(elastic.Outcome.U_section, 0.0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(f.Outcome.U_section),
              std::bit_cast<std::uint64_t>(elastic.Outcome.U_section));

    c.section_method = 1;
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    EXPECT_EQ(Check_Weld_Connection_Section(&c, &r, list, 1), Section_Check_Ok);
    std::fclose(list);
    const std::string text(bytes, size);
    std::free(bytes);
    EXPECT_DOUBLE_EQ(r.U_section, f.Outcome.U_section);
    const std::size_t line = text.find("Der Querschnitt ist plastisch nicht nachweisbar");
    ASSERT_NE(line, std::string::npos) << text;
    EXPECT_EQ(text.find("Der Querschnitt ist plastisch nicht nachweisbar", line + 1), std::string::npos);
}

// What a run of the check on the thin-walled section means for the case, word by word.
TEST_F(WELD_CONNECTION_OUTPUT, The_section_check_word_is_judged_alone)
{
    constexpr int checked = Stress_Word_Checked, valid = Stress_Word_Checked | Stress_Word_Plastic_Valid;
    struct CASE
    {
        int Word;
        bool Plastic, Damaged_Name;
        double U, U_ct;
        WELD_SECTION_OUTCOME_KIND Kind;
        double U_section;
        int Result;
    };
    const CASE cases[] = {
        {0, false, false, 0.5, 0.2, WELD_SECTION_NOT_CHECKABLE, -1.0, Section_Check_Failed},
        {0, false, true, 0.5, 0.2, WELD_SECTION_NOT_CHECKABLE, -1.0, Section_Check_Bad_Name},
        {checked | Stress_Word_Not_Proved, false, false, 0.5, 0.2, WELD_SECTION_NOT_PROVED, -1.0, Section_Check_Failed},
        {checked, false, false, 1.0005, 0.2, WELD_SECTION_CHECKED, 1.001, Section_Check_Ok}, // reads exceeded
        {checked, false, false, 1.2, 0.2, WELD_SECTION_CHECKED, 1.2, Section_Check_Ok},      // the verdict judges U
        {checked, false, false, 0.5, -1.0, WELD_SECTION_CHECKED, 0.5, Section_Check_Failed},
        {valid, true, false, 0.7, 0.2, WELD_SECTION_CHECKED, 0.7, Section_Check_Ok},
        {checked, true, false, 0.7, 0.2, WELD_SECTION_REPEAT_ELASTIC, 0.0, Section_Check_Ok},
    };
    for (const CASE& k : cases) {
        const WELD_SECTION_OUTCOME o = Judge_Weld_Section_Check(k.Word, k.Plastic, k.U, k.U_ct, k.Damaged_Name);
        EXPECT_EQ(o.Kind, k.Kind) << k.Word << k.Plastic;
        EXPECT_DOUBLE_EQ(o.U_section, k.U_section) << k.Word << k.Plastic;
        EXPECT_EQ(o.Result, k.Result) << k.Word << k.Plastic;
        EXPECT_EQ(o.Sets_U_c_t, k.Kind == WELD_SECTION_CHECKED);
    }
    EXPECT_TRUE(Judge_Weld_Section_Check(Cross_Section_Grade_Unsupported, false, 0.0, 0.0, false).Grade_Unsupported);
}

std::string Read_Text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(WELD_CONNECTION_OUTPUT, The_output_list_of_five_cases)
{
    WELD_CONNECTION c = Flat_Bar_Connection(1);
    Alloc_Weld_Load_Cases(&c, 5);
    for (int i = 0; i < 5; ++i) {
        std::snprintf(c.load_cases[static_cast<std::size_t>(i)].name, Weld_Load_Case_Name_Size, "Lastfall %d", i + 1);
        c.load_cases[static_cast<std::size_t>(i)].N = 60e3 * (i + 1);
        c.load_cases[static_cast<std::size_t>(i)].M_x = i == 4 ? 0.5e6 : 0.0;
    }
    c.print_options.extra_info = 1;
    c.print_options.tolerance_percent = 3.0;
    const std::string path = (test_support::Binary_Dir() / "screenshots" / "weld_connection.OLI").string();
    std::filesystem::create_directories(test_support::Binary_Dir() / "screenshots");
    std::FILE* list = std::fopen(path.c_str(), "wb"); // for a look by eye: build/listview FILE --pdf OUT
    ASSERT_NE(list, nullptr);
    Write_Weld_Connection_Output_List(&c, list);
    std::fclose(list);
    const std::string text = Read_Text(path);
    EXPECT_NE(text.find("#SHOWTABLE"), std::string::npos); // five cases: the forces as a table
    EXPECT_NE(text.find("Endergebnis"), std::string::npos);
    EXPECT_NE(text.find("schweissnaht_0"), std::string::npos); // the torsion of case 5 shows the M_x symbol
    EXPECT_EQ(c.governing_case, 5);
}

/// The list of the connection, written to memory.
std::string List_of(WELD_CONNECTION& c)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&bytes, &size);
    Write_Weld_Connection_Output_List(&c, list);
    std::fclose(list);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

TEST_F(WELD_CONNECTION_OUTPUT, The_tolerance_holds_up_to_its_limit_and_the_lines_say_so)
{
    // Simplified method: f_vw,d = 360 / (√3 · 0.8 · 1.25) = 207.85 N/mm², A_w = 2200 mm²; N = 1.04 · f_vw,d · A_w =
    // 475.6 kN gives U_w = 1.040 (the bar: 475.6 kN / 4000 mm² / 235 = 0.506).
    const double f_vwd = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    const std::string at_most = "\xF3", ok = Get_Ok_Mark(), not_ok = Get_Not_Ok_Mark();
    struct CASE
    {
        double Tolerance_Percent; ///< below 0: exactly the excess of the governing utilisation, (U - 1) · 100
        const char* Tail;         ///< of the final result's line
        bool Passes;
    };
    const CASE cases[] = {
        {5.0, "= 1.040  \xF3  1 + 5% Toleranz  ", true},
        {-1.0, "= 1.040  \xF3  1 + 4% Toleranz  ", true}, // 1 + tolerance holds, as 1 holds without one
        {3.0, "= 1.040  >  1  ", false},
        {0.0, "= 1.040  >  1  ", false},
    };
    for (const CASE& k : cases) {
        WELD_CONNECTION c = Flat_Bar_Connection(0);
        c.load_cases[0].N = 1.04 * f_vwd * 2200.0;
        Write_Weld_Connection_Output_List(&c, nullptr);
        ASSERT_NEAR(c.max_utilisation, 1.04, 1e-9);
        c.print_options.tolerance_percent =
            k.Tolerance_Percent >= 0.0 ? k.Tolerance_Percent : (c.max_utilisation - 1.0) * 100.0;
        const std::string text = List_of(c);
        EXPECT_NE(text.find(std::string(k.Tail) + (k.Passes ? ok : not_ok)), std::string::npos)
            << k.Tolerance_Percent << text;
        EXPECT_EQ(text.find("nicht ok") == std::string::npos, k.Passes) << k.Tolerance_Percent;
        EXPECT_EQ(text.find("Tragfähigkeit nicht gewährleistet") == std::string::npos, k.Passes) << k.Tolerance_Percent;
        EXPECT_EQ(text.find("Nachweis erbracht") != std::string::npos, k.Passes) << k.Tolerance_Percent;
    }
}

// The flat bar of above at half its load (U = 0.33 by the simplified method) with the throat rules of EN 1993-1-8,
// 4.5.2, switched off: the list says "Die Dicke der Schweißnähte wird nicht überprüft." and its pass leaves the
// throats to the engineer; also where the note on short pieces takes that line. With the rules, a plain pass.
TEST_F(WELD_CONNECTION_OUTPUT, A_pass_without_the_throat_rules_leaves_them_to_the_engineer)
{
    struct CASE
    {
        int Skip_Thickness, Short_Pieces;
        const char* Proviso;
    };
    const CASE cases[] = {
        {0, 0, "\n"},
        {1, 0, "╬r, sofern die Dicke der Schweißnähte separat nachgewiesen ist\n"},
        {1, 1, "╬r, sofern die Dicke der Schweißnähte separat nachgewiesen ist\n"},
    };
    for (const CASE& k : cases) {
        WELD_CONNECTION c = Flat_Bar_Connection(0);
        c.load_cases[0].N = 150e3;
        c.geometry.skip_thickness_check = k.Skip_Thickness;
        c.geometry.short_pieces = k.Short_Pieces;
        const std::string text = List_of(c);
        const std::size_t verdict = text.find(std::string(Get_Proof_Fulfilled_Text()));
        ASSERT_NE(verdict, std::string::npos) << text;
        const std::size_t after = verdict + std::strlen(Get_Proof_Fulfilled_Text());
        EXPECT_EQ(text.substr(after, text.find('\n', after) + 1 - after), k.Proviso)
            << k.Skip_Thickness << k.Short_Pieces;
    }
}

TEST_F(WELD_CONNECTION_OUTPUT, Single_welds_of_an_I_section)
{
    // An I 300 × 150 with single fillet welds of 4 mm at its flanges and 3 mm at its web under M_y = 60 kNm.
    WELD_CONNECTION c;
    Set_Weld_Connection_Defaults(&c);
    STEEL_PROFILE& p = c.geometry.profile;
    Init_Profile(&p);
    p.type = PROFILE_I;
    p.h = 300.0;
    p.b_o = p.b_u = 150.0;
    p.t_w = 7.1;
    p.t_fo = p.t_fu = 10.7;
    p.a_o = p.a_u = 4.0;
    Reset_and_Check_Steel_Material(&p.steel);
    Check_Profile(&p, nullptr, 0, "");
    c.geometry.all_round = 0;
    c.geometry.slot_count = Setup_Profile_Weld_Lines(&p, c.geometry.lengths, c.geometry.numbers);
    std::fill(std::begin(c.geometry.throats), std::end(c.geometry.throats), 4.0);
    c.geometry.throats[2] = c.geometry.throats[6] = 3.0;
    c.print_options.result_detail = 1;
    Alloc_Weld_Load_Cases(&c, 1);
    c.load_cases[0].M_y = 60e6;
    const std::string path = (test_support::Binary_Dir() / "screenshots" / "weld_connection_single.OLI").string();
    std::filesystem::create_directories(test_support::Binary_Dir() / "screenshots");
    std::FILE* list = std::fopen(path.c_str(), "wb"); // for a look by eye: build/listview FILE --pdf OUT
    ASSERT_NE(list, nullptr);
    // The picture goes to the position's plot file as well.
    Plot_File_Name = (test_support::Binary_Dir() / "screenshots" / "weld_connection_single.SPF").string();
    std::filesystem::remove(Plot_File_Name);
    Write_Weld_Connection_Output_List(&c, list);
    std::fclose(list);
    const std::string plot = Read_Text(Plot_File_Name);
    Plot_File_Name.clear();
    EXPECT_EQ(c.error, 0);
    EXPECT_GT(c.results[0].U_welds, 0.1);
    EXPECT_NE(Read_Text(path).find("Schweißnähte als Kehlnaht"), std::string::npos);
    EXPECT_NE(plot.find("*ENTITIES"), std::string::npos) << plot;
    EXPECT_NE(plot.find("*EOI"), std::string::npos) << plot;
}

TEST_F(WELD_CONNECTION_OUTPUT, Unloaded_connections_are_not_checked)
{
    WELD_CONNECTION c = Flat_Bar_Connection(1);
    Alloc_Weld_Load_Cases(&c, 3);
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("leer.OLI");
    std::FILE* list = std::fopen(path.c_str(), "w");
    ASSERT_NE(list, nullptr);
    Write_Weld_Connection_Output_List(&c, list);
    std::fclose(list);
    const std::string text = Read_Text(path);
    EXPECT_NE(text.find("keine Belastung vorhanden"), std::string::npos);
    EXPECT_EQ(text.find("Endergebnis"), std::string::npos);
    EXPECT_EQ(c.governing_case, -1);
}

TEST_F(WELD_CONNECTION_OUTPUT, Split_flange_welds_are_each_half_the_weld)
{
    // N/M-conform shear: the outer flange welds of an I-section split into 1 and 21, 8 and 28, each half as long.
    WELD_CONNECTION c;
    Set_Weld_Connection_Defaults(&c);
    STEEL_PROFILE& p = c.geometry.profile;
    Init_Profile(&p);
    p.type = PROFILE_I;
    p.h = 300.0;
    p.b_o = p.b_u = 150.0;
    p.t_w = 7.1;
    p.t_fo = p.t_fu = 10.7;
    p.a_o = p.a_u = 4.0;
    Check_Profile(&p, nullptr, 0, "");
    c.geometry.all_round = 0;
    c.geometry.shear_distribution = SHEAR_N_M_CONFORM;
    c.geometry.slot_count = Setup_Profile_Weld_Lines(&p, c.geometry.lengths, c.geometry.numbers);
    std::fill(std::begin(c.geometry.throats), std::end(c.geometry.throats), 4.0);
    WELD_CONNECTION_RESULT r;
    r.M_y = 50e6;
    WELD_LINE_CHECK record;
    Fill_Weld_Line_Check_of_Case(c, r, record);
    EXPECT_EQ(record.number[12], 21);
    EXPECT_EQ(record.number[13], 28);
    EXPECT_DOUBLE_EQ(record.length[0], 75.0);
    // The weld line check halves the split slot's length itself.
    EXPECT_DOUBLE_EQ(record.length[12], 150.0);
    EXPECT_DOUBLE_EQ(record.throat[12], 4.0);
    EXPECT_DOUBLE_EQ(record.throat[13], 4.0);
}

/// The results of the connection's cases, bit for bit.
std::vector<double> Figures_of(const WELD_CONNECTION& c)
{
    std::vector<double> figures{c.max_utilisation, c.max_c_t_utilisation, static_cast<double>(c.governing_case)};
    for (const WELD_CONNECTION_RESULT& r : c.results) {
        figures.insert(figures.end(), {r.U_section, r.U_c_t, r.U_welds});
    }
    return figures;
}

TEST_F(WELD_CONNECTION_OUTPUT, A_result_does_not_depend_on_its_list_or_on_the_checks_before_it)
{
    // The plastic check of an angle solves a linear program whose optimum is degenerate: started from the state of
    // the last solve, it ended at another vertex, U_section differing from the ninth digit on, and the list, whose
    // text solves once more, changed the next case. Every detail, with a list and without, in either order.
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    WELD_CONNECTION c;
    Set_Weld_Connection_Defaults(&c);
    WELD_CONNECTION_GEOMETRY& g = c.geometry;
    Set_Default_Profile_L150x100x10(&g.profile);
    g.all_round = 0;
    g.slot_count = std::max(Setup_Profile_Weld_Lines(&g.profile, g.lengths, g.numbers), 0);
    std::fill(std::begin(g.throats), std::end(g.throats), 4.0);
    c.section_method = 1;
    Alloc_Weld_Load_Cases(&c, 2);
    c.load_cases[0] = WELD_LOAD_CASE{" ", 120e3, 16e6, 0.4e6, 4e3, 24e3, 0.0};
    c.load_cases[1] = WELD_LOAD_CASE{" ", -150e3, 30e6, 0.75e6, 7.5e3, 45e3, 0.0};
    std::vector<double> first;
    for (int detail = 1; detail <= 5; ++detail) {
        c.print_options.result_detail = detail;
        c.print_options.combination_detail = -1;
        for (const bool with_list : {false, true, false}) {
            WELD_CONNECTION run = c;
            if (with_list) {
                List_of(run);
            } else {
                Write_Weld_Connection_Output_List(&run, nullptr);
            }
            const std::vector<double> figures = Figures_of(run);
            ASSERT_GT(figures[3], 0.5) << "the plastic section check ran";
            if (first.empty()) {
                first = figures;
            }
            for (std::size_t k = 0; k < figures.size(); ++k) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(figures[k]), std::bit_cast<std::uint64_t>(first[k]))
                    << "detail " << detail << (with_list ? " with" : " without") << " a list, figure " << k;
            }
        }
    }
}

TEST_F(WELD_CONNECTION_OUTPUT, The_governing_case_is_written_in_full_from_its_one_check)
{
    // The flat bar in tension: U grows with N, so the governing case is the first of the largest N; the cases are
    // checked once, and the one shown after the summary is written from what its checks found.
    struct CASE
    {
        std::vector<double> N; ///< kN
        int governing;
    };
    const CASE cases[] = {{{100.0, 300.0, 300.0}, 2}, {{300.0, 100.0}, 1}, {{50.0, 100.0, 150.0, 200.0}, 4}};
    for (const CASE& k : cases) {
        WELD_CONNECTION c = Flat_Bar_Connection(1);
        Alloc_Weld_Load_Cases(&c, static_cast<int>(k.N.size()));
        for (std::size_t i = 0; i < k.N.size(); ++i) {
            c.load_cases[i].N = 1e3 * k.N[i];
        }
        c.print_options.result_detail = 4;
        c.print_options.combination_detail = 1;
        const std::string text = List_of(c);
        EXPECT_EQ(c.governing_case, k.governing);
        const std::string heading = "Lk " + std::to_string(k.governing) + " (maßgebend)";
        const std::size_t at = text.find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        EXPECT_NE(text.find("Nachweis der Schweißnähte", at), std::string::npos);
        for (std::size_t j = 1; j <= k.N.size(); ++j) {
            if (static_cast<int>(j) != k.governing) {
                EXPECT_EQ(text.find("Lk " + std::to_string(j) + " (maßgebend)"), std::string::npos) << j;
            }
        }
        // Its utilisation is that of the summary.
        WELD_CONNECTION without = c;
        Write_Weld_Connection_Output_List(&without, nullptr);
        EXPECT_EQ(without.max_utilisation, c.max_utilisation);
    }
}

} // namespace
} // namespace connections_test

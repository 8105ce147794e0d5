// Closed-form section values of parametric profiles against hand calculations, the normalisations and errors of
// the check, and the text record.

#include "base/base_path.h"
#include "base/refused_field.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_editor_export.h"
#include "sections/profiles/profile_editor_import.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_report.h"
#include "sections/profiles/profile_text_record.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr double Pi = 3.141592653589793;

STEEL_PROFILE Parametric(int type, double h, double t_w, double b, double t_f, int rolled = 0)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_o = p.b_u = b, p.t_fo = p.t_fu = t_f;
    p.rolled = rolled;
    return p;
}

TEST(ProfileCheck, FlatBarAndTube)
{
    STEEL_PROFILE flat;
    Set_Default_Profile_Flat_Bar(&flat);
    EXPECT_DOUBLE_EQ(flat.values.A, 1000.0);
    EXPECT_DOUBLE_EQ(flat.values.U, 220.0);
    EXPECT_DOUBLE_EQ(flat.values.A_vz, 1000.0);
    EXPECT_DOUBLE_EQ(flat.values.A_vy, 1000.0);
    EXPECT_NEAR(flat.values.I_y, 10.0 * 1e6 / 12.0, 1e-6);
    EXPECT_NEAR(flat.values.I_z, 100.0 * 1000.0 / 12.0, 1e-6);
    EXPECT_DOUBLE_EQ(flat.values.d_w, 100.0);

    STEEL_PROFILE tube = Parametric(PROFILE_CHS, 88.9, 5.0, 0.0, 0.0);
    ASSERT_EQ(Check_Profile(&tube, nullptr, 0, ""), 0);
    EXPECT_NEAR(tube.values.A, Pi * 5.0 * 83.9, 1e-9);
    EXPECT_NEAR(tube.values.U, Pi * 88.9, 1e-9);
    EXPECT_NEAR(tube.values.A_vz, 2.0 * tube.values.A / Pi, 1e-9);
    EXPECT_DOUBLE_EQ(tube.values.z_s, 88.9 / 2.0);
    EXPECT_DOUBLE_EQ(tube.values.y_s, -88.9 / 2.0);
}

TEST(ProfileCheck, WeldedIAgainstHandValues)
{
    // Welded I 400 x 200, web 10, flanges 20: A = 2·200·20 + 360·10, I_y = (200·400³ − 190·360³)/12.
    STEEL_PROFILE p = Parametric(PROFILE_I, 400.0, 10.0, 200.0, 20.0);
    p.a_o = p.a_u = 5.0;
    ASSERT_EQ(Check_Profile(&p, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(p.values.A, 11600.0);
    EXPECT_NEAR(p.values.I_y, (200.0 * std::pow(400.0, 3) - 190.0 * std::pow(360.0, 3)) / 12.0, 1e-3);
    EXPECT_NEAR(p.values.W_pl_y, 2.0 * (200.0 * 20.0 * 190.0 + 180.0 * 10.0 * 90.0), 1e-3);
    EXPECT_DOUBLE_EQ(p.values.A_vz, 3600.0);
    EXPECT_NEAR(p.values.d_w, 360.0 - 2.0 * 5.0 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(p.symmetric, 1);
}

TEST(ProfileCheck, PerimeterOfOpenShapesCountsEveryFace)
{
    // A welded tee 100 x 100 x 10 has the contour 100 + 2·10 + 2·90 + 2·90 + 10 = 400.
    STEEL_PROFILE tee = Parametric(PROFILE_TEE, 100.0, 10.0, 100.0, 10.0);
    ASSERT_EQ(Check_Profile(&tee, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(tee.values.U, 400.0);
    STEEL_PROFILE angle = Parametric(PROFILE_ANGLE, 100.0, 10.0, 100.0, 10.0);
    ASSERT_EQ(Check_Profile(&angle, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(angle.values.U, 400.0);
    STEEL_PROFILE channel = Parametric(PROFILE_U, 200.0, 8.0, 80.0, 12.0);
    ASSERT_EQ(Check_Profile(&channel, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(channel.values.U, 2.0 * 200.0 + 4.0 * 80.0 - 2.0 * 8.0);
    EXPECT_DOUBLE_EQ(channel.values.A_vz, 8.0 * (200.0 - 24.0)); // one web
}

TEST(ProfileCheck, NormalisationsAndErrors)
{
    STEEL_PROFILE one_flange = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 0.0);
    one_flange.t_fu = 12.0;
    EXPECT_EQ(Check_Profile(&one_flange, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(one_flange.t_fo, 12.0);
    STEEL_PROFILE no_flange = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 0.0);
    EXPECT_EQ(Check_Profile(&no_flange, nullptr, 0, ""), 1);
    STEEL_PROFILE narrow = Parametric(PROFILE_I, 300.0, 8.0, 5.0, 10.0);
    EXPECT_EQ(Check_Profile(&narrow, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(narrow.b_o, 8.0);

    STEEL_PROFILE thin_weld = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 10.0);
    thin_weld.a_o = 2.0;
    thin_weld.a_u = 12.0;
    EXPECT_EQ(Check_Profile(&thin_weld, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(thin_weld.a_o, 3.0);
    EXPECT_DOUBLE_EQ(thin_weld.a_u, 8.0);
    // A welded profile is symmetric by its welds, a rolled one by its radii, whatever else the record holds.
    STEEL_PROFILE welded_i = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 10.0);
    welded_i.a_o = welded_i.a_u = 4.0;
    welded_i.r_u = 15.0;
    EXPECT_EQ(Check_Profile(&welded_i, nullptr, 0, ""), 0);
    EXPECT_EQ(welded_i.symmetric, 1);
    welded_i.a_u = 5.0;
    Check_Profile(&welded_i, nullptr, 0, "");
    EXPECT_EQ(welded_i.symmetric, 0);
    STEEL_PROFILE rolled_i = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 10.0, 1);
    rolled_i.r_o = rolled_i.r_u = 15.0;
    rolled_i.a_u = 4.0;
    Check_Profile(&rolled_i, nullptr, 0, "");
    EXPECT_EQ(rolled_i.symmetric, 1);
    // Every welded shape from the angle to the half I (not the tube) limits its throats, the half I included.
    for (const int type : {PROFILE_ANGLE, PROFILE_C, PROFILE_RHS, PROFILE_TEE, PROFILE_Z, PROFILE_HALF_I}) {
        STEEL_PROFILE welded = Parametric(type, 300.0, 8.0, 150.0, 10.0);
        welded.a_o = 2.0;
        EXPECT_EQ(Check_Profile(&welded, nullptr, 0, ""), 0) << type;
        EXPECT_DOUBLE_EQ(welded.a_o, 3.0) << type;
    }

    STEEL_PROFILE channel = Parametric(PROFILE_U, 20.0, 5.0, 50.0, 10.0);
    EXPECT_EQ(Check_Profile(&channel, nullptr, 0, ""), 0);
    channel.h = 19.99;
    EXPECT_EQ(Check_Profile(&channel, nullptr, 0, ""), 1);

    // Walls of a hollow section that meet or overlap.
    STEEL_PROFILE box = Parametric(PROFILE_RHS, 100.0, 30.0, 60.0, 10.0);
    EXPECT_EQ(Check_Profile(&box, nullptr, 0, ""), 1);
}

// The check says what it reports as findings, in the order found, and its writer gives exactly those lines.
TEST(ProfileCheck, FindingsHoldWhatTheListReports)
{
    // Throats of 2 and 1 mm are raised to 3 mm, each with its note; flanges of 90 mm lie beyond the 80 mm of
    // EN 1993-1-1 Table 3.1 for S235: an error of the steel after all section values were computed,
    // A = 2·150·90 + (300 − 180)·8 = 27960 mm².
    STEEL_PROFILE thick = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 90.0);
    thick.a_o = 2.0;
    thick.a_u = 1.0;
    const PROFILE_CHECK_FINDINGS found = Find_Profile_Check(thick, "Träger: ");
    EXPECT_EQ(found.Result, 1);
    EXPECT_DOUBLE_EQ(thick.values.A, 27960.0);
    ASSERT_GE(found.Notes.Notes.size(), 3u);
    EXPECT_EQ(found.Notes.Notes[0].Text,
              "Träger: wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt.");
    EXPECT_EQ(found.Notes.Notes[1].Text,
              "Träger: wirksame Nahtdicke a╬\\u╬r < 3.0 mm, wird auf a╬\\u╬r = 3.0 mm gesetzt");
    EXPECT_NE(found.Notes.Notes[2].Text.find("Dicke t = 90.0 mm > 80 mm"), std::string::npos)
        << found.Notes.Notes[2].Text;

    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* list = open_memstream(&text, &size);
    Write_Profile_Check(found, list, 0);
    std::fclose(list);
    const std::string written(text, size);
    std::free(text);
    // The findings' lines, in their order.
    const std::size_t top = written.find(found.Notes.Notes[0].Text + "\n");
    ASSERT_NE(top, std::string::npos) << written;
    EXPECT_NE(written.find(found.Notes.Notes[1].Text + "\n", top), std::string::npos) << written;

    // The errors that stop the check: a red-marked line and a box of the same words, nothing computed.
    struct CASE
    {
        const char* what;
        STEEL_PROFILE profile;
        const char* words;
    };
    STEEL_PROFILE short_name = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 10.0);
    short_name.kind = PROFILE_LIBRARY;
    std::strcpy(short_name.name, " I ");
    const CASE cases[] = {
        {"a library name of fewer than three characters", short_name, "Fehler bei der Profilauswahl"},
        {"an I without flanges", Parametric(PROFILE_I, 300.0, 8.0, 150.0, 0.0),
         "Fehler bei der Querschnittsbeschreibung"},
    };
    for (CASE c : cases) {
        c.profile.values.A = -1.0;
        const PROFILE_CHECK_FINDINGS refused = Find_Profile_Check(c.profile, nullptr);
        EXPECT_EQ(refused.Result, 1) << c.what;
        EXPECT_EQ(c.profile.values.A, -1.0) << c.what;
        ASSERT_EQ(refused.Notes.Notes.size(), 2u) << c.what;
        EXPECT_EQ(refused.Notes.Notes[0].Kind, NOTE_LIST_LINE) << c.what;
        EXPECT_EQ(refused.Notes.Notes[0].Mark, VALIDATION_RED_ALARM) << c.what;
        EXPECT_EQ(refused.Notes.Notes[0].Text, c.words) << c.what;
        EXPECT_EQ(refused.Notes.Notes[1].Kind, NOTE_MESSAGE_BOX) << c.what;
        EXPECT_EQ(refused.Notes.Notes[1].Text, c.words) << c.what;
    }
}

// The torsion constant of rolled I sections against the published profile tables (EN 10365 dimensions): the record
// of a parametric rolled I, the record of the library and the section the checks build agree with them.
//   HEB 300 (300 × 300 × 11 × 19, r 27): I_t = 185.0 cm⁴;  IPE 300 (300 × 150 × 7.1 × 10.7, r 15): 20.12 cm⁴;
//   HEA 200 (190 × 200 × 6.5 × 10, r 18): 20.98 cm⁴;  HEA 300 (290 × 300 × 8.5 × 14, r 27): 85.17 cm⁴;
//   HEM 300 (340 × 310 × 21 × 39, r 27): 1408 cm⁴;  IPE 600 (600 × 220 × 12 × 19, r 24): 165.4 cm⁴.
TEST(ProfileCheck, RolledISectionsTakeThePublishedTorsionConstant)
{
    NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
    Reset_Profile_Library_State();
    struct CASE
    {
        const char* name;
        double h, b, t_w, t_f, r, I_t; // mm, cm⁴
    } cases[] = {{"HE300B", 300, 300, 11, 19, 27, 185.0},  {"IPE300", 300, 150, 7.1, 10.7, 15, 20.12},
                 {"HE200A", 190, 200, 6.5, 10, 18, 20.98}, {"HE300A", 290, 300, 8.5, 14, 27, 85.17},
                 {"HE300M", 340, 310, 21, 39, 27, 1408.0}, {"IPE600", 600, 220, 12, 19, 24, 165.4}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        STEEL_PROFILE rolled = Parametric(PROFILE_I, c.h, c.t_w, c.b, c.t_f, 1);
        rolled.r_o = rolled.r_u = c.r;
        ASSERT_EQ(Check_Profile(&rolled, nullptr, 0, ""), 0);
        EXPECT_NEAR(rolled.values.I_T / 1e4, c.I_t, 0.003 * c.I_t);
        STEEL_PROFILE library;
        Init_Profile(&library);
        ASSERT_EQ(Set_Library_Profile(&library, c.name), 0);
        EXPECT_NEAR(library.values.I_T / 1e4, c.I_t, 0.003 * c.I_t);
    }
}

TEST(ProfileCheck, SmallFormulas)
{
    double W_t = 0.0;
    EXPECT_NEAR(Calc_Rectangle_Torsion_Values(100.0, 10.0, &W_t), 0.313 * 1000.0 * 100.0, 1e-9);
    EXPECT_NEAR(W_t, 0.313 * 100.0 * 100.0, 1e-9);
    EXPECT_NEAR(Calc_Rectangle_Torsion_Values(80.0, 10.0, nullptr),
                (0.299 + 2.0 * (0.313 - 0.299) / 4.0) * 1000.0 * 80.0, 1e-9);
    double area = 1.0, I = 1.0;
    Calc_Trapezoid_Values(&area, &I, nullptr, 10.0, 20.0, 10.0, nullptr);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(I, 0.0);
    char names[][16] = {"HEA280", "heb 300", "HE280A"};
    Normalize_HE_Profile_Name(names[0]);
    Normalize_HE_Profile_Name(names[1]);
    Normalize_HE_Profile_Name(names[2]);
    EXPECT_STREQ(names[0], "HE280A");
    EXPECT_STREQ(names[1], "HE 300B");
    EXPECT_STREQ(names[2], "HE280A");
    STEEL_PROFILE corner = Parametric(PROFILE_I, 100.0, 8.0, 10.0, 5.0, 1);
    corner.r_o = 5.0;
    double top = 1.0, top_toe = 1.0;
    Get_Profile_Corner_Sizes(&corner, &top, nullptr, &top_toe, nullptr);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(top_toe, 0.0);
}

TEST(ProfileCheck, CopyAndCompare)
{
    STEEL_PROFILE a = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 10.0);
    Check_Profile(&a, nullptr, 0, "");
    STEEL_PROFILE b;
    Copy_Profile(&a, &b);
    EXPECT_EQ(Compare_Profiles(&a, &b), 1);
    b.h += 0.005;
    EXPECT_EQ(Compare_Profiles(&a, &b), 1);
    b.h += 0.02;
    EXPECT_EQ(Compare_Profiles(&a, &b), 0);
    Copy_Profile(nullptr, &b);
    EXPECT_EQ(b.type, PROFILE_DEFAULT);

    STEEL_PROFILE editor;
    Init_Profile(&editor);
    editor.kind = PROFILE_EDITOR;
    editor.nodes = {{1, 0.0, 0.0, 0.5, 0}, {2, 100.0, 0.0, 0.0, 0}};
    editor.lines = {{1, 1, 2, 0, 10.0, 10.0, 0.25, 0, 0, 0, 0}};
    STEEL_PROFILE copy;
    Copy_Profile(&editor, &copy);
    EXPECT_DOUBLE_EQ(copy.nodes[0].sagitta, 0.5);
    EXPECT_DOUBLE_EQ(copy.lines[0].sagitta, 0.25);
    EXPECT_EQ(Find_Profile_Node_Index(&copy, 2), 1);
    EXPECT_EQ(Find_Profile_Node_Index(&a, 2), -1);
}

class ProfileTextRecord : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
    }
    STEEL_PROFILE Round_Trip(const STEEL_PROFILE& profile)
    {
        const std::string path = scratch.File("profile.txt");
        std::FILE* file = std::fopen(path.c_str(), "w+");
        EXPECT_EQ(Write_Profile(file, &profile), 0);
        std::rewind(file);
        STEEL_PROFILE read;
        EXPECT_EQ(Read_Profile(file, &read), 0);
        std::fclose(file);
        Check_Profile(&read, nullptr, 0, ""); // as every owner's reader does
        return read;
    }

    STEEL_PROFILE Read_Text(const std::string& text, int* result)
    {
        const std::string path = scratch.File("old.txt");
        std::FILE* file = std::fopen(path.c_str(), "w+");
        std::fputs(text.c_str(), file);
        std::rewind(file);
        STEEL_PROFILE read;
        *result = Read_Profile(file, &read);
        std::fclose(file);
        return read;
    }

    /// The steel grade record of a reset material, as the writer puts it.
    std::string Steel_Text()
    {
        STEEL_MATERIAL steel;
        Reset_Steel_Material(&steel);
        std::FILE* file = std::tmpfile();
        Write_Steel_Material(file, &steel);
        std::string text(std::size_t(std::ftell(file)), ' ');
        std::rewind(file);
        std::fread(text.data(), 1, text.size(), file);
        std::fclose(file);
        return text;
    }

    test_support::SCRATCH_DIR scratch;
};

TEST_F(ProfileTextRecord, AllKindsSurviveWritingAndReading)
{
    Batch_Mode = 1;
    STEEL_PROFILE parametric = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 10.0);
    parametric.b_u = 200.0;
    parametric.r_u = 4.0;
    Check_Profile(&parametric, nullptr, 0, "");
    const STEEL_PROFILE read_parametric = Round_Trip(parametric);
    EXPECT_EQ(Compare_Profiles(&parametric, &read_parametric), 1);

    STEEL_PROFILE angle;
    Set_Default_Profile_L150x100x10(&angle);
    const STEEL_PROFILE read_angle = Round_Trip(angle);
    EXPECT_EQ(Compare_Profiles(&angle, &read_angle), 1);
    EXPECT_EQ(std::string(read_angle.name).substr(0, 17), std::string(angle.name) + " ");

    // An editor section: the record holds its geometry, the position's section file re-attaches its text.
    Set_Base_Path(scratch.File("POS").c_str());
    Set_Editor_Input_File_Name("_01.PYN");
    EXCHANGE_SOURCE source;
    for (int i = 0; i < 5; ++i)
        source.nodes.push_back({i + 1, 0.0, 1.0 * i});
    for (int i = 0; i < 4; ++i) {
        EXCHANGE_LINE line;
        line.id = i + 1, line.node_a = i + 1, line.node_b = i + 2, line.t_a = line.t_b = 0.6;
        source.lines.push_back(line);
    }
    STEEL_PROFILE editor;
    Init_Profile(&editor);
    editor.kind = PROFILE_EDITOR;
    editor.editor_section = Write_Exchange_File(source, Get_Section_File_Path());
    ASSERT_NE(editor.editor_section, nullptr);
    ASSERT_EQ(Import_Editor_Section_File(&editor, 0), 0);
    Check_Profile(&editor, nullptr, 0, "");
    const STEEL_PROFILE read_editor = Round_Trip(editor);
    EXPECT_EQ(Compare_Profiles(&editor, &read_editor), 1);
    EXPECT_EQ(read_editor.lines.size(), 4u);
    EXPECT_EQ(read_editor.editor_section->text, editor.editor_section->text);
    // Without the section file the profile keeps its kind but loses its geometry.
    std::remove(Get_Section_File_Path().c_str());
    const STEEL_PROFILE lost = Round_Trip(editor);
    EXPECT_EQ(lost.kind, PROFILE_EDITOR);
    EXPECT_TRUE(lost.nodes.empty());
    Editor_Sections.clear();
    Set_Base_Path(nullptr);
    Set_Editor_Input_File_Name(Default_Editor_Input_File_Name);
    Batch_Mode = 0;
}

TEST_F(ProfileTextRecord, LibraryProfilesAreWhatTheLibraryHoldsUnderTheirName)
{
    Batch_Mode = 1;
    STEEL_PROFILE ipe;
    Init_Profile(&ipe);
    ASSERT_EQ(Set_Library_Profile(&ipe, "IPE300"), 0);
    EXPECT_EQ(Round_Trip(ipe).library_dimensions_taken, 0);
    // The dimensions of an IPE 300 stored under the name IPE 200: the IPE 200 of the library (h 200, t_w 5.6,
    // b 100, t_f 8.5, r 12 mm) is read, and the report says that the file held other values.
    STEEL_PROFILE renamed = ipe;
    std::memset(renamed.name, 0, sizeof renamed.name);
    std::strcpy(renamed.name, "IPE200");
    const STEEL_PROFILE read = Round_Trip(renamed);
    EXPECT_EQ(read.library_dimensions_taken, 1);
    EXPECT_NEAR(read.h, 200.0, 1e-4); // single-precision library values
    EXPECT_NEAR(read.t_w, 5.6, 1e-4);
    EXPECT_NEAR(read.b_o, 100.0, 1e-4);
    EXPECT_NEAR(read.t_fo, 8.5, 1e-4);
    EXPECT_NEAR(read.r_o, 12.0, 1e-4);
    STEEL_PROFILE shown = read;
    std::FILE* list = std::tmpfile();
    Write_Profile_Report(&shown, list, 0, 0, 0);
    std::rewind(list);
    char text[512] = {};
    std::fread(text, 1, sizeof text - 1, list);
    std::fclose(list);
    EXPECT_NE(std::string(text).find("weichen von der Profiltabelle ab"), std::string::npos) << text;
    // Zero and a web of 0.001 mm are replaced by the library's values as well.
    STEEL_PROFILE thin = ipe;
    thin.t_w = 0.001, thin.h = 0.0;
    EXPECT_NEAR(Round_Trip(thin).t_w, 7.1, 1e-4);
}

TEST_F(ProfileTextRecord, DimensionsOutsideThePageAreRefusedWithTheirField)
{
    struct CASE
    {
        double STEEL_PROFILE::*field;
        double value;
        const char* named;
    };
    const CASE cases[] = {
        {&STEEL_PROFILE::t_w, -1.0, "t_w = -1"},
        {&STEEL_PROFILE::r_o, 1e308, "r_o = 1e+308"},
        {&STEEL_PROFILE::h, 10000.0, "h = 10000"},
        // "nan" is no number at all: the reader stops on its word.
        {&STEEL_PROFILE::a_u, std::nan(""), "a_u ist keine Zahl"},
    };
    for (const CASE& c : cases) {
        for (const int kind : {PROFILE_PARAMETRIC, PROFILE_LIBRARY}) {
            STEEL_PROFILE p;
            Init_Profile(&p);
            ASSERT_EQ(Set_Library_Profile(&p, "IPE300"), 0);
            p.kind = kind;
            p.*c.field = c.value;
            const std::string path = scratch.File("bad.txt");
            std::FILE* file = std::fopen(path.c_str(), "w+");
            ASSERT_EQ(Write_Profile(file, &p), 0);
            std::rewind(file);
            STEEL_PROFILE read;
            EXPECT_EQ(Read_Profile(file, &read), 1) << c.named;
            std::fclose(file);
            EXPECT_NE(std::string(Get_Profile_Read_Refusal()).find(c.named), std::string::npos)
                << Get_Profile_Read_Refusal();
        }
    }
    // A kind or type that does not exist.
    for (const int kind_and_type : {3 * 100 + PROFILE_I, PROFILE_LIBRARY * 100 + 18}) {
        STEEL_PROFILE odd = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 10.0);
        odd.kind = kind_and_type / 100, odd.type = kind_and_type % 100;
        const std::string path = scratch.File("odd.txt");
        std::FILE* file = std::fopen(path.c_str(), "w+");
        ASSERT_EQ(Write_Profile(file, &odd), 0);
        std::rewind(file);
        STEEL_PROFILE read;
        EXPECT_EQ(Read_Profile(file, &read), 1) << kind_and_type;
        std::fclose(file);
        EXPECT_NE(std::string(Get_Profile_Read_Refusal()).find("gibt es nicht"), std::string::npos);
    }
    STEEL_PROFILE good = Parametric(PROFILE_I, 300.0, 8.0, 150.0, 10.0);
    Check_Profile(&good, nullptr, 0, "");
    Round_Trip(good);
    EXPECT_STREQ(Get_Profile_Read_Refusal(), "");
}

// A stored editor section: its plates' thicknesses and radii are lengths like the profile's own (0 to 9999.9 mm);
// area and second moments are never negative; nothing that is not a finite number is taken.
TEST_F(ProfileTextRecord, EditorSectionValuesOutsideTheirRangeAreRefusedWithTheirField)
{
    Batch_Mode = 1;
    struct CASE
    {
        void (*change)(STEEL_PROFILE&);
        const char* noted;   ///< the field beside the loader's line
        const char* refusal; ///< the profile's own reason
    };
    const CASE cases[] = {
        {[](STEEL_PROFILE& p) { p.lines[0].t_end = 1e5; },
         "Blechdicke oder Radius des Editorquerschnitts: 0 bis 9999.9 mm",
         "Profil: Blechlinie = 100000 mm liegt nicht zwischen 0 und 9999.9 mm"},
        {[](STEEL_PROFILE& p) { p.lines[0].r_end_right = -2.0; },
         "Blechdicke oder Radius des Editorquerschnitts: 0 bis 9999.9 mm",
         "Profil: Blechlinie = -2 mm liegt nicht zwischen 0 und 9999.9 mm"},
        {[](STEEL_PROFILE& p) { p.editor.A = -5.0; }, "", "Profil: A = -5 des Editorquerschnitts ist negativ"},
        {[](STEEL_PROFILE& p) { p.editor.I_1 = -1e10; }, "", "Profil: I_1 = -1e+10 des Editorquerschnitts ist negativ"},
        {[](STEEL_PROFILE& p) { p.editor.height = 1e20; }, "Höhe des Editorquerschnitts: 0 bis 9999.9 mm",
         "Profil: Höhe = 1e+20 mm liegt nicht zwischen 0 und 9999.9 mm"},
        {[](STEEL_PROFILE& p) { p.nodes[1].y = std::nan(""); }, "", "Profil: Knotenkoordinate ist keine Zahl"},
    };
    const auto editor_section = [] {
        STEEL_PROFILE p;
        Init_Profile(&p);
        p.kind = PROFILE_EDITOR;
        p.nodes = {{1, 0.0, 0.0, 0.0, 0}, {2, 100.0, 0.0, 0.0, 0}};
        p.lines = {{1, 1, 2, 0, 10.0, 10.0, 0.0, 0, 0, 0, 0}};
        p.editor.A = 1000.0, p.editor.I_1 = 833333.3, p.editor.width = 100.0, p.editor.height = 10.0;
        return p;
    };
    for (const CASE& c : cases) {
        STEEL_PROFILE p = editor_section();
        c.change(p);
        const std::string path = scratch.File("editor.txt");
        std::FILE* file = std::fopen(path.c_str(), "w+");
        ASSERT_EQ(Write_Profile(file, &p), 0);
        std::rewind(file);
        STEEL_PROFILE read;
        EXPECT_EQ(Read_Profile(file, &read), 1) << c.refusal;
        std::fclose(file);
        EXPECT_EQ(Refused_Field(), c.noted);
        EXPECT_STREQ(Get_Profile_Read_Refusal(), c.refusal);
    }
    // The ends are taken: a plate of 9999.9 mm and a radius of 0.
    STEEL_PROFILE p = editor_section();
    p.lines[0].t_start = 9999.9;
    const std::string path = scratch.File("editor.txt");
    std::FILE* file = std::fopen(path.c_str(), "w+");
    ASSERT_EQ(Write_Profile(file, &p), 0);
    std::rewind(file);
    STEEL_PROFILE read;
    EXPECT_EQ(Read_Profile(file, &read), 0) << Get_Profile_Read_Refusal();
    std::fclose(file);
    EXPECT_STREQ(Get_Profile_Read_Refusal(), "");
    Batch_Mode = 0;
}

TEST_F(ProfileTextRecord, EditorSectionImport)
{
    // Five lines of which two are not sheet lines, and a VALUES block whose corner (5, -3) cm becomes the origin.
    const std::string text = "\nOBJECT\n1 13 14\n\xae" + std::string("plate", 5) + std::string(19, ' ') +
                             "\xaf\nNODES 3\n1 0 0\n2 0 10\n3 5 10\nLINES 5\n1 1 2 1\n2 2 3 1\n3 1 3 1\n4 1 2 1\n"
                             "5 2 3 1\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 2 3 0 0 1 1 0 3 0 0 0 0 1 0 0 0\n"
                             "3 1 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n4 1 2 0 0 1 1 0 7 0 0 0 0 1 0 0 0\n"
                             "5 2 3 0 0 2 2 0.5 0 0.1 0 0 0 1 0 0 0\n -1\nVALUES\n.A__ 25\n.YMX 5\n.ZMN -3\n";
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.kind = PROFILE_EDITOR;
    p.editor_section = std::make_shared<EDITOR_SECTION>();
    p.editor_section->kind = 1;
    p.editor_section->text = text;
    ASSERT_EQ(Import_Editor_Section_File(&p, 0), 0);
    EXPECT_EQ(p.object_type, 0);
    EXPECT_EQ(p.object_number, 13);
    ASSERT_EQ(p.lines.size(), 3u);
    EXPECT_EQ(p.lines[2].id, 5);
    EXPECT_DOUBLE_EQ(p.lines[2].t_start, 20.0);
    EXPECT_DOUBLE_EQ(p.lines[2].sagitta, 5.0);
    EXPECT_DOUBLE_EQ(p.lines[2].r_start_left, 1.0);
    EXPECT_DOUBLE_EQ(p.editor.A, 2500.0);
    EXPECT_DOUBLE_EQ(p.editor.width, 0.0); // without ".YMN"
    EXPECT_DOUBLE_EQ(p.nodes[0].y, -50.0);
    EXPECT_DOUBLE_EQ(p.nodes[0].z, 30.0);
    // 10001 nodes are refused and the profile loses its section.
    p.editor_section->text = "\nOBJECT\n1 1 1\nNODES 10001\n";
    EXPECT_EQ(Import_Editor_Section_File(&p, 0), 1);
    EXPECT_EQ(p.editor_section, nullptr);
    EXPECT_TRUE(p.nodes.empty());
}

TEST_F(ProfileTextRecord, OlderVersionsLoad)
{
    Batch_Mode = 1;
    int result = 1;
    // Version 1: types were renumbered when "Rundstahl" became type 2.
    const STEEL_PROFILE old_angle =
        Read_Text(" 1\n 0 2 100 10 100 10 0 0 1 12 0 0\n L~100~x~100~x~10\n" + Steel_Text(), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(old_angle.type, PROFILE_ANGLE);
    const STEEL_PROFILE old_flat = Read_Text(" 1\n 0 1 100 10 0 0 0 0 1 0 0 0\n ~\n" + Steel_Text(), &result);
    EXPECT_EQ(old_flat.type, PROFILE_FLAT);
    // Version 10: the bottom radii take the top ones.
    const STEEL_PROFILE v10 =
        Read_Text(" 10\n 0 4 300 8 150 10 150 10 1 15 0 0\n I~\n" + Steel_Text() + " 4.5 0\n 0 0 0 0\n 0\n", &result);
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(v10.r_u, 15.0);
    EXPECT_DOUBLE_EQ(v10.r2_u, 4.5);
    // A record of a newer program and a truncated record are refused.
    Read_Text(" 12\n", &result);
    EXPECT_EQ(result, 1);
    Read_Text(" 11\n 0 4 300\n", &result);
    EXPECT_EQ(result, 1);
    // A negative or huge node count is refused instead of allocated.
    Read_Text(" 11\n 2 0 0 0 0 0 0 0 0 0 0 0\n x\n" + Steel_Text() + " 0 0\n 0 0 0 0\n 0 -5 0 0 0\n", &result);
    EXPECT_EQ(result, 1);
    // A dimension that is not finite would slip past every check of the section: the record is refused.
    for (const char* height : {"nan", "inf", "-inf"}) {
        Read_Text(std::string(" 10\n 0 4 ") + height + " 8 150 10 150 10 1 15 0 0\n I~\n" + Steel_Text() +
                      " 4.5 0\n 0 0 0 0\n 0\n",
                  &result);
        EXPECT_EQ(result, 1) << height;
    }
    Batch_Mode = 0;
}

} // namespace

namespace {

TEST(ProfileCheck, AnyDimensionsGiveAResultAndNoCrash)
{
    // Typed dimensions of every type, zeros and odd ratios included: the check either refuses them or computes
    // finite values.
    std::uint32_t seed = 12345;
    const auto next = [&seed](double largest) {
        seed = seed * 1664525u + 1013904223u;
        const double unit = double(seed >> 8) / double(1u << 24);
        return unit < 0.1 ? 0.0 : unit * largest;
    };
    for (int round = 0; round < 600; ++round) {
        STEEL_PROFILE p;
        Init_Profile(&p);
        p.type = 1 + round % (Profile_Type_Count - 1);
        p.rolled = round % 3 == 0 ? 0 : 1;
        p.h = next(600.0), p.t_w = next(30.0), p.b_o = next(400.0), p.t_fo = next(40.0);
        p.b_u = next(400.0), p.t_fu = next(40.0), p.u_o = next(50.0), p.u_u = next(50.0);
        p.r_o = next(30.0), p.r_u = next(30.0), p.r2_o = next(15.0), p.r2_u = next(15.0);
        p.a_o = next(12.0), p.a_u = next(12.0);
        if (Check_Profile(&p, nullptr, 0, "") != 0)
            continue;
        EXPECT_TRUE(std::isfinite(p.values.A) && std::isfinite(p.values.I_y) && std::isfinite(p.values.I_T))
            << "type " << p.type << " round " << round;
    }
}

} // namespace

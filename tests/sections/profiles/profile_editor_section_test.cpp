// Parametric profiles described by their plate lines as editor sections: the exchange file, the editor input file
// that the current-section builder reads back, the conversion file, and the section values that result.

#include "base/base_path.h"
#include "host/system/environment.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/editor_files.h"
#include "sections/profiles/profile_check.h"
#include "sections/profiles/profile_editor_export.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/profile_section.h"
#include "sections/thin_walled/analysis_driver.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

namespace {

// Follows a profile given in millimetres through its description as plate lines in centimetres to
// the section values the builder computes from them. An export fills the global node and line
// tables, writes the exchange file and, given a descriptor, adds the section to `Editor_Sections`;
// the editor input file and the conversion file are written from that list. Built values land in
// the global `Cur_VIRE_Section`, so they must be read before the next build replaces them. Because
// list, cache, file names and current section are shared by the whole program, the fixture sets up
// a known state around each test.
class ProfileEditorSection : public ::testing::Test
{
  protected:
    // Points every working file into the scratch directory, then empties the section list and
    // drops the cached section, so that a result left by an earlier test cannot stand in for one
    // that this test should compute.
    void SetUp() override
    {
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        Reset_Profile_Library_State();
        Init_Profile_Manager_Link(nullptr);
        Set_Base_Path(scratch.File("POS 7").c_str());
        Set_Editor_Input_File_Name("_03.PYN");
        Set_Conversion_File_Extension("_03.DVP");
        Set_Exchange_File_Path("");
        Editor_Sections.clear();
        Invalidate_Section_Cache();
    }
    // Runs before `scratch` is destroyed, so the program-wide base path no longer names a
    // directory that is about to go.
    void TearDown() override
    {
        Section_Library_Descriptor = SECTION_DESCRIPTOR{};
        Editor_Sections.clear();
        Set_Base_Path(nullptr);
    }
    test_support::SCRATCH_DIR scratch;
};

// Takes millimetres, gives both flanges the same width and thickness and runs the check, which
// fills in `values`. The result of the check is not looked at here. A caller that changes a
// dimension afterwards has to run `Check_Profile` again, or `values` still belong to the old
// shape.
STEEL_PROFILE Parametric(int type, double h, double t_w, double b, double t_f)
{
    STEEL_PROFILE p;
    Init_Profile(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_o = p.b_u = b, p.t_fo = p.t_fu = t_f;
    Check_Profile(&p, nullptr, 0, nullptr);
    return p;
}

// A file that cannot be opened gives an empty string, which the tests also use as the sign that
// nothing was written.
std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ProfileEditorSection, ProfilesWithoutAStandardShapeBuildFromTheirLines)
{
    STEEL_PROFILE box = Parametric(PROFILE_BOX, 400.0, 10.0, 300.0, 20.0);
    // The projections are set after the first check, so a second one brings `values` in line; the
    // expected figures of this case are taken from there.
    box.u_o = box.u_u = 25.0;
    Check_Profile(&box, nullptr, 0, nullptr);
    STEEL_PROFILE trough = Parametric(PROFILE_TROUGH, 200.0, 8.0, 150.0, 10.0);
    trough.b_u = 300.0;
    Check_Profile(&trough, nullptr, 0, nullptr);
    const struct CASE
    {
        const char* name;
        STEEL_PROFILE profile;
        // In centimetres, unlike the profile: 200 x 20 mm gives 20 · 2 = 40 cm² and 2 · 20³ / 12 =
        // 1333.33 cm⁴. Box and trough have no hand value; their checked values are converted by
        // 100 for mm² and 10⁴ for mm⁴, so these two cases compare the closed-form check with the
        // line model.
        double A_cm2, I_y_cm4; ///< closed forms
    } cases[] = {
        // b·h and b·h³/12 of a 200 x 20 flat bar.
        {"flat bar", Parametric(PROFILE_FLAT, 200.0, 20.0, 0.0, 0.0), 40.0, 1333.33},
        // π d²/4 and π d⁴/64 of a 40 mm bar: the 32 lines of the ring model come within a few per mille.
        {"round bar", Parametric(PROFILE_ROUND_BAR, 40.0, 0.0, 0.0, 0.0), 4 * std::numbers::pi, 4 * std::numbers::pi},
        // 200 x 100 x 8: A = 2·8·(200 + 100 − 2·8), I_y = (100·200³ − 84·184³)/12.
        {"rectangular hollow", Parametric(PROFILE_RHS, 200.0, 8.0, 100.0, 8.0), 45.44, 2306.5},
        // 168.3 x 8: A = π (D² − d²)/4, I_y = π (D⁴ − d⁴)/64.
        {"circular hollow", Parametric(PROFILE_CHS, 168.3, 8.0, 0.0, 0.0), 40.29, 1297.0},
        {"box", box, box.values.A / 100.0, box.values.I_y / 1e4},
        {"trough", trough, trough.values.A / 100.0, trough.values.I_y / 1e4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const SECTION_DESCRIPTOR* d = Build_Section_from_Profile(&c.profile, 0, 0);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->shape, Descriptor_Editor_Shape);
        EXPECT_NE(Cur_Section_Axis_Type, Axis_None);
        // One percent leaves room for the line model, which replaces curves by straight plates.
        EXPECT_NEAR(Cur_VIRE_Section.values.A, c.A_cm2, 0.01 * c.A_cm2);
        EXPECT_NEAR(Cur_VIRE_Section.values.I_y, c.I_y_cm4, 0.01 * c.I_y_cm4);
        EXPECT_GT(Cur_Section_Work.point_count, 0);
    }
    // Only the section of the last profile stays listed; the position's section file holds its VALUES.
    EXPECT_EQ(Count_Editor_Sections(), 1);
    EXPECT_NE(Read_File(Get_Section_File_Path()).find("\nVALUES\n.EY_"), std::string::npos);
    // The name is the base path plus the editor input file's suffix with its extension exchanged:
    // "_03.PYN" leads to "_03.XPR".
    EXPECT_EQ(Get_Section_File_Path(), scratch.File("POS 7_03.XPR"));
}

TEST_F(ProfileEditorSection, AnUnchangedProfileIsNotExportedAgain)
{
    const STEEL_PROFILE tube = Parametric(PROFILE_CHS, 168.3, 8.0, 0.0, 0.0);
    ASSERT_NE(Build_Section_from_Profile(&tube, 0, 0), nullptr);
    // Deleting the file between two builds of the same profile makes a repeated export visible: if
    // the second build wrote again, the file would be back and the read below would not be empty.
    std::remove(Get_Section_File_Path().c_str());
    ASSERT_NE(Build_Section_from_Profile(&tube, 0, 0), nullptr);
    EXPECT_TRUE(Read_File(Get_Section_File_Path()).empty());
    STEEL_PROFILE thicker = tube;
    // The new wall gives about 49.7 cm² against 40.3 cm² before, far beyond the tolerance, so a
    // section kept from the thinner tube would fail here.
    thicker.t_w = 10.0;
    Check_Profile(&thicker, nullptr, 0, nullptr);
    ASSERT_NE(Build_Section_from_Profile(&thicker, 0, 0), nullptr);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, thicker.values.A / 100.0, 0.01 * thicker.values.A / 100.0);
}

TEST_F(ProfileEditorSection, RolledIAndRoundBarLayouts)
{
    STEEL_PROFILE i = Parametric(PROFILE_I, 300.0, 6.0, 200.0, 10.0);
    i.rolled = 1;
    i.r_o = i.r_u = 15.0;
    Check_Profile(&i, nullptr, 0, nullptr);
    ASSERT_EQ(Write_Profile_as_Editor_Section(nullptr, 5, 100, &i), 0);
    EXPECT_EQ(Profile_Node_Table[4].id, 5);
    EXPECT_NEAR(Profile_Node_Table[4].y, 0.0, 1e-12);
    // The height of 30 cm less half the 1 cm flange: the node lies on the mid-line of the lower
    // flange, not on its outer edge.
    EXPECT_NEAR(Profile_Node_Table[4].z, 29.5, 1e-12);
    const EXCHANGE_LINE& web = Profile_Line_Table[4];
    EXPECT_EQ(web.node_a, 2);
    EXPECT_EQ(web.node_b, 5);
    // The 15 mm fillet radius appears as 1.5 cm at all four corners of the web line.
    for (const double r : {web.r1, web.r2, web.r3, web.r4}) {
        EXPECT_NEAR(r, 1.5, 1e-12);
    }
    EXPECT_EQ(Count_Editor_Sections(), 0); // without a descriptor only the file remains
    const STEEL_PROFILE bar = Parametric(PROFILE_ROUND_BAR, 40.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(Write_Profile_as_Editor_Section(nullptr, 5, 100, &bar), 0);
    EXPECT_NEAR(Profile_Node_Table[0].y, 0.0, 1e-12);
    EXPECT_NEAR(Profile_Node_Table[0].z, 1.0, 1e-12);
    // Plates 2 cm thick along a circle of radius 1 cm reach from the centre to the surface of the
    // 40 mm bar: 2π · 1 · 2 = 4π cm², the area of the full disc. The last of the 32 lines ends at
    // node 1 and closes the ring.
    EXPECT_NEAR(Profile_Line_Table[31].t_a, 2.0, 1e-12);
    EXPECT_EQ(Profile_Line_Table[31].node_b, 1);
    STEEL_PROFILE library;
    Init_Profile(&library);
    library.kind = PROFILE_LIBRARY;
    EXPECT_EQ(Write_Profile_as_Editor_Section(nullptr, 5, 100, &library), 1);
}

/// An editor input file with one thin-walled block: a chain of nodes 1 cm apart joined by plates of 1 cm.
void Write_Input_Block(const std::string& path, int nodes, int missing_node)
{
    // A nonzero `missing_node` replaces the end node of the last plate. With 3 nodes and 7 the
    // plates run 1-2 and 2-7, and node 7 is never defined; with 0 the chain is intact.
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fprintf(file, "\n#Q000001\n 1 0 /\n 'plate' /\n %d /\n", nodes);
    for (int k = 1; k <= nodes; ++k) {
        std::fprintf(file, " %d %f %f /\n", k, 0.0, double(k - 1));
    }
    std::fprintf(file, " %d /\n", nodes - 1);
    for (int k = 1; k < nodes; ++k) {
        std::fprintf(file, " %d %d %d 1.000000 /\n", k, k, k + 1 < nodes || missing_node == 0 ? k + 1 : missing_node);
    }
    std::fclose(file);
}

TEST_F(ProfileEditorSection, TheBuilderRefusesEditorBlocksWithValuesThatAreNotFinite)
{
    // "inf" and "nan" read as numbers, and a finite coordinate of absurd size overflows the second moments: each
    // would give section values that compare false with every limit.
    const std::string path = Make_Base_Path(Get_Editor_Input_File_Name());
    SECTION_REQUEST request;
    request.shape = Request_Editor_Shape;
    SECTION_PARAMETERS parameters;
    const char* name = "    #Q000001";
    // Three nodes in a row joined by two plates; `z` is the coordinate of the last node and `t`
    // the thickness of the second plate, passed as text so that words such as "nan" reach the file
    // unchanged.
    const auto block = [](const char* z, const char* t) {
        return std::string("\n#Q000001\n 1 0 /\n 'plate' /\n 3 /\n 1 0 0 /\n 2 0 1 /\n 3 0 ") + z + " /\n 2 /\n" +
               " 1 1 2 1.0 /\n 2 2 3 " + t + " /\n";
    };
    test_support::Write_File(path, block("2", "1.0"));
    // The intact block is built first, with 2 · 1 · 1 = 2 cm², so the refusals below can be put
    // down to the changed value alone. This call reports success with 1 and refusal with 0,
    // whereas the export functions return 0 on success.
    ASSERT_EQ(Build_Current_Section_of_Request(nullptr, &request, &parameters, name, Axis_y_z_Turned), 1);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, 2.0, 1e-9);
    for (const auto& [z, t] : {std::pair{"nan", "1.0"}, std::pair{"2", "inf"}, std::pair{"1e308", "1.0"}}) {
        // Request and block name stay the same while the content of the file changes, so the
        // cached section is dropped before each build.
        Invalidate_Section_Cache();
        test_support::Write_File(path, block(z, t));
        EXPECT_EQ(Build_Current_Section_of_Request(nullptr, &request, &parameters, name, Axis_y_z_Turned), 0)
            << z << " " << t;
    }
}

TEST_F(ProfileEditorSection, TheBuilderRefusesBrokenEditorBlocks)
{
    const std::string path = Make_Base_Path(Get_Editor_Input_File_Name());
    SECTION_REQUEST request;
    request.shape = Request_Editor_Shape;
    SECTION_PARAMETERS parameters;
    const char* name = "    #Q000001";
    // A plate 1 x 20 cm from 21 nodes on one line: A = 20 cm², I_y = 20³/12 cm⁴.
    Write_Input_Block(path, 21, 0);
    EXPECT_EQ(Build_Current_Section_of_Request(nullptr, &request, &parameters, name, Axis_y_z_Turned), 1);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, 20.0, 1e-6);
    const struct CASE
    {
        int nodes, missing_node;
        const char* message;
    } broken[] = {{101, 0, "Es sind zuviele Knoten im K7-PRYM-Profil vorhanden."}, {3, 7, nullptr}};
    // A block with 101 nodes is refused with a message in the log, one with an undefined node
    // without any; both return 99.
    for (const CASE& c : broken) {
        Invalidate_Section_Cache();
        Write_Input_Block(path, c.nodes, c.missing_node);
        std::FILE* source = Open_Editor_Input_File("r");
        std::FILE* log = std::tmpfile();
        EXPECT_EQ(Build_Current_Section(nullptr, &request, name, &parameters, Axis_y_z_Turned, source, log), 99);
        // The intact section was built just before, so this also shows that a refusal does not
        // leave its axis type standing as if it were still current.
        EXPECT_EQ(Cur_Section_Axis_Type, Axis_None);
        std::rewind(log);
        char line[100] = {};
        // `fgets` returns null on an empty log, which tells a silent refusal from a reported one.
        const bool logged = std::fgets(line, sizeof line, log) != nullptr;
        EXPECT_EQ(logged, c.message != nullptr);
        if (c.message != nullptr) {
            EXPECT_NE(std::string(line).find(c.message), std::string::npos);
        }
        std::fclose(log);
        std::fclose(source);
    }
}

TEST_F(ProfileEditorSection, ConversionFileRestoresTheListInItsOrder)
{
    const STEEL_PROFILE flat = Parametric(PROFILE_FLAT, 200.0, 20.0, 0.0, 0.0);
    const STEEL_PROFILE tube = Parametric(PROFILE_CHS, 168.3, 8.0, 0.0, 0.0);
    SECTION_DESCRIPTOR a, b;
    ASSERT_EQ(Write_Profile_as_Editor_Section(&a, 5, 100, &flat), 0);
    ASSERT_EQ(Write_Profile_as_Editor_Section(&b, 5, 100, &tube), 0);
    ASSERT_EQ(Count_Editor_Sections(), 2);
    // The texts are copied because reading the conversion file fills the list anew.
    const std::string first = Editor_Sections[0]->text, second = Editor_Sections[1]->text;
    EXPECT_EQ(Get_Conversion_File_Path(-1), scratch.File("POS 7_03.DVP"));
    ASSERT_EQ(Read_Conversion_File(-1), 2);
    EXPECT_EQ(Editor_Sections[0]->text, first);
    EXPECT_EQ(Editor_Sections[1]->text, second);
    EXPECT_EQ(std::string(Editor_Sections[1]->name), "VIRE_QImport            ");
    // The descriptors `a` and `b` are still alive here, yet neither counts as a holder of the
    // entry read back.
    EXPECT_EQ(Count_Editor_Section_Holders(Editor_Sections[0].get()), 0);
    // An empty list leaves no conversion file; the working files go where they were written.
    Editor_Sections.clear();
    EXPECT_EQ(Write_Conversion_File(-1), 0);
    EXPECT_EQ(Test_Base_File_Exists("_03.DVP"), 0);
    EXPECT_EQ(Write_Editor_Input_File(), 0);
    Remove_Editor_Working_Files();
    EXPECT_EQ(Test_Base_File_Exists("_03.PYN"), 0);
}

TEST_F(ProfileEditorSection, EditorInputFileCarriesNodesLinesAndExtendedLines)
{
    EXCHANGE_SOURCE source;
    source.nodes = {{1, 0.0, 0.0}, {2, 0.0, 10.0}};
    EXCHANGE_LINE line;
    line.id = 1, line.node_a = 1, line.node_b = 2, line.t_a = line.t_b = 1.0, line.angle_1 = 90.0;
    source.lines = {line};
    // The block writer gets no section as an argument; it finds this one in the list, so the
    // exchange file has to be written first.
    ASSERT_NE(Write_Exchange_File(source, scratch.File("plate.XPR")), nullptr);
    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(Write_Editor_Input_Blocks(file, true));
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text.push_back(char(c));
    }
    std::fclose(file);
    // The line appears twice, once plainly with a single thickness and once in extended form with
    // both end thicknesses. Its angle of 90 degrees is written in radians as 1.570796.
    EXPECT_EQ(text, "\n#Q000001\n 1 1 /\n 'QImport                 ' /\n 2 /\n 1 0.000000 0.000000 /\n"
                    " 2 0.000000 10.000000 /\n 1 /\n 1 1 2 1.000000 /\n 1 /\n"
                    " 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.570796 0.000000 /\n"
                    " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n");
}

} // namespace

TEST_F(ProfileEditorSection, ASectionRebuiltWithOneThicknessKeepsItsGeometry)
{
    // A tee: flange 10 cm at t 2.0 cm, web 20 cm at t 0.5 cm from the flange's mid-line. The outline model
    // leaves out the web within the flange: A = 10 t_f + (20 − t_f/2) t_w.

    Reset_VIRE_Section();
    // The flange is split at node 2, where the web joins, so that all three lines share that node.
    Add_VIRE_Node(1, 0.0, 0.0), Add_VIRE_Node(2, 5.0, 0.0), Add_VIRE_Node(3, 10.0, 0.0);
    Add_VIRE_Node(4, 5.0, 20.0);
    const VIRE_LINE_PROPS flange{2.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const VIRE_LINE_PROPS web{0.5, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Add_VIRE_Line(1, Line_Plate, 1, 2, &flange), Add_VIRE_Line(2, Line_Plate, 2, 3, &flange);
    Add_VIRE_Line(3, Line_Plate, 2, 4, &web);
    ASSERT_EQ(Calc_VIRE_Section(), VIRE_Analysed);
    // Half the flange thickness, 1 cm, is taken off the web: 20 + 19 · 0.5 = 29.5 cm².
    EXPECT_NEAR(Cur_VIRE_Section.values.A, 10.0 * 2.0 + 19.0 * 0.5, 1e-9);

    // Proportional to 1 cm: the flange becomes 1.0, the web 0.25; the thickest before was 2.0 cm.
    double t_max = -1.0;
    // With 1 as second argument every thickness is scaled by 1.0 / 2.0. The thinner flange now
    // hides only 0.5 cm of the web, which therefore counts with 19.5 cm.
    ASSERT_EQ(Rebuild_Section_with_Uniform_Thickness(1.0, 1, &t_max), 0);
    EXPECT_DOUBLE_EQ(t_max, 2.0);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, 10.0 * 1.0 + 19.5 * 0.25, 1e-9);
    int ids[4], kinds[4], a[4], b[4];
    VIRE_LINE_PROPS props[4];
    // Returns the number of lines, 3, although the arrays have room for 4. Numbers and end nodes
    // must come through the rebuild unchanged.
    ASSERT_EQ(Get_VIRE_Line_Arrays(ids, kinds, a, b, props, 4), 3);
    EXPECT_EQ(ids[2], 3);
    EXPECT_EQ(a[2], 2);
    EXPECT_EQ(b[2], 4);
    EXPECT_DOUBLE_EQ(props[2].t_end, 0.25);
    EXPECT_GT(Cur_Section_Work.point_count, 0);

    // One thickness for every line; t_max stays 0. A thickness below 0.01 cm changes nothing.
    ASSERT_EQ(Rebuild_Section_with_Uniform_Thickness(0.8, 0, &t_max), 0);
    EXPECT_EQ(t_max, 0.0);
    // With 0 as second argument flange and web both get 0.8 cm, and the web counts with 20 − 0.4 =
    // 19.6 cm.
    EXPECT_NEAR(Cur_VIRE_Section.values.A, 10.0 * 0.8 + 19.6 * 0.8, 1e-9);
    // The call still returns 0, so only the unchanged area shows that nothing was rebuilt. The
    // pointer for the greatest thickness may be null.
    EXPECT_EQ(Rebuild_Section_with_Uniform_Thickness(0.005, 0, nullptr), 0);
    EXPECT_NEAR(Cur_VIRE_Section.values.A, 10.0 * 0.8 + 19.6 * 0.8, 1e-9);

    // More than 100 lines cannot be rebuilt.
    Reset_VIRE_Section();
    // 101 lines in a chain need 102 nodes, numbered 0 to 101.
    for (int i = 0; i <= 101; ++i)
        Add_VIRE_Node(i, i, 0.0);
    for (int i = 0; i < 101; ++i)
        Add_VIRE_Line_of_Thickness(i, i, i + 1, 1.0);
    EXPECT_EQ(Rebuild_Section_with_Uniform_Thickness(1.0, 0, nullptr), 1);
}

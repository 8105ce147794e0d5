// The section FE exchange: the meshes of a database profile of every shape, the polygon road with arcs and holes
// through a stand-in tool (a script in the tool's place that records its call and answers), the conversion of the
// answer, and the result codes of broken exchange files and failing tools.

#include "host/sheets/message_box_recorder.h"
#include "host/system/environment.h"
#include "mesh_file_check.h"
#include "sections/mesh/mesh_generator.h"
#include "sections/mesh/section_fe_exchange.h"
#include "sections/profiles/outline_polygons.h"
#include "sections/profiles/profile_library.h"
#include "sections/profiles/sheet_line_model.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>

namespace {

using namespace mesh;
using mesh_test::Check_Mesh;
using mesh_test::Read_Mesh_File;

constexpr double Min_Element_Quality = 0.1; // as for every generated mesh: every angle above about 11°

class SectionFeExchange : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        const char* temp = NVOGetEnv("TEMP");
        had_temp = temp != nullptr;
        old_temp = had_temp ? temp : "";
        NVOSetEnv("DATA", (test_support::Binary_Dir() / "data").string().c_str(), 1);
        NVOSetEnv("EXEC", scratch.Path().string().c_str(), 1);
        NVOSetEnv("TEMP", scratch.Path().string().c_str(), 1);
        Reset_Profile_Library_State();
        Set_Section_Mesh_Size(0.0);
    }
    void TearDown() override
    {
        // TEMP also names the folder of temporary files: it must not outlive the scratch folder.
        if (had_temp) {
            NVOSetEnv("TEMP", old_temp.c_str(), 1);
        } else {
            NVOUnsetEnv("TEMP");
        }
        Reset_Profile_Library_State();
        outline::Free_Outline_Polygons();
    }

    /// A stand-in for the tool: a shell script under EXEC that runs the body with $1 the path it was given.
    void Install_Tool(const std::string& body)
    {
        const auto folder = scratch.Path() / "K7-EC3WZ";
        std::filesystem::create_directories(folder);
        const auto tool = folder / "WARPSV";
        test_support::Write_File(tool, "#!/bin/sh\n" + body);
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    }

    /// The answer a tool gives: two parameter lines, the first two mesh nodes with 16 values each, one element.
    static std::string Answering_Tool()
    {
        return "dir=$(dirname \"$1\")\n"
               "echo \"$1\" > \"$dir/call.txt\"\n"
               "grep -q '^ELEMENTS' \"$1\" || exit 3\n"
               "printf 'PARAMS 2\\nIT 1.25\\nIW 3.5\\nNODES 2\\n1 2 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\\n"
               "2 0 -3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\\nELEMENTS 1\\n1 1 2 3 1\\n' > \"$dir/Profil.ref\"\n";
    }

    std::string Exchange(const std::string& bytes)
    {
        const std::string path = scratch.File("POS_01.XPR");
        test_support::Write_File(path, bytes);
        return path;
    }

    test_support::SCRATCH_DIR scratch;
    bool had_temp = false;
    std::string old_temp;
};

/// The first database profile of a shape letter.
const DATABASE_PROFILE* First_Profile_of_Shape(char shape)
{
    for (const auto& p : Get_Database_Profiles()) {
        if (p->shape == shape) {
            return p.get();
        }
    }
    return nullptr;
}

TEST_F(SectionFeExchange, ProfilesOfEveryShapeGiveConformingMeshesOfTheirArea)
{
    // Double tee, tee, channel, zed, angle, rectangular and round hollow, the E shape and flat: the outlines keep
    // their fillets and round walls as arc edges; the mesh's chords cut the arcs' segments, so it misses the exact
    // area by those segments (below 0.1 % here). Straight outlines are met exactly (the test below).
    int shapes = 0;
    for (const char shape : {'D', 'T', 'U', 'Z', 'L', 'R', 'K', 'E', 'F'}) {
        const DATABASE_PROFILE* profile = First_Profile_of_Shape(shape);
        if (profile == nullptr) {
            continue; // the shipped database has no zed, E or flat sections: models of zed and flat follow below
        }
        ++shapes;
        const auto model = Build_Sheet_Line_Model_of_Profile(profile);
        ASSERT_NE(model, nullptr) << profile->name;
        ASSERT_GE(outline::Build_Outline_Polygons(model.get(), outline::Mode_Quadratic), 1) << profile->name;
        const double area = outline::Outline_Polygon_Set.total_area;
        const std::string path = scratch.File("profile.net");
        ASSERT_EQ(Write_Outline_Region(path.c_str(), Reference_Mesh_Size, 0), Net_Written) << profile->name;
        const auto mesh = Read_Mesh_File(path);
        const std::string picture = "profile_" + std::string(1, shape) + ".png";
        std::filesystem::create_directories(test_support::Binary_Dir() / "mesh_pictures");
        const auto folder = test_support::Binary_Dir() / "mesh_pictures";
        mesh_test::Write_Mesh_Picture(mesh, (folder / picture).string(), 700);
        // The corner at the box's lower left, where fillets and flanges meet.
        double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
        outline::Get_Outline_Bounding_Box(&y_min, &y_max, &z_min, &z_max);
        const double d = 0.4 * std::min(y_max - y_min, z_max - z_min);
        mesh_test::Write_Mesh_Picture(mesh, (folder / ("corner_" + picture)).string(), 700, y_min, z_min, y_min + d,
                                      z_min + d);
        const double y_mid = 0.5 * (y_min + y_max);
        mesh_test::Write_Mesh_Picture(mesh, (folder / ("middle_" + picture)).string(), 700, y_mid - 0.5 * d, z_min,
                                      y_mid + 0.5 * d, z_min + d);
        const auto summary = Check_Mesh(mesh);
        EXPECT_EQ(summary.fault, "") << profile->name;
        EXPECT_NEAR(summary.area, area, 2e-3 * area) << profile->name;
        EXPECT_GE(summary.worst_quality, Min_Element_Quality) << profile->name;
    }
    EXPECT_GE(shapes, 6);
}

TEST_F(SectionFeExchange, StraightProfilesSumToTheirAreaExactly)
{
    const struct
    {
        const char* name;
        std::unique_ptr<SHEET_LINE_MODEL> model;
        double area;
    } cases[] = {
        {"I 300/150/100", Build_Sheet_Line_Model_I(300.0, 150.0, 100.0, 12.0, 10.0, 6.0),
         150.0 * 12 + 100.0 * 10 + 278.0 * 6},
        {"box 200/100", Build_Sheet_Line_Model_Box(200.0, 100.0, 10.0, 5.0), 2 * 100.0 * 10 + 2 * 180.0 * 5},
        {"angle 100/80", Build_Sheet_Line_Model_Angle(100.0, 80.0, 8.0, 10.0), 0.0},
        {"zed 200/80", Build_Sheet_Line_Model_Zed(200.0, 80.0, 10.0, 6.0), 0.0},
        {"flat 120/15", Build_Sheet_Line_Model_Flat(120.0, 15.0), 120.0 * 15.0},
    };
    for (const auto& c : cases) {
        ASSERT_GE(outline::Build_Outline_Polygons(c.model.get(), outline::Mode_Quadratic), 1) << c.name;
        const double area = c.area > 0.0 ? c.area : outline::Outline_Polygon_Set.total_area;
        EXPECT_NEAR(outline::Outline_Polygon_Set.total_area, area, 1e-9 * area) << c.name;
        const std::string path = scratch.File("model.net");
        ASSERT_EQ(Write_Outline_Region(path.c_str(), 4.0, 0), Net_Written) << c.name;
        const auto summary = Check_Mesh(Read_Mesh_File(path));
        EXPECT_EQ(summary.fault, "") << c.name;
        EXPECT_NEAR(summary.area, area, 1e-9 * area) << c.name;
        EXPECT_GE(summary.worst_quality, Min_Element_Quality) << c.name;
    }
}

TEST_F(SectionFeExchange, PolygonsAreMeshedAndTheToolsAnswerConverted)
{
    // An outer square 0..10 given clockwise (written backward), a round hole of radius 2 from two arcs about (5, 5),
    // a hole that touches the square at a corner (assigned to no contour), and a closing point that repeats the
    // first (merged). α = 0, centroid (0, 0), I_1 = 2, I_2 = 4.
    const std::string exchange = Exchange("OBJECT\n2\nVALUES\n.EY_ 0\n.EZ_ 0\n.I11 2\n.I22 4\n.ALF 0\n\n"
                                          "NEWPOLYS\n"
                                          "1 5 \xAE"
                                          "Blech\xAF 0\n"
                                          "1 0 0 0 0\n2 0 10 0 0\n3 10 10 0 0\n4 10 0 0 0\n5 0 0.001 0 0\n"
                                          "2 2 \xAE"
                                          "Loch\xAF 0\n"
                                          "1 5 3 0.5 0\n2 5 7 0.5 0\n"
                                          "2 3 \xAE"
                                          "Ecke\xAF 0\n"
                                          "1 0 0 0 0\n2 1 1 0 0\n3 1 0 0 0\n"
                                          "-1\n");
    Install_Tool(Answering_Tool());
    MESSAGE_BOX_RECORDER quiet;
    ASSERT_EQ(Run_Section_FE_Analysis(exchange.c_str()), Section_FE_Done);
    EXPECT_EQ(test_support::Read_File(scratch.File("call.txt")), scratch.File("Profil.net") + "\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.File("Profil.net")));
    EXPECT_FALSE(std::filesystem::exists(scratch.File("Profil.ref")));
    // For α = 0 about the origin: σ_y = z/I_1, σ_z = −y/I_2, σ_1 = z/I_1, σ_2 = −y/I_2.
    EXPECT_EQ(test_support::Read_File(scratch.File("POS_01.res")),
              "PARAMS 2\nIT 1.25\nIW 3.5\n"
              "\nNODES 2\n"
              " 1 2.000000 1.000000   0.5 -0.5 0.5 -0.5 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
              " 2 0.000000 -3.000000   -1.5 -0 -1.5 -0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
              "\nELEMENTS 1\n1 1 2 3 1\n");
}

TEST_F(SectionFeExchange, PolygonRegionHasOneAreaWithTheRoundHole)
{
    // The tool sees the analysis mesh: a tool that keeps a copy shows what it was given.
    Install_Tool("cp \"$1\" \"$(dirname \"$1\")/seen.net\"\n" + Answering_Tool());
    const std::string exchange = Exchange("OBJECT\n2\nNEWPOLYS\n1 4 0\n1 0 0 0 0\n2 0 10 0 0\n3 10 10 0 0\n4 10 0 0 0\n"
                                          "2 2 0\n1 5 3 0.5 0\n2 5 7 0.5 0\n-1\n");
    ASSERT_EQ(Run_Section_FE_Analysis(exchange.c_str()), Section_FE_Done);
    const auto mesh = Read_Mesh_File(scratch.File("seen.net"));
    const auto summary = Check_Mesh(mesh);
    EXPECT_EQ(summary.fault, "");
    EXPECT_NEAR(summary.area, 100.0 - 4.0 * std::numbers::pi, 5e-3 * 100.0);
    EXPECT_LT(summary.area, 100.0 - 3.9 * std::numbers::pi); // the hole is cut out
    for (const auto& e : mesh.elements) {
        ASSERT_EQ(e.area, 1);
    }
}

TEST_F(SectionFeExchange, LineModelAndLibraryProfileRoads)
{
    Install_Tool(Answering_Tool());
    // A tee of flange 100 x 10 and web 95 x 8 as three plate lines from four nodes.
    const std::string nodes = "OBJECT\n1\nNODES 4\n1 -50 0\n2 50 0\n3 0 0\n4 0 95\nLINES 3\nNEWLINES\n"
                              "1 1 3 0 0 10 10 0 0 0 0 0 0 0\n2 3 2 0 0 10 10 0 0 0 0 0 0 0\n";
    EXPECT_EQ(Run_Section_FE_Analysis(Exchange(nodes + "3 3 7 0 0 8 8 0 0 0 0 0 0 0\n").c_str()),
              Line_Model_Unknown_Node);
    EXPECT_EQ(Run_Section_FE_Analysis(Exchange(nodes + "3 3 4 0 0 8 8 0 0 0 0 0 0 0\n").c_str()), Section_FE_Done);
    EXPECT_TRUE(std::filesystem::exists(scratch.File("POS_01.res")));
    const std::string profile = Exchange("OBJECT\n3\nPROFILNAME\n  HEB 200  \n");
    EXPECT_EQ(Run_Section_FE_Analysis(profile.c_str()), Section_FE_Done);
    EXPECT_EQ(Section_Values.valid, 1);
    EXPECT_GT(Section_Values.i_1, Section_Values.i_2);
}

TEST_F(SectionFeExchange, BrokenExchangeFilesAndToolsFail)
{
    const struct
    {
        const char* fault;
        const char* exchange;
        int code;
    } cases[] = {
        {"no OBJECT", "VALUES\n", Section_FE_No_Object_Kind},
        {"kind 4", "OBJECT\n4\n", Section_FE_No_Object_Kind},
        {"kind missing", "OBJECT\n", Section_FE_No_Object_Kind},
        {"one node", "OBJECT\n1\nNODES 1\n1 0 0\nLINES 1\n", Line_Model_No_Lines},
        {"node table cut", "OBJECT\n1\nNODES 3\n1 0 0\nLINES 1\n", Line_Model_No_Node_Table},
        {"line record cut", "OBJECT\n1\nNODES 2\n1 0 0\n2 0 10\nLINES 1\nNEWLINES\n1 1 2 0 0 1\n",
         Line_Model_Bad_Line_Record},
        {"no polygons", "OBJECT\n2\n", Polygons_Missing},
        {"negative point count", "OBJECT\n2\nNEWPOLYS\n1 -3 0\n", Polygons_Bad_Record},
        {"arc without chord", "OBJECT\n2\nNEWPOLYS\n1 2 0\n1 0 0 0 0\n2 0 0 0.5 0\n-1\n", Polygons_Bad_Record},
        {"no name", "OBJECT\n3\n", Profile_No_Name},
        {"unknown name", "OBJECT\n3\nPROFILNAME\nkein Profil\n", Profile_Not_in_Database},
    };
    MESSAGE_BOX_RECORDER quiet;
    for (const auto& c : cases) {
        EXPECT_EQ(Run_Section_FE_Analysis(Exchange(c.exchange).c_str()), c.code) << c.fault;
    }
    EXPECT_EQ(Run_Section_FE_Analysis(scratch.File("missing.XPR").c_str()), Section_FE_No_Exchange_File);

    const std::string square = Exchange("OBJECT\n2\nNEWPOLYS\n1 4 0\n1 0 0 0 0\n2 10 0 0 0\n3 10 10 0 0\n"
                                        "4 0 10 0 0\n-1\n");
    EXPECT_EQ(Run_Section_FE_Analysis(square.c_str()), Section_FE_Tool_Failed) << "no tool";
    Install_Tool("exit 2\n");
    EXPECT_EQ(Run_Section_FE_Analysis(square.c_str()), Section_FE_Tool_Failed) << "a tool that fails";
    Install_Tool("exit 0\n");
    EXPECT_EQ(Run_Section_FE_Analysis(square.c_str()), Section_FE_Answer_Damaged) << "a tool that does not answer";
    EXPECT_FALSE(std::filesystem::exists(scratch.File("POS_01.res")));
}

TEST(SectionFeValues, SizeFactorsValuesAndResultPath)
{
    // Five lines of length 20 and thickness 1: 10 − 0.02·100 = 8, limited to 6; fifty: 10 − 20, limited to 2.
    EXPECT_DOUBLE_EQ(Line_Model_Mesh_Size(5 * 20.0), 6.0);
    EXPECT_DOUBLE_EQ(Line_Model_Mesh_Size(50 * 20.0), 2.0);
    EXPECT_DOUBLE_EQ(Line_Model_Mesh_Size(300.0), 4.0);
    Set_Section_Mesh_Size(12.0);
    EXPECT_DOUBLE_EQ(Section_Mesh_Size, 9.0);
    EXPECT_DOUBLE_EQ(Analysis_Mesh_Size(2.0), 6.0);
    Set_Section_Mesh_Size(0.0);
    EXPECT_DOUBLE_EQ(Analysis_Mesh_Size(3.5), 3.5);

    // ".ALF" twice and ".I22" missing still counts five keys.
    std::string values = "VALUES\n.EY_ 1.5\n.EZ_ -2\n.I11 300\n.ALF 0.5\n.ALF 0.25\n\n.I22 9\n";
    std::FILE* file = fmemopen(values.data(), values.size(), "r");
    Read_Section_Values(file);
    std::fclose(file);
    EXPECT_EQ(Section_Values.valid, 1);
    EXPECT_DOUBLE_EQ(Section_Values.sin_alpha, std::sin(0.25));
    double s[4];
    Section_Values.i_2 = 100.0;
    Calc_Unit_Moment_Stresses(1.5, -2.0, s); // at the centroid every stress is 0
    for (const double v : s) {
        EXPECT_NEAR(v, 0.0, 1e-15);
    }
    Section_Values.valid = 0;
    Calc_Unit_Moment_Stresses(10.0, 10.0, s);
    EXPECT_EQ(s[0], 0.0);

    EXPECT_EQ(Section_FE_Result_Path("C:\\Pos\\K7_01.XPR"), "C:\\Pos\\K7_01.res");
    EXPECT_EQ(Section_FE_Result_Path("abc"), "res");
    EXPECT_EQ(Section_FE_Result_Path("ab"), "");
}

} // namespace

// The mesh generator from region file to mesh file: conforming, counter-clockwise meshes that sum to the region's
// area for straight and arc contours, holes, shared and inner lines; arcs and the size grid against closed forms;
// damaged regions and failing meshes that leave the region file alone.

#include "host/sheets/message_box_recorder.h"
#include "mesh_file_check.h"
#include "sections/mesh/mesh_generator.h"
#include "sections/mesh/mesh_model.h"
#include "sections/mesh/region_reader.h"
#include "sections/mesh/size_field.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

using namespace mesh;
using mesh_test::Check_Mesh;
using mesh_test::Read_Mesh_File;

/// The bound every element of a generated mesh meets: 2·A / Σ edge² of at least 0.1 (0.2887 equilateral), which
/// holds every angle above about 11°.
constexpr double Min_Element_Quality = 0.1;

std::filesystem::path Picture_Folder()
{
    const auto folder = test_support::Binary_Dir() / "mesh_pictures";
    std::filesystem::create_directories(folder);
    return folder;
}

const char* const Square_with_Square_Hole = "POINTS 8\n"
                                            "1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 3 3\n6 3 7\n7 7 7\n8 7 3\n"
                                            "LINES 8\n"
                                            "1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0\n6 5 6 0\n7 6 7 0\n8 7 4 0\n"
                                            "AREAS 1\n"
                                            "1 4 1 0 0 0\n0 0 1 0 2 0 3 0\n4 4 0 5 0 6 0 7 0\n";

// A circular hole of radius 2 about (5, 5) from two half circles, run clockwise (arc middles left of the chords).
const char* const Square_with_Round_Hole = "POINTS 6\n"
                                           "1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 5 3\n6 5 7\n"
                                           "LINES 6\n"
                                           "1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0.5\n6 5 4 0.5\n"
                                           "AREAS 1\n"
                                           "1 4 1 0 0 0\n0 0 1 0 2 0 3 0\n2 4 0 5 0\n";

// Two rectangles 0..6 and 6..10 by 4 sharing the line x = 6, the second with an inner line from its corner.
const char* const Two_Areas_and_Inner_Line = "POINTS 7\n"
                                             "1 0 0\n2 6 0\n3 10 0\n4 10 4\n5 6 4\n6 0 4\n7 8 2\n"
                                             "LINES 8\n"
                                             "1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 4 0\n5 4 5 0\n6 5 0 0\n7 1 4 0\n"
                                             "8 1 6 0\n"
                                             "AREAS 2\n"
                                             "1 4 0 0 0 0\n0 0 6 0 4 0 5 0\n"
                                             "2 4 0 0 1 0\n1 0 2 0 3 0 6 1\n7\n";

struct REGION_CASE
{
    const char* name;
    const char* region;
    double area;
    double tolerance; ///< relative; chords of arcs cut their segments
    int areas;
};

TEST(MeshGenerator, RegionsGiveConformingMeshesOfTheirArea)
{
    const REGION_CASE cases[] = {
        {"square_hole", Square_with_Square_Hole, 84.0, 1e-9, 1},
        {"round_hole", Square_with_Round_Hole, 100.0 - 4.0 * std::numbers::pi, 5e-3, 1},
        {"two_areas_inner_line", Two_Areas_and_Inner_Line, 40.0, 1e-9, 2},
    };
    test_support::SCRATCH_DIR scratch;
    for (const REGION_CASE& c : cases) {
        const std::string path = scratch.File(std::string(c.name) + ".net");
        test_support::Write_File(path, c.region);
        ASSERT_EQ(Generate_Net(path.c_str(), 1.0, 0), Net_Written) << c.name;
        const auto mesh = Read_Mesh_File(path);
        ASSERT_TRUE(mesh.read) << c.name;
        mesh_test::Write_Mesh_Picture(mesh, (Picture_Folder() / (std::string(c.name) + ".png")).string(), 600);
        const auto summary = Check_Mesh(mesh);
        EXPECT_EQ(summary.fault, "") << c.name;
        EXPECT_NEAR(summary.area, c.area, c.tolerance * c.area) << c.name;
        EXPECT_GE(summary.worst_quality, Min_Element_Quality) << c.name;
        EXPECT_GT(mesh.elements.size(), 50u) << c.name;
        int last_area = 0;
        for (const auto& e : mesh.elements) {
            EXPECT_GE(e.area, last_area) << c.name << ": elements come area by area";
            last_area = e.area;
        }
        EXPECT_EQ(last_area, c.areas) << c.name;
    }
}

TEST(MeshGenerator, MeshesFollowArcsAndInnerLines)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("region.net");
    // The elements fill the square up to the polygon through the hole's nodes, which all lie on the circle.
    test_support::Write_File(path, Square_with_Round_Hole);
    ASSERT_EQ(Generate_Net(path.c_str(), 1.0, 0), Net_Written);
    auto mesh = Read_Mesh_File(path);
    const double hole = 0.5 * mesh_test::Polygon_Area_of_Nodes_on_Circle(mesh, 5.0, 5.0, 2.0);
    EXPECT_GT(hole, 0.97 * 4.0 * std::numbers::pi); // chords of about the starting size 0.7
    EXPECT_NEAR(Check_Mesh(mesh).area, 100.0 - hole, 1e-9 * 100.0);
    // The inner line and the shared line are element edges along their whole length.
    test_support::Write_File(path, Two_Areas_and_Inner_Line);
    ASSERT_EQ(Generate_Net(path.c_str(), 1.0, 0), Net_Written);
    mesh = Read_Mesh_File(path);
    EXPECT_NEAR(mesh_test::Edge_Length_on_Segment(mesh, 6.0, 0.0, 8.0, 2.0), 2.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(mesh_test::Edge_Length_on_Segment(mesh, 6.0, 0.0, 6.0, 4.0), 4.0, 1e-9);
}

TEST(MeshGenerator, SquareWithHoleHasTheBoundaryOfBothContours)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("region.net");
    test_support::Write_File(path, Square_with_Square_Hole);
    ASSERT_EQ(Generate_Net(path.c_str(), 1.0, 0), Net_Written);
    const auto summary = Check_Mesh(Read_Mesh_File(path));
    ASSERT_EQ(summary.fault, "");
    EXPECT_NEAR(summary.boundary_length, 40.0 + 16.0, 1e-9);
    // A larger size factor gives smaller elements: more of them, of the same total.
    test_support::Write_File(path, Square_with_Square_Hole);
    const std::size_t coarse = Read_Mesh_File(path).elements.size();
    ASSERT_EQ(Generate_Net(path.c_str(), 2.0, 0), Net_Written);
    const auto fine = Read_Mesh_File(path);
    EXPECT_GT(fine.elements.size(), 2 * coarse);
    EXPECT_NEAR(Check_Mesh(fine).area, 84.0, 84.0 * 1e-9);
}

TEST(MeshGenerator, ArcsFollowTheirBulge)
{
    Free_Net();
    Net_Points = {{1, 0, 0, 0.0, 0.0, nullptr}, {2, 0, 0, 4.0, 0.0, nullptr}};
    const struct
    {
        double bulge;
        int points;
        double radius, angle, middle_y;
    } cases[] = {
        {0.5, 39, 2.0, std::numbers::pi, 2.0},         // half circle: R = c/2, k = trunc(0.2·180 + 1) = 37
        {-0.5, 39, 2.0, std::numbers::pi, -2.0},       // the other side, walked counter-clockwise
        {0.01, 3, 50.02, 4.0 * std::atan(0.02), 0.04}, // flat: one intermediate point
    };
    for (const auto& c : cases) {
        LINE line;
        line.start = &Net_Points[0];
        line.end = &Net_Points[1];
        line.circle = std::make_unique<CIRCLE>();
        line.circle->bulge = c.bulge;
        ASSERT_EQ(Calc_Net_Circle(line), Region_Read_Ok);
        const CIRCLE& a = *line.circle;
        EXPECT_EQ(a.point_count, c.points) << c.bulge;
        EXPECT_NEAR(a.radius, c.radius, 1e-9) << c.bulge;
        EXPECT_NEAR(a.angle, c.angle, 1e-9) << c.bulge;
        EXPECT_NEAR(line.length, c.radius * c.angle, 1e-9) << c.bulge;
        EXPECT_EQ(a.clockwise, c.bulge > 0.0);
        // The arc's middle lies at the sagitta from the chord: left (y > 0) for a positive bulge.
        double x = 0.0, y = 0.0;
        Get_Arc_Point(line, 0.5 * line.length, &x, &y);
        EXPECT_NEAR(x, 2.0, 1e-9) << c.bulge;
        EXPECT_NEAR(y, c.middle_y, 1e-9) << c.bulge;
        Get_Arc_Point(line, line.length, &x, &y);
        EXPECT_NEAR(std::hypot(x - 4.0, y), 0.0, 1e-9) << c.bulge;
    }
    Free_Net();
}

/// Reads a one-area region and runs the six size passes on it.
AREA& Size_Field_of(const std::string& region)
{
    std::string bytes = region;
    std::FILE* file = fmemopen(bytes.data(), bytes.size(), "r");
    Free_Net();
    EXPECT_EQ(Read_Net_Region(file), Region_Read_Ok);
    std::fclose(file);
    Net_Size_Factor = 1.0;
    AREA& area = Net_Areas.at(0);
    Calc_Area_Polygons(area);
    Init_Size_Grid(area);
    Mark_Area_Use(area);
    for (LINE& line : Net_Lines) {
        Init_Line_Size_Vector(line);
    }
    Imprint_Line_Sizes(area);
    Imprint_Thickness(area);
    Imprint_Vertex_Line_Distances(area);
    Imprint_Vertex_Distances(area);
    Grade_Size_Grid(area);
    Update_Line_Size_Vectors(area);
    return area;
}

std::string Rectangle_Region(double w, double h)
{
    return "POINTS 4\n1 0 0\n2 " + std::to_string(w) + " 0\n3 " + std::to_string(w) + " " + std::to_string(h) +
           "\n4 0 " + std::to_string(h) + "\nLINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n" +
           "AREAS 1\n1 4 0 0 0 0\n0 0 1 0 2 0 3 0\n";
}

TEST(MeshGenerator, SizeFieldsOfASquareAndAStrip)
{
    // Square of side 10: h0 = 0.05·√200; nx = trunc(30/h0) = 42. Line samples (5), corner distances (5) and
    // thickness (5) all lie above h0, so the grid keeps h0 everywhere: the starting value bounds the size.
    {
        AREA& area = Size_Field_of(Rectangle_Region(10.0, 10.0));
        const double h0 = 0.05 * std::sqrt(200.0);
        EXPECT_DOUBLE_EQ(area.net_area, 100.0);
        EXPECT_EQ(area.grid.nx, 42);
        EXPECT_EQ(area.grid.ny, 42);
        for (double v : area.grid.matrix) {
            ASSERT_DOUBLE_EQ(v, h0);
        }
        EXPECT_NEAR(Get_Net_Size(area.grid, 3.3, 7.1), h0, 1e-12);
        for (const LINE& line : Net_Lines) {
            EXPECT_EQ(line.use_count, 1);
            EXPECT_NEAR(Get_Line_Size(line, 4.0), h0, 1e-12);
        }
    }
    // Strip 20 x 1 (h0 = 0.05·√401 ≈ 1.0): the thickness rays (and the corner distances) imprint half the
    // thickness, 0.5, at the samples of the long sides; the nodes between the samples, up to about a unit away,
    // are graded at 0.2 per unit above them.
    {
        AREA& area = Size_Field_of(Rectangle_Region(20.0, 1.0));
        const auto [low, high] = std::minmax_element(area.grid.matrix.begin(), area.grid.matrix.end());
        EXPECT_DOUBLE_EQ(*low, 0.5);
        EXPECT_LE(*high, 0.5 + Net_Size_Gradient * 1.05);
        for (const double d : {2.0, 10.0, 17.0}) {
            EXPECT_LE(Get_Line_Size(Net_Lines[0], d), 0.5 + Net_Size_Gradient * 1.05) << d;
        }
    }
    Free_Net();
}

TEST(MeshGenerator, DamagedRegionsFailAndStayAsTheyWere)
{
    const std::string good = Square_with_Square_Hole;
    const struct
    {
        const char* fault;
        std::string region;
    } cases[] = {
        {"cut in the points", good.substr(0, 30)},
        {"cut in the areas", good.substr(0, good.size() - 6)},
        {"line to point 8 of 8", "POINTS 3\n1 0 0\n2 1 0\n3 0 1\nLINES 3\n1 0 1 0\n2 1 8 0\n3 2 0 0\n"
                                 "AREAS 1\n1 3 0 0 0 0\n0 0 1 0 2 0\n"},
        {"negative line index", "POINTS 3\n1 0 0\n2 1 0\n3 0 1\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                                "AREAS 1\n1 3 0 0 0 0\n0 0 -1 0 2 0\n"},
        {"line index 3 of 3", "POINTS 3\n1 0 0\n2 1 0\n3 0 1\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                              "AREAS 1\n1 3 0 0 0 0\n0 0 1 0 3 0\n"},
        {"direction 2", "POINTS 3\n1 0 0\n2 1 0\n3 0 1\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                        "AREAS 1\n1 3 0 0 0 0\n0 0 1 2 2 0\n"},
        {"open contour", "POINTS 3\n1 0 0\n2 1 0\n3 0 1\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                         "AREAS 1\n1 2 0 0 0 0\n0 0 1 0\n"},
        {"no outer contour", "POINTS 3\n1 0 0\n2 1 0\n3 0 1\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                             "AREAS 1\n1 0 0 0 0 0\n"},
        {"arc without chord", "POINTS 2\n1 0 0\n2 0 0\nLINES 1\n1 0 1 0.5\nAREAS 1\n1 1 0 0 0 0\n0 0\n"},
        {"count without number", "POINTS\n1 0 0\n"},
        {"coordinate not finite", "POINTS 3\n1 0 0\n2 inf 0\n3 0 1\n"},
        {"hole and contour counts beyond an int", "POINTS 3\n1 0 0\n2 1 0\n3 0 1\nLINES 3\n1 0 1 0\n2 1 2 0\n"
                                                  "3 2 0 0\nAREAS 1\n1 3 1 2147483647 0 0\n0 0 1 0 2 0\n"},
    };
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("region.net");
    for (const auto& c : cases) {
        test_support::Write_File(path, c.region);
        EXPECT_EQ(Generate_Net(path.c_str(), 1.0, 0), Net_Failed) << c.fault;
        EXPECT_EQ(test_support::Read_File(path), c.region) << c.fault;
    }
    EXPECT_EQ(Generate_Net(scratch.File("missing.net").c_str(), 1.0, 0), Net_Failed);
    EXPECT_EQ(Net_Node_Count + Net_Element_Count + static_cast<int>(Net_Points.size()), 0);
}

TEST(MeshGenerator, RegionWithoutAreasGivesAnEmptyMesh)
{
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("region.net");
    test_support::Write_File(path, "POINTS 1\n1 0 0\n");
    ASSERT_EQ(Generate_Net(path.c_str(), 1.0, 0), Net_Written);
    EXPECT_EQ(test_support::Read_File(path), "NODES 0\n\nELEMENTS 0\n");
}

TEST(MeshGenerator, AMeshThatCannotStandFailsAfterThreeAttempts)
{
    // A triangle whose third line has no length: its two end points coincide, so the elements there fold.
    const std::string region = "POINTS 4\n1 0 0\n2 10 0\n3 0 10\n4 0 10\nLINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n"
                               "4 3 0 0\nAREAS 1\n1 4 0 0 0 0\n0 0 1 0 2 0 3 0\n";
    test_support::SCRATCH_DIR scratch;
    const std::string path = scratch.File("region.net");
    test_support::Write_File(path, region);
    MESSAGE_BOX_RECORDER recorder;
    EXPECT_EQ(Generate_Net(path.c_str(), 0.5, 0), Net_Failed);
    EXPECT_NEAR(Net_Size_Factor, 0.7, 1e-12); // 0.5 taken as 0.7, and 0.98·0.7 raised to 0.7 again
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].Box.Title, "Fataler Fehler");
    EXPECT_EQ(test_support::Read_File(path), region);
}

} // namespace

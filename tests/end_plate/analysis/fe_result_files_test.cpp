// The results of a solve, their export files and the reading of those files, and the smoothing of the values.

#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/analysis/solver_front_end.h"

#include "base/base_path.h"
#include "plate_fe/model/area_weights.h"
#include "sections/profiles/steel_profile.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <random>

namespace {

/// A solved 200 x 400 x 20 mm plate under a flat bar in tension, held by two bolts.
class FeResultFiles : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Set_Base_Path(dir.File("Pos 9").c_str());
        bar.type = PROFILE_FLAT;
        bar.h = 200.0, bar.t_w = 20.0;
        bar.values.y_s = -10.0, bar.values.z_s = 100.0;
        Init_FE_Model(model, 2, 32, 32, 0, {});
        model.Analysis_Kind = FE_KIND_END_PLATE;
        model.Size_X = 20.0, model.Size_Y = 40.0, model.Thickness = 2.0, model.Modulus = 21000.0;
        model.Elements_X = 10, model.Elements_Y = 20;
        model.Bedding_Modulus = 1000.0;
        model.Max_Iterations = 100, model.Tolerance = 0.005;
        model.Anchors[0] = {10.0, 4.0, 10000.0, 0.0, 1.5, 1.5, -1.0, 0.0};
        model.Anchors[1] = {10.0, 36.0, 10000.0, 0.0, 1.5, 1.5, -1.0, 0.0};
        LINE_LOAD_SOURCE s;
        s.Profile = &bar;
        s.X_0 = 100.0, s.Y_0 = 200.0, s.N = 50e3;
        ASSERT_EQ(Build_FE_Line_Loads(s, model, loads, nullptr, 0, 0), LINE_LOADS_BUILT);
        solution = Solve_Plate(model, loads, {FE_Working_Base(1)});
        ASSERT_EQ(solution.Code, 0);
    }
    void TearDown() override
    {
        Delete_FE_Files(1);
        Set_Base_Path(nullptr);
    }
    std::string Base() const { return FE_Working_Base(1); }
    std::string File(const char* extension) const { return Base() + extension; }

    test_support::SCRATCH_DIR dir;
    STEEL_PROFILE bar;
    FE_MODEL model;
    FE_LINE_LOADS loads;
    FE_SOLUTION solution;
};

/// The records' numbers and every value, to the bit.
template <class RECORD>
void Expect_Same_Bits(const std::vector<RECORD>& read, const std::vector<RECORD>& held, const char* what)
{
    ASSERT_EQ(read.size(), held.size()) << what;
    for (std::size_t i = 0; i < read.size(); ++i) {
        std::vector<double> a, b;
        Append_File_Values(read[i], a);
        Append_File_Values(held[i], b);
        EXPECT_EQ(read[i].Index, held[i].Index) << what << " " << i;
        EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0) << what << " " << i;
    }
}

TEST_F(FeResultFiles, TheFilesExportTheSolutionToTheBit)
{
    model.Elements_Y = 21; // 40/21 cm: node places with more decimals than the mesh file keeps
    solution = Solve_Plate(model, loads, {Base()});
    ASSERT_EQ(solution.Code, 0);
    ASSERT_TRUE(solution.Has_Results);
    EXPECT_EQ(solution.Mesh.Node_Count(), 11 * 22);
    EXPECT_EQ(solution.Mesh.Element_Count(), 210);
    EXPECT_EQ(solution.Mesh.Node_Y[1], 1.905);
    EXPECT_LT(solution.Anchors[0].Force, 0.0); // the bolt pulls
    FE_PLATE_RESULTS read;
    ASSERT_EQ(Read_FE_Results(Base(), 0, read), FE_READ_OK);
    Expect_Same_Bits(read.Elements, solution.Raw_Elements, "elements");
    Expect_Same_Bits(read.Nodes, solution.Raw_Nodes, "nodes");
    Expect_Same_Bits(read.Anchors, solution.Anchors, "anchors");
    // The mesh file keeps its coordinates to 0.001 cm; the solution's mesh holds them as the file does, so that the
    // node places and the node smoothing over them are the same whichever is used.
    const FE_MESH& m = solution.Mesh;
    EXPECT_EQ(read.Mesh.Node_X, m.Node_X);
    EXPECT_EQ(read.Mesh.Node_Y, m.Node_Y);
    EXPECT_EQ(read.Mesh.Element_Nodes, m.Element_Nodes);
    EXPECT_EQ(read.Mesh.Anchor_X, m.Anchor_X);
    EXPECT_EQ(read.Mesh.Load_X, m.Load_X);
    EXPECT_EQ(read.Mesh.Load_Y, m.Load_Y);
    EXPECT_EQ(read.Mesh.Width_X, m.Width_X);
    EXPECT_EQ(read.Mesh.Width_Y, m.Width_Y);
    EXPECT_EQ(read.Mesh.Max_Y, m.Max_Y);
    EXPECT_EQ(m.Max_Y, 40.0);
    // Without smoothing the smoothed records are the raw ones.
    Expect_Same_Bits(solution.Smoothed_Nodes, solution.Raw_Nodes, "smoothed nodes");
}

TEST_F(FeResultFiles, ShortFilesAndBadMeshesAreErrorsNotValues)
{
    const auto size = std::filesystem::file_size(File(".kne"));
    std::filesystem::resize_file(File(".kne"), size - 96);
    FE_PLATE_RESULTS read;
    EXPECT_EQ(Read_FE_Results(Base(), 0, read), FE_READ_NODES_SHORT);
    EXPECT_TRUE(read.Elements.empty() && read.Nodes.empty() && read.Anchors.empty());
    EXPECT_EQ(Read_FE_Results(Base(), 1, read), FE_READ_ELEMENTS_SHORT); // the end plate writes one block

    // A node number beyond the nodes in the element list makes the mesh unreadable.
    std::string text = test_support::Read_File(File(".net"));
    const std::size_t at = text.find("#ELEMENTVERZEICHNIS");
    text.replace(text.find('\n', at) + 1, 8, "   99999");
    test_support::Write_File(File(".net"), text);
    FE_MESH mesh;
    EXPECT_EQ(Read_FE_Mesh(Base(), mesh), 1);
    EXPECT_FALSE(mesh.Held());
    std::filesystem::remove(File(".ane"));
    EXPECT_EQ(Read_FE_Results(Base(), 0, read), FE_READ_UNOPENABLE);
}

TEST_F(FeResultFiles, ValuesThatAreNotFiniteAreErrorsNotValues)
{
    // NaN compares false with every limit, so a damaged record must not become a result.
    std::string elements = test_support::Read_File(File(".ele"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(&elements[elements.size() / 2 / sizeof(double) * sizeof(double)], &nan, sizeof nan);
    test_support::Write_File(File(".ele"), elements);
    FE_PLATE_RESULTS read;
    EXPECT_EQ(Read_FE_Results(Base(), 0, read), FE_READ_ELEMENTS_SHORT);

    std::string text = test_support::Read_File(File(".net"));
    const std::size_t at = text.find("#KOORDINATEN");
    text.replace(text.find('\n', at) + 1, 3, "nan");
    test_support::Write_File(File(".net"), text);
    FE_MESH mesh;
    EXPECT_EQ(Read_FE_Mesh(Base(), mesh), 1);
}

TEST_F(FeResultFiles, SmoothingOverNeighbourCellsEqualsTheSearchOverAllPairs)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    std::vector<FE_ELEMENT_DATA> raw(200);
    std::vector<double> centres, pairs;
    std::vector<int> flags;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 20; ++j) {
            FE_ELEMENT_DATA& r = raw[std::size_t(i * 20 + j)];
            r.Index = i * 20 + j;
            r.X = 1.0 + 2.0 * i, r.Y = 1.0 + 2.0 * j;
            r.M = value(random), r.M_x = value(random), r.B = value(random);
            r.Area_Weight = (i + j) % 7 == 0 ? 0.0 : 1.0; // some elements outside the plate
            centres.insert(centres.end(), {r.X, r.Y});
            pairs.insert(pairs.end(), {r.M, r.M_x});
            flags.push_back(r.Area_Weight > 0.0 ? 1 : 0);
        }
    }
    model.Element_Smoothing = 1;
    model.Smoothing_C_w = 0.0;
    model.Smoothing_C_t = 1.5; // s = 3 cm
    std::vector<FE_ELEMENT_DATA> smoothed, searched;
    Smooth_FE_Element_Data(model, raw, smoothed);
    // The rows of the regular grid give the search's values to the bit: the same weights in the same order.
    Smooth_FE_Element_Data(model, raw, searched, SMOOTH_BY_NEIGHBOUR_SEARCH);
    ASSERT_EQ(searched.size(), smoothed.size());
    for (std::size_t e = 0; e < raw.size(); ++e) {
        for (const auto field : {&FE_ELEMENT_DATA::M, &FE_ELEMENT_DATA::M_x, &FE_ELEMENT_DATA::M_y,
                                 &FE_ELEMENT_DATA::M_xy, &FE_ELEMENT_DATA::Q, &FE_ELEMENT_DATA::B}) {
            EXPECT_EQ(std::memcmp(&(smoothed[e].*field), &(searched[e].*field), sizeof(double)), 0) << e;
        }
    }
    Smooth_Element_Vectors_Gauss(3.0, 2.0, 2.0, centres, pairs, flags);
    for (std::size_t e = 0; e < raw.size(); ++e) {
        EXPECT_NEAR(smoothed[e].M, pairs[2 * e], 1e-12) << e;
        EXPECT_NEAR(smoothed[e].M_x, pairs[2 * e + 1], 1e-12) << e;
    }
    // The nodes alike: each node stands for a cell of the element size about it.
    FE_MESH mesh;
    std::vector<FE_NODE_DATA> nodes;
    centres.clear(), pairs.clear(), flags.clear();
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 20; ++j) {
            FE_NODE_DATA n;
            n.Index = int(nodes.size());
            n.M_x = value(random), n.B = value(random), n.W = value(random);
            n.Weight = (i * j) % 5 == 1 ? 0.0 : 1.0;
            nodes.push_back(n);
            mesh.Node_X.push_back(2.0 * i), mesh.Node_Y.push_back(2.0 * j);
            centres.insert(centres.end(), {2.0 * i, 2.0 * j});
            pairs.insert(pairs.end(), {n.M_x, n.B});
            flags.push_back(n.Weight > 0.0 ? 1 : 0);
        }
    }
    model.Node_Smoothing = 1;
    std::vector<FE_NODE_DATA> smoothed_nodes, searched_nodes;
    Smooth_FE_Node_Data(model, mesh, nodes, smoothed_nodes);
    Smooth_FE_Node_Data(model, mesh, nodes, searched_nodes, SMOOTH_BY_NEIGHBOUR_SEARCH);
    ASSERT_EQ(searched_nodes.size(), smoothed_nodes.size());
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        for (const auto field : {&FE_NODE_DATA::M_x, &FE_NODE_DATA::M_y, &FE_NODE_DATA::M_xy, &FE_NODE_DATA::Q_x,
                                 &FE_NODE_DATA::B, &FE_NODE_DATA::Sigma_z}) {
            EXPECT_EQ(std::memcmp(&(smoothed_nodes[k].*field), &(searched_nodes[k].*field), sizeof(double)), 0) << k;
        }
    }
    Smooth_Element_Vectors_Gauss(3.0, 2.0, 2.0, centres, pairs, flags);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        EXPECT_NEAR(smoothed_nodes[k].M_x, pairs[2 * k], 1e-12) << k;
        EXPECT_NEAR(smoothed_nodes[k].B, pairs[2 * k + 1], 1e-12) << k;
        EXPECT_EQ(smoothed_nodes[k].W, nodes[k].W); // deflections are kept
    }

    // A smoothing length below a thousandth of the element diagonal changes nothing.
    model.Smoothing_C_t = 1e-4;
    Smooth_FE_Element_Data(model, raw, smoothed);
    EXPECT_EQ(smoothed[5].M, raw[5].M);
    EXPECT_EQ(smoothed[5].B, raw[5].B);
}

/// Bit for bit, as memcmp sees the doubles.
template <class ITEM>
void Expect_Same_Bits(const std::vector<ITEM>& a, const std::vector<ITEM>& b,
                      std::initializer_list<double ITEM::*> fields)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        for (const auto field : fields) {
            EXPECT_EQ(std::memcmp(&(a[k].*field), &(b[k].*field), sizeof(double)), 0) << k;
        }
    }
}

TEST_F(FeResultFiles, SmoothingOfAGridWhoseLinesStandOffTheCellsEqualsTheSearch)
{
    // The automatic mesh puts grid lines on the profile's walls: 20 rows of 2 cm, the lines of rows 7 to 12 a little
    // closer (1.97 cm) and those beyond pushed along, so no offset above row 6 is a whole number of cells.
    std::vector<double> lines_y;
    for (int j = 0; j <= 20; ++j) {
        lines_y.push_back(j <= 7 ? 2.0 * j : j <= 12 ? 14.0 + 1.97 * (j - 7) : 23.85 + (40.0 - 23.85) / 8 * (j - 12));
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    std::vector<FE_ELEMENT_DATA> raw;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 20; ++j) {
            FE_ELEMENT_DATA r;
            r.Index = int(raw.size());
            r.X = 1.0 + 2.0 * i, r.Y = 0.5 * (lines_y[std::size_t(j)] + lines_y[std::size_t(j) + 1]);
            for (const auto field :
                 {&FE_ELEMENT_DATA::M, &FE_ELEMENT_DATA::M_x, &FE_ELEMENT_DATA::M_y, &FE_ELEMENT_DATA::M_xy,
                  &FE_ELEMENT_DATA::Q, &FE_ELEMENT_DATA::Q_x, &FE_ELEMENT_DATA::Q_y, &FE_ELEMENT_DATA::B}) {
                r.*field = value(random);
            }
            r.Area_Weight = (i + j) % 7 == 0 ? 0.0 : 1.0; // some elements outside the plate
            raw.push_back(r);
        }
    }
    FE_MESH mesh;
    std::vector<FE_NODE_DATA> nodes;
    for (int i = 0; i <= 10; ++i) {
        for (const double y : lines_y) {
            FE_NODE_DATA n;
            n.Index = int(nodes.size());
            for (const auto field : {&FE_NODE_DATA::M_x, &FE_NODE_DATA::M_y, &FE_NODE_DATA::M_xy, &FE_NODE_DATA::Q_x,
                                     &FE_NODE_DATA::Q_y, &FE_NODE_DATA::B, &FE_NODE_DATA::Sigma_z}) {
                n.*field = value(random);
            }
            n.Weight = (i * n.Index) % 5 == 1 ? 0.0 : 1.0;
            nodes.push_back(n);
            mesh.Node_X.push_back(2.0 * i), mesh.Node_Y.push_back(y);
        }
    }
    model.Element_Smoothing = model.Node_Smoothing = 1;
    model.Smoothing_C_w = 0.0;
    model.Smoothing_C_t = 1.5; // s = 3 cm
    for (const int plastic : {0, 1}) {
        model.Plastic_Plate = plastic;
        model.Smoothing_Factor = 0.8;
        std::vector<FE_ELEMENT_DATA> smoothed, searched;
        Smooth_FE_Element_Data(model, raw, smoothed);
        Smooth_FE_Element_Data(model, raw, searched, SMOOTH_BY_NEIGHBOUR_SEARCH);
        Expect_Same_Bits(smoothed, searched,
                         {&FE_ELEMENT_DATA::M, &FE_ELEMENT_DATA::M_x, &FE_ELEMENT_DATA::M_y, &FE_ELEMENT_DATA::M_xy,
                          &FE_ELEMENT_DATA::Q, &FE_ELEMENT_DATA::Q_x, &FE_ELEMENT_DATA::Q_y, &FE_ELEMENT_DATA::B});
        EXPECT_NE(smoothed[30].M, raw[30].M); // smoothed at all
        std::vector<FE_NODE_DATA> smoothed_nodes, searched_nodes;
        Smooth_FE_Node_Data(model, mesh, nodes, smoothed_nodes);
        Smooth_FE_Node_Data(model, mesh, nodes, searched_nodes, SMOOTH_BY_NEIGHBOUR_SEARCH);
        Expect_Same_Bits(smoothed_nodes, searched_nodes,
                         {&FE_NODE_DATA::M_x, &FE_NODE_DATA::M_y, &FE_NODE_DATA::M_xy, &FE_NODE_DATA::Q_x,
                          &FE_NODE_DATA::Q_y, &FE_NODE_DATA::B, &FE_NODE_DATA::Sigma_z});
        EXPECT_NE(smoothed_nodes[30].M_x, nodes[30].M_x);
    }
}

} // namespace

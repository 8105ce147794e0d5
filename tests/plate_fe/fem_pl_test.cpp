// The solver run from model file to result files, against statics and closed forms.

#include "plate_fe/solver/fem_pl.h"
#include "plate_fe/solver/progress.h"

#include "model_files.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <thread>

#include <dlfcn.h>
#include <omp.h>

namespace {

struct RUN_OUTCOME
{
    int Code = 0;
    FE_RESULT_SUMS Sums{};
    std::vector<double> Elements, Nodes, Anchors; ///< the result files
    FE_PLATE_RESULTS Results;                     ///< the records the run returned
    int Iterations = 0;
};

std::vector<double> Read_Doubles(const std::string& name)
{
    const std::string bytes = test_support::Read_File(name);
    std::vector<double> v(bytes.size() / sizeof(double));
    if (!v.empty()) {
        std::memcpy(v.data(), bytes.data(), v.size() * sizeof(double));
    }
    return v;
}

/// The last block of a result file holds the records' values in the file's order, to the bit.
template <class RECORD>
void Expect_Last_Block(const std::vector<double>& file, const std::vector<RECORD>& records, const char* what)
{
    std::vector<double> values;
    for (const RECORD& r : records) {
        Append_File_Values(r, values);
    }
    ASSERT_LE(values.size(), file.size()) << what;
    if (values.empty()) {
        return; // a model without anchors: no block to compare, and memcmp takes no null pointer
    }
    EXPECT_EQ(std::memcmp(values.data(), file.data() + (file.size() - values.size()), values.size() * sizeof(double)),
              0)
        << what;
}

/// The run's records are what its files export; a run without results returns none.
void Expect_Files_Export_the_Records(const RUN_OUTCOME& out)
{
    if (!FE_Writes_Results(out.Code)) {
        EXPECT_TRUE(out.Results.Elements.empty() && out.Results.Nodes.empty() && out.Results.Anchors.empty());
        return;
    }
    Expect_Last_Block(out.Elements, out.Results.Elements, ".ele");
    Expect_Last_Block(out.Nodes, out.Results.Nodes, ".kne");
    Expect_Last_Block(out.Anchors, out.Results.Anchors, ".ane");
    const FE_MESH& mesh = out.Results.Mesh;
    EXPECT_EQ(out.Results.Elements.size(), std::size_t(mesh.Element_Count()));
    EXPECT_EQ(out.Results.Nodes.size(), std::size_t(mesh.Node_Count()));
    EXPECT_EQ(out.Results.Anchors.size(), std::size_t(mesh.Anchor_Count()));
}

/// How a run starts its contact iteration: cold, from the initial bedding (the end states of earlier runs are
/// forgotten), or warm from the end state of a similar earlier run where one is kept.
enum START
{
    COLD_START,
    WARM_START,
};

/// The end states of the runs of a test, one sequence.
FE_START_STATES Test_Starts;

RUN_OUTCOME Run_Model(const test_support::SCRATCH_DIR& dir, const TEST_MODEL& model, int combination = 1,
                      START start = COLD_START)
{
    if (start == COLD_START) {
        Test_Starts.Kept.clear();
    }
    const std::string name = dir.File("Pos 1_01.fin");
    test_support::Write_File(name, model.Text());
    FE_RUN_OUTPUT run = fem_pl(name, combination, &Test_Starts);
    RUN_OUTCOME out{run.Code, run.Sums, {}, {}, {}, std::move(run.Results), run.Iterations};
    out.Elements = Read_Doubles(dir.File("Pos 1_01.ele"));
    out.Nodes = Read_Doubles(dir.File("Pos 1_01.kne"));
    out.Anchors = Read_Doubles(dir.File("Pos 1_01.ane"));
    Expect_Files_Export_the_Records(out);
    return out;
}

constexpr int NODE_VALUES = 12;
constexpr int NODE_W = 6;
constexpr int NODE_MX = 1;

TEST(FemPl, UniformLoadOnTheBeddingSettlesEvenlyWithoutMoments)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Area_Load = 0.02;
    model.Bedding = 2.0;
    const RUN_OUTCOME r = Run_Model(dir, model);
    ASSERT_EQ(r.Code, FE_OK);
    ASSERT_EQ(r.Nodes.size(), std::size_t(121 * NODE_VALUES));
    ASSERT_EQ(r.Elements.size(), std::size_t(100 * 12));
    for (int n = 0; n < 121; ++n) {
        EXPECT_NEAR(r.Nodes[n * NODE_VALUES + NODE_W], 0.01, 1e-6) << n;
        EXPECT_NEAR(r.Nodes[n * NODE_VALUES + NODE_MX], 0.0, 1e-6) << n;
        EXPECT_NEAR(r.Nodes[n * NODE_VALUES + 0], 0.02, 1e-6) << n; // pressure = q
    }
    EXPECT_NEAR(r.Sums[SUM_LOAD], 0.02 * 400.0, 1e-9);
    EXPECT_NEAR(r.Sums[SUM_BEDDING_FORCE], r.Sums[SUM_LOAD], 1e-6);
    EXPECT_NEAR(r.Sums[SUM_BEDDED_AREA], 400.0, 1e-9);
}

} // namespace

namespace {

/// An end plate 20 x 30 cm with two bolts at the top, pulled up by a line load near them and
/// pressed down by one near the bottom edge.
TEST_MODEL Bolted_Plate()
{
    TEST_MODEL m;
    m.Lx = 20.0;
    m.Ly = 30.0;
    m.T = 1.5;
    m.Ndx = 20;
    m.Ndy = 30;
    m.Bedding = 5.0;
    m.Lines = {{4.0, 20.0, 16.0, 20.0, -2.0, -2.0}, {4.0, 5.0, 16.0, 5.0, 1.0, 1.0}};
    m.Anchors = {{4.0, 25.0, -1.0, 0.0}, {16.0, 25.0, -1.0, 0.0}}; // no rotational springs
    return m;
}

TEST(FemPl, LoadsBeddingAndAnchorsAreInEquilibrium)
{
    test_support::SCRATCH_DIR dir;
    int reported = 0;
    FE_PROGRESS_CALLBACKS last;
    last.Report_Iteration = [&](int iteration) { reported = iteration; };
    Set_FE_Progress_Callbacks(last);
    const RUN_OUTCOME r = Run_Model(dir, Bolted_Plate());
    Set_FE_Progress_Callbacks({});
    ASSERT_EQ(r.Code, FE_OK);
    // The run tells how far it iterated, as its progress reports said.
    EXPECT_GT(r.Iterations, 1);
    EXPECT_EQ(r.Iterations, reported);
    EXPECT_NEAR(r.Sums[SUM_LOAD], -2.0 * 12.0 + 1.0 * 12.0, 1e-9);
    // Both bolts in tension, the bedding pressed: q = N_b + N_a.
    ASSERT_EQ(r.Anchors.size(), 4u);
    EXPECT_LT(r.Anchors[0], 0.0);
    EXPECT_NEAR(r.Anchors[0], r.Anchors[2], 1e-6 * std::fabs(r.Anchors[0]));
    EXPECT_GT(r.Sums[SUM_BEDDING_FORCE], 0.0);
    EXPECT_NEAR(r.Sums[SUM_BEDDING_FORCE] + r.Sums[SUM_ANCHOR_FORCE], r.Sums[SUM_LOAD], 0.01 * 12.0);
    EXPECT_NEAR(r.Anchors[0] + r.Anchors[2], r.Sums[SUM_ANCHOR_FORCE], 1e-9);
}

TEST(FemPl, MeshFileAndRecordSizes)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Area_Load = 0.01;
    model.Anchors = {{5.0, 5.0}};
    const RUN_OUTCOME r = Run_Model(dir, model);
    ASSERT_EQ(r.Code, FE_OK);
    EXPECT_EQ(r.Elements.size() * 8, 9600u);
    EXPECT_EQ(r.Nodes.size() * 8, 11616u);
    EXPECT_EQ(r.Anchors.size() * 8, 16u);
    const std::string mesh = test_support::Read_File(dir.File("Pos 1_01.net"));
    std::istringstream lines(mesh);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.size(), 95u);
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("121 100 4 1 0 ", 0), 0u) << line;
    for (int i = 0; i < 123; ++i) { // the heading and the 121 nodes
        std::getline(lines, line);
    }
    EXPECT_EQ(line, "#ELEMENTVERZEICHNIS mit zugeh. Knotennummern");
    std::getline(lines, line);
    EXPECT_EQ(line, "       0      11      12       1");
    EXPECT_FALSE(std::filesystem::exists(dir.File("Pos 1_01b.tmp")));
}

TEST(FemPl, MeshFileCoordinatesAreThoseOfPrintfAndTheRecordReadsThemBack)
{
    // Elements 0.0625 cm wide lay nodes on exact binary ties of the third decimal (0.0625, 0.1875, ...), which
    // printf rounds to even; a plate 12,000,000 cm long gives coordinates wider than their field of ten.
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Lx = 1.0, model.Ndx = 16;
    model.Ly = 12000000.0, model.Ndy = 10;
    model.Area_Load = 0.01;
    model.Anchors = {{0.1875, 1200000.0}};
    const RUN_OUTCOME r = Run_Model(dir, model);
    const FE_MESH& mesh = r.Results.Mesh;
    ASSERT_EQ(mesh.Node_Count(), 17 * 11);
    std::istringstream lines(test_support::Read_File(dir.File("Pos 1_01.net")));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    std::getline(lines, line);
    EXPECT_EQ(line, "#KOORDINATEN der Knoten");
    char expected[64];
    for (int n = 0; n < mesh.Node_Count(); ++n) {
        const double x = (n / 11) * 0.0625, y = (n % 11) * 1200000.0;
        std::getline(lines, line);
        std::snprintf(expected, sizeof expected, "%10.3f%10.3f", x, y);
        EXPECT_EQ(line, expected) << n;
        std::snprintf(expected, sizeof expected, "%.3f", x);
        EXPECT_EQ(mesh.Node_X[n], std::strtod(expected, nullptr)) << n;
        EXPECT_EQ(mesh.Node_Y[n], y) << n;
    }
    EXPECT_EQ(mesh.Node_X[11], 0.062); // the tie 0.0625 to even
    std::getline(lines, line);
    EXPECT_EQ(line, "#ELEMENTVERZEICHNIS mit zugeh. Knotennummern");
    std::getline(lines, line);
    EXPECT_EQ(line, "       0      11      12       1");
    for (int e = 1; e < mesh.Element_Count(); ++e) {
        std::getline(lines, line);
    }
    std::getline(lines, line);
    EXPECT_EQ(line, "#ANKERKNOTEN: Koordinaten");
    std::getline(lines, line);
    EXPECT_EQ(line, "     0.1881200000.000");
    EXPECT_EQ(mesh.Anchor_X[0], 0.188);
}

struct ERROR_CASE
{
    const char* Name;
    int Code;
    TEST_MODEL Model;
};

std::vector<ERROR_CASE> Error_Cases()
{
    std::vector<ERROR_CASE> cases;
    TEST_MODEL m = Bolted_Plate();
    m.Max_Iterations = 0;
    cases.push_back({"no iterations", FE_NO_ITERATIONS, m});
    m = Bolted_Plate();
    m.Max_Iterations = 3; // the end plate needs at least six
    cases.push_back({"iteration limit", FE_ITERATION_LIMIT_REACHED, m});
    m = Bolted_Plate();
    m.Lines.push_back({-5.0, 10.0, 10.0, 10.0, 1.0, 1.0});
    cases.push_back({"line beyond the mesh", FE_LOAD_OUTSIDE_PLATE, m});
    m = Bolted_Plate();
    m.Outline = " 1 /\n 1 4 /\n 1 /\n 0.0 0.0 20.0 15.0 /\n";
    cases.push_back({"line outside the outline", FE_LOAD_OUTSIDE_PLATE, m});
    m = Bolted_Plate();
    m.Overload_Check = 1;
    m.Anchors = {{4.0, 25.0, -1.0, 0.0, 0.8, 1.6, 5.0}, {16.0, 25.0, -1.0, 0.0, 0.8, 1.6, 5.0}};
    m.Lines = {{4.0, 20.0, 16.0, 20.0, -2.0, -2.0}};
    cases.push_back({"anchor overload", FE_ANCHOR_OVERLOAD, m});
    m = Bolted_Plate();
    m.Plastic = 1;
    m.Limit_Strain = 1e-6;
    cases.push_back({"edge strain", FE_EDGE_STRAIN_TOO_HIGH, m});
    m = Bolted_Plate();
    m.Anchors = {{4.0, 25.0}, {16.0, 25.0}}; // the default rotational springs
    cases.push_back({"anchor moments", FE_ANCHOR_MOMENT_TOO_HIGH, m});
    m = Bolted_Plate();
    m.Bedding = 0.0;
    m.Anchors.clear();
    cases.push_back({"floating plate", FE_SINGULAR, m});
    m = Bolted_Plate();
    m.Anchors.resize(302, TEST_ANCHOR{5.0, 5.0});
    cases.push_back({"too many anchors", FE_MODEL_FILE_MALFORMED, m});
    return cases;
}

TEST(FemPl, EveryErrorCodeHasAModelThatProvokesIt)
{
    for (const ERROR_CASE& c : Error_Cases()) {
        test_support::SCRATCH_DIR dir;
        const RUN_OUTCOME r = Run_Model(dir, c.Model);
        EXPECT_EQ(r.Code, c.Code) << c.Name;
        const bool written = c.Code == FE_ITERATION_LIMIT_REACHED || c.Code == FE_EDGE_STRAIN_TOO_HIGH ||
                             c.Code == FE_ANCHOR_MOMENT_TOO_HIGH;
        EXPECT_EQ(r.Nodes.empty(), !written) << c.Name;
    }
}

TEST(FemPl, UnreadableAndMalformedModelFilesAreErrors)
{
    test_support::SCRATCH_DIR dir;
    const FE_RUN_OUTPUT missing = fem_pl(dir.File("missing.fin"), 1);
    EXPECT_EQ(missing.Code, FE_MODEL_FILE_UNREADABLE);
    EXPECT_EQ(missing.Sums[0], 0.0);
    EXPECT_FALSE(missing.Results.Mesh.Held());
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.ele")));
    const std::string bad = dir.File("bad.fin");
    for (const char* text : {"", " 2 /\n 20.0 abc 1.0 10 10 /\n", " 2 /\n inf 20.0 1.0 10 10 /\n",
                             " 2 /\n 20.0 20.0 1.0 10 10 /\n 21000 /\n 1 2 /\n"}) {
        test_support::Write_File(bad, text);
        EXPECT_EQ(fem_pl(bad, 1).Code, FE_MODEL_FILE_MALFORMED) << text;
    }
}

TEST(FemPl, AbortEndsTheRunWithoutResults)
{
    test_support::SCRATCH_DIR dir;
    Set_FE_Progress_Callbacks({{}, {}, [] { return true; }});
    const RUN_OUTCOME r = Run_Model(dir, Bolted_Plate());
    Set_FE_Progress_Callbacks({});
    EXPECT_EQ(r.Code, FE_ABORTED);
    EXPECT_TRUE(r.Nodes.empty());

    // Stopped in the run on the halved mesh that gives Bolted_Plate its start: the whole run ends there.
    int iterations = 0;
    Set_FE_Progress_Callbacks({[&](int) { ++iterations; }, {}, [&] { return iterations >= 2; }});
    const RUN_OUTCOME in_start = Run_Model(dir, Bolted_Plate());
    Set_FE_Progress_Callbacks({});
    EXPECT_EQ(in_start.Code, FE_ABORTED);
    EXPECT_EQ(iterations, 2);
    EXPECT_TRUE(in_start.Nodes.empty());
}

TEST(FemPl, WithinTheMemoryBudgetTheMatrixCopyGoesToTheScratchFileAndTheResultsStayTheSame)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model = Bolted_Plate();
    // About 244 MB of band matrix with the vectors and the index of its kept entries: that fits into 256 MB, with
    // the 16 MB of kept values it does not.
    model.Ndx = 200;
    model.Ndy = 127;
    model.Max_Iterations = 2;
    // A yielding plastic plate: in memory its steps take the band road, with the scratch file the skyline road.
    TEST_MODEL plastic_model = model;
    plastic_model.T = 1.0;
    plastic_model.Lines = {{4.0, 20.0, 16.0, 20.0, -6.0, -6.0}, {4.0, 5.0, 16.0, 5.0, 3.0, 3.0}};
    plastic_model.Anchors = {{4.0, 25.0, -1.0, 0.0}, {16.0, 25.0, -1.0, 0.0}};
    plastic_model.Plastic = 1;
    plastic_model.Max_Iterations = 3;
    Set_Sparse_Cholesky_Equations(std::numeric_limits<int>::max()); // the band road, whose matrix has a copy
    const RUN_OUTCOME in_memory = Run_Model(dir, model);
    const RUN_OUTCOME plastic_in_memory = Run_Model(dir, plastic_model);
    ::setenv("ZOVUVAD", "1", 1); // raised to 256 MB
    const RUN_OUTCOME on_file = Run_Model(dir, model);
    const RUN_OUTCOME plastic_on_file = Run_Model(dir, plastic_model);
    model.Ndy = 200;
    const RUN_OUTCOME too_big = Run_Model(dir, model);
    // The sparse Cholesky's factor of the same mesh (121,203 equations) is a fraction of the band's 590 MB.
    Set_Sparse_Cholesky_Equations(0);
    const RUN_OUTCOME sparse = Run_Model(dir, model);
    ::unsetenv("ZOVUVAD");
    EXPECT_EQ(sparse.Code, FE_ITERATION_LIMIT_REACHED);
    EXPECT_FALSE(sparse.Nodes.empty());
    EXPECT_EQ(in_memory.Code, FE_ITERATION_LIMIT_REACHED);
    EXPECT_EQ(on_file.Code, FE_ITERATION_LIMIT_REACHED);
    EXPECT_EQ(on_file.Nodes, in_memory.Nodes);
    EXPECT_GT(plastic_in_memory.Sums[SUM_PLASTIC_DEPTH], 0.0);
    EXPECT_EQ(plastic_on_file.Nodes, plastic_in_memory.Nodes);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Pos 1_01b.tmp")));
    EXPECT_EQ(too_big.Code, FE_OUT_OF_MEMORY);
    EXPECT_TRUE(too_big.Nodes.empty());
}

} // namespace

namespace {

/// Largest principal moment magnitude over the node records.
double Largest_Principal_Moment(const std::vector<double>& nodes)
{
    double largest = 0.0;
    for (std::size_t n = 0; n + NODE_VALUES <= nodes.size(); n += NODE_VALUES) {
        const double mx = nodes[n + 1], my = nodes[n + 2], mxy = nodes[n + 3];
        const double root = std::sqrt(0.25 * (mx - my) * (mx - my) + mxy * mxy);
        largest = std::max({largest, std::fabs(0.5 * (mx + my) + root), std::fabs(0.5 * (mx + my) - root)});
    }
    return largest;
}

TEST(FemPl, PlasticPlateCapsTheMomentsThatTheElasticPlateExceeds)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model = Bolted_Plate();
    model.T = 1.0;
    model.Lines = {{4.0, 20.0, 16.0, 20.0, -6.0, -6.0}, {4.0, 5.0, 16.0, 5.0, 3.0, 3.0}};
    model.Anchors = {{4.0, 25.0, -1.0, 0.0}, {16.0, 25.0, -1.0, 0.0}};
    const RUN_OUTCOME elastic = Run_Model(dir, model);
    model.Plastic = 1;
    const RUN_OUTCOME plastic = Run_Model(dir, model);
    ASSERT_EQ(elastic.Code, FE_OK);
    ASSERT_EQ(plastic.Code, FE_OK);
    const double m_plastic = model.F_y * model.T * model.T / 4.0;
    EXPECT_GT(Largest_Principal_Moment(elastic.Nodes), 1.2 * m_plastic);
    // von Mises in plane stress allows up to 2/sqrt(3) of the uniaxial plastic moment.
    EXPECT_LT(Largest_Principal_Moment(plastic.Nodes), 2.0 / std::sqrt(3.0) * m_plastic);
    EXPECT_GT(plastic.Sums[SUM_EDGE_STRAIN], model.F_y / model.E * 1000.0);
    EXPECT_GT(plastic.Sums[SUM_PLASTIC_DEPTH], 0.0);
    EXPECT_NEAR(plastic.Sums[SUM_BEDDING_FORCE] + plastic.Sums[SUM_ANCHOR_FORCE], plastic.Sums[SUM_LOAD], 0.02 * 36.0);
}

// The plastic plate of an IPE 240 on a 160 x 380 x 15 plate with eight M16 (the end-plate analysis's model of its
// first combination, M_y = 50 kNm and V_z = 60 kN in the fourth example). On 21 x 50, 32 x 76 and 40 x 95 elements
// a whole Newton step threw the rotation of a node beside the compression flange from one plastic hinge to the
// opposite one, ever further, until the edge strain passed its limit of 75 per mille (code 13). Settled, the
// bedding and the anchors carry the load (statics) and the largest edge strain stays near 3.3 per mille (the
// strain of the 20 x 48 mesh, on which the whole step always settled, is 3.75).
TEST(FemPl, ThePlasticPlateSettlesOnFineMeshesWhereWholeStepsSwung)
{
    test_support::SCRATCH_DIR dir;
    const std::string head = " 2 /\n";
    const std::string rest = R"( 21000.000000 /
 9 18 /
 2.000000 7.163333 /
 14.000000 7.163333 /
 2.000000 7.490000 /
 14.000000 7.490000 /
 2.000000 7.816667 /
 14.000000 7.816667 /
 2.000000 30.183333 /
 14.000000 30.183333 /
 2.000000 30.510000 /
 14.000000 30.510000 /
 2.000000 30.836667 /
 14.000000 30.836667 /
 8.206667 7.490000 /
 8.206667 30.510000 /
 8.000000 7.490000 /
 8.000000 30.510000 /
 7.793333 7.490000 /
 7.793333 30.510000 /
 2 100.000000 /
 14000.000000 -1.000000 0.000000 /
 0.000000e+00 /
 0.000000e+00 /
 0 1 3.668914e+00 3.668914e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 /
 2 3 3.668914e+00 3.668914e+00 0.000000e+00 0.000000e+00 9.800000e-01 1.000000e+00 /
 4 5 3.668914e+00 3.668914e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 /
 6 7 -4.360411e+00 -4.360411e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 /
 8 9 -4.360411e+00 -4.360411e+00 0.000000e+00 0.000000e+00 9.800000e-01 1.000000e+00 /
 10 11 -4.360411e+00 -4.360411e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 /
 12 13 2.321149e+00 -2.758627e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 /
 14 15 2.321149e+00 -2.758627e+00 0.000000e+00 0.000000e+00 6.200000e-01 1.000000e+00 /
 16 17 2.321149e+00 -2.758627e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 /
 8 1 0.950000 /
 4.000000 3.500000 14322.959739 0.000000 1.254250 1.254250 107.182800 0.000000 /
 12.000000 3.500000 14322.959739 0.000000 1.254250 1.254250 107.182800 0.000000 /
 4.000000 11.500000 14322.959739 0.000000 1.254250 1.254250 107.182800 0.000000 /
 12.000000 11.500000 14322.959739 0.000000 1.254250 1.254250 107.182800 0.000000 /
 4.000000 26.500000 14322.959739 0.000000 1.254250 1.254250 107.182800 0.000000 /
 12.000000 26.500000 14322.959739 0.000000 1.254250 1.254250 107.182800 0.000000 /
 4.000000 34.500000 14322.959739 0.000000 1.254250 1.254250 107.182800 0.000000 /
 12.000000 34.500000 14322.959739 0.000000 1.254250 1.254250 107.182800 0.000000 /
 1 /
 50 /
 0.005000 1.000000 /
 0 /
 0 /
 1 /
 22.325000 0.235000 75.000000 0.616441 /
)";
    struct MESH
    {
        int X, Y;
    };
    for (const MESH mesh : {MESH{21, 50}, MESH{32, 76}, MESH{40, 95}}) {
        const std::string name = dir.File("Pos 1_01.fin");
        test_support::Write_File(name, head + " 16.000000 38.000000 1.500000 " + std::to_string(mesh.X) + " " +
                                           std::to_string(mesh.Y) + " /\n" + rest);
        const FE_RUN_OUTPUT r = fem_pl(name, 1);
        EXPECT_EQ(r.Code, FE_OK) << mesh.X << " x " << mesh.Y;
        EXPECT_NEAR(r.Sums[SUM_BEDDING_FORCE] + r.Sums[SUM_ANCHOR_FORCE], r.Sums[SUM_LOAD],
                    0.01 * r.Sums[SUM_BEDDING_FORCE])
            << mesh.X << " x " << mesh.Y;
        EXPECT_LT(r.Sums[SUM_EDGE_STRAIN], 5.0) << mesh.X << " x " << mesh.Y;
    }
}

} // namespace

namespace {

TEST(FemPl, LinearKindHoldsThePlateOnItsAnchors)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Kind = 1;
    model.Bedding = 0.0;
    model.Area_Load = 0.01;
    // k = -1 keeps its meaning for this kind: the anchor's node is held.
    model.Anchors = {{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}};
    const RUN_OUTCOME r = Run_Model(dir, model);
    ASSERT_EQ(r.Code, FE_OK);
    EXPECT_NEAR(r.Sums[SUM_LOAD], 4.0, 1e-9);
    EXPECT_NEAR(r.Sums[SUM_ANCHOR_FORCE], -4.0, 1e-6);
    for (int a = 0; a < 4; ++a) {
        EXPECT_NEAR(r.Anchors[2 * a], -1.0, 1e-6) << a; // a quarter each, by symmetry
    }
    EXPECT_NEAR(r.Sums[SUM_BEDDED_AREA], 400.0, 1e-9);
}

TEST(FemPl, HalfSpaceKindCarriesTheLoadOnTheBedding)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Kind = 3;
    model.Area_Load = 0.01;
    model.Lines = {{5.0, 10.0, 15.0, 10.0, 1.0, 1.0}};
    const RUN_OUTCOME r = Run_Model(dir, model);
    ASSERT_TRUE(r.Code == FE_OK || r.Code == FE_ITERATION_LIMIT_REACHED) << r.Code;
    EXPECT_NEAR(r.Sums[SUM_LOAD], 14.0, 1e-9);
    EXPECT_NEAR(r.Sums[SUM_BEDDING_FORCE], r.Sums[SUM_LOAD], 0.02 * 14.0);
}

} // namespace

namespace {

TEST(FemPl, BeddedAreaCountsOnlyThePlateInsideItsOutline)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Ndx = model.Ndy = 40;
    model.Area_Load = 0.01;
    model.Outline = " 1 /\n 1 4 /\n 2 /\n 10.0 10.0 8.0 0.0 /\n"; // a round plate of radius 8 cm
    const RUN_OUTCOME r = Run_Model(dir, model);
    ASSERT_EQ(r.Code, FE_OK);
    EXPECT_NEAR(r.Sums[SUM_BEDDED_AREA], M_PI * 64.0, 0.01 * M_PI * 64.0);
}

TEST(FemPl, LaterCombinationsOfTheLinearKindAppendTheirBlocks)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Kind = 1;
    model.Area_Load = 0.01;
    model.Anchors = {{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}};
    const RUN_OUTCOME first = Run_Model(dir, model, 1);
    model.Area_Load = 0.02;
    const RUN_OUTCOME second = Run_Model(dir, model, 2);
    ASSERT_EQ(second.Code, FE_OK);
    ASSERT_EQ(second.Elements.size() * 8, 2 * 9600u);
    EXPECT_TRUE(std::equal(first.Elements.begin(), first.Elements.end(), second.Elements.begin()));
    // The second block holds twice the first one's deflections.
    EXPECT_NEAR(second.Elements[1200 + 10], 2.0 * first.Elements[10], 1e-12);
    const RUN_OUTCOME again = Run_Model(dir, model, 1);
    EXPECT_EQ(again.Elements.size() * 8, 9600u);
}

TEST(FemPl, AResultFileThatCannotBeWrittenIsAnError)
{
    test_support::SCRATCH_DIR dir;
    std::filesystem::create_directory(dir.File("Pos 1_01.kne"));
    test_support::Write_File(dir.File("Pos 1_01.kne/keeps the folder"), "");
    const RUN_OUTCOME r = Run_Model(dir, TEST_MODEL{});
    EXPECT_EQ(r.Code, FE_RESULT_WRITE_FAILED);
}

TEST(FemPl, TablesBeyondTheirLimitsAreRefused)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Lines.resize(101, TEST_LINE{1.0, 1.0, 2.0, 2.0, 1.0, 1.0});
    const RUN_OUTCOME lines = Run_Model(dir, model); // also 202 load nodes
    EXPECT_EQ(lines.Code, FE_MODEL_FILE_MALFORMED);
    model.Lines.resize(100);
    model.Area_Load = 0.01;
    EXPECT_EQ(Run_Model(dir, model).Code, FE_OK);
}

} // namespace

namespace {

TEST(FemPl, AYieldedAnchorHoldsNoMoreThanItsCapacity)
{
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model = Bolted_Plate();
    const double elastic = -Run_Model(dir, model).Anchors[0];
    const double capacity = 0.9 * elastic;
    model.Anchors = {{4.0, 25.0, -1.0, 0.0, 0.8, 1.6, capacity}, {16.0, 25.0, -1.0, 0.0, 0.8, 1.6, capacity}};
    const RUN_OUTCOME r = Run_Model(dir, model);
    ASSERT_EQ(r.Code, FE_OK);
    for (const int a : {0, 2}) {
        EXPECT_GE(r.Anchors[a], -capacity - 1e-9);
        EXPECT_LT(r.Anchors[a], -0.8 * capacity); // it does carry load, up to its limit
    }
    EXPECT_NEAR(r.Sums[SUM_BEDDING_FORCE] + r.Sums[SUM_ANCHOR_FORCE], r.Sums[SUM_LOAD], 0.02 * 12.0);
}

} // namespace

namespace {

TEST(FemPl, ALimitPressureBelowTheLoadLosesEquilibriumAndFails)
{
    // 0.02 kN/cm² on 20 x 20 cm = 8 kN; the bedding may press at most 0.01 kN/cm², 4 kN over the whole plate, and
    // nothing else holds the plate: no state carries the load.
    test_support::SCRATCH_DIR dir;
    TEST_MODEL model;
    model.Area_Load = 0.02;
    model.Bedding = 2.0;
    model.Limit_Pressure = 0.01;
    const RUN_OUTCOME r = Run_Model(dir, model);
    EXPECT_EQ(r.Code, FE_EQUILIBRIUM_LOST);
    EXPECT_LE(r.Sums[SUM_BEDDING_FORCE], 0.01 * 400.0 + 1e-6); // the sums show what the bedding could carry

    // A limit above the load leaves the settlement of the unlimited bedding: 0.02 / 2 = 0.01 cm.
    model.Limit_Pressure = 0.03;
    const RUN_OUTCOME sound = Run_Model(dir, model);
    ASSERT_EQ(sound.Code, FE_OK);
    EXPECT_NEAR(sound.Nodes[60 * NODE_VALUES + NODE_W], 0.01, 1e-6);
    EXPECT_NEAR(sound.Sums[SUM_BEDDING_FORCE], sound.Sums[SUM_LOAD], 1e-6);
}

} // namespace

namespace {

/// Runs the model and counts its solutions.
RUN_OUTCOME Run_Counting(const test_support::SCRATCH_DIR& dir, const TEST_MODEL& model, START start, int& solutions)
{
    solutions = 0;
    FE_PROGRESS_CALLBACKS counting;
    counting.Report_Iteration = [&](int) { ++solutions; };
    Set_FE_Progress_Callbacks(counting);
    RUN_OUTCOME r = Run_Model(dir, model, 1, start);
    Set_FE_Progress_Callbacks({});
    return r;
}

/// The yielding plastic plate of the memory test on the mesh of Bolted_Plate.
TEST_MODEL Yielding_Plate()
{
    TEST_MODEL m = Bolted_Plate();
    m.T = 1.0;
    m.Lines = {{4.0, 20.0, 16.0, 20.0, -6.0, -6.0}, {4.0, 5.0, 16.0, 5.0, 3.0, 3.0}};
    m.Plastic = 1;
    return m;
}

/// The largest difference of the deflections of two runs, and their range in the second.
struct DEFLECTION_GAP
{
    double Largest = 0.0, Range = 0.0;
};

DEFLECTION_GAP Deflection_Gap(const RUN_OUTCOME& a, const RUN_OUTCOME& b)
{
    DEFLECTION_GAP gap;
    double w_max = 0.0, w_min = 0.0;
    for (std::size_t n = 0; n + NODE_VALUES <= b.Nodes.size() && n < a.Nodes.size(); n += NODE_VALUES) {
        gap.Largest = std::max(gap.Largest, std::fabs(a.Nodes[n + NODE_W] - b.Nodes[n + NODE_W]));
        w_max = std::max(w_max, b.Nodes[n + NODE_W]), w_min = std::min(w_min, b.Nodes[n + NODE_W]);
    }
    gap.Range = w_max - w_min;
    return gap;
}

TEST(FemPl, AWarmStartEndsAsNearToTheEquilibriumAsTheColdStart)
{
    struct CASE
    {
        const char* Name;
        TEST_MODEL Model;
    };
    for (const CASE& c : {CASE{"elastic", Bolted_Plate()}, CASE{"plastic", Yielding_Plate()}}) {
        test_support::SCRATCH_DIR dir;
        // The next combination: the same load 10 % lower.
        TEST_MODEL next = c.Model;
        for (auto& line : next.Lines) {
            line.Q_Start *= 0.9, line.Q_End *= 0.9;
        }
        // The equilibrium, to a fiftieth of the iteration's tolerance of 0.005.
        TEST_MODEL settled = next;
        settled.Tolerance = 0.0001;
        settled.Max_Iterations = 200;
        const RUN_OUTCOME equilibrium = Run_Model(dir, settled);
        int cold_solutions = 0, warm_solutions = 0;
        const RUN_OUTCOME cold = Run_Counting(dir, next, COLD_START, cold_solutions);
        Run_Model(dir, c.Model);
        const RUN_OUTCOME warm = Run_Counting(dir, next, WARM_START, warm_solutions);
        ASSERT_EQ(equilibrium.Code, FE_OK) << c.Name;
        ASSERT_EQ(cold.Code, FE_OK) << c.Name;
        ASSERT_EQ(warm.Code, FE_OK) << c.Name;
        ASSERT_EQ(warm.Nodes.size(), cold.Nodes.size());
        // The cold start climbs the bedding ramp (six solutions at least); the warm one starts at its top.
        EXPECT_GE(cold_solutions, 6) << c.Name;
        EXPECT_LT(warm_solutions, cold_solutions) << c.Name;
        // The iteration ends when no deflection changes by more than 0.005 of their range. The elastic plate is then
        // within that of its equilibrium; the plastic plate, whose steps approach it slowly, may stop further off
        // (the cold start here 2 % of the range). The warm start ends no further off than the cold start, give or
        // take the tolerance, and so do the bolt forces.
        const DEFLECTION_GAP cold_gap = Deflection_Gap(cold, equilibrium);
        const DEFLECTION_GAP warm_gap = Deflection_Gap(warm, equilibrium);
        const double tolerance = 0.005 * cold_gap.Range;
        EXPECT_LE(warm_gap.Largest, cold_gap.Largest + tolerance) << c.Name;
        if (!c.Model.Plastic) {
            EXPECT_LE(Deflection_Gap(warm, cold).Largest, tolerance) << c.Name;
        }
        for (const int a : {0, 2}) {
            const double f = equilibrium.Anchors[a];
            EXPECT_LE(std::fabs(warm.Anchors[a] - f), std::fabs(cold.Anchors[a] - f) + 0.005 * std::fabs(f)) << c.Name;
        }
        // A load turned round presses elsewhere: it starts cold, as if nothing were kept.
        TEST_MODEL turned = c.Model;
        for (auto& line : turned.Lines) {
            line.Q_Start = -line.Q_Start, line.Q_End = -line.Q_End;
        }
        int alone_solutions = 0, turned_solutions = 0;
        const RUN_OUTCOME alone = Run_Counting(dir, turned, COLD_START, alone_solutions);
        Run_Model(dir, c.Model);
        const RUN_OUTCOME after = Run_Counting(dir, turned, WARM_START, turned_solutions);
        EXPECT_EQ(turned_solutions, alone_solutions) << c.Name;
        EXPECT_EQ(after.Nodes, alone.Nodes) << c.Name;
    }
}

/// Runs the model and counts the solutions of its own mesh: the iteration numbers start again at 1 after a run on a
/// coarser mesh.
RUN_OUTCOME Run_Counting_Own_Mesh(const test_support::SCRATCH_DIR& dir, const TEST_MODEL& model, START start,
                                  int& all_solutions, int& own_solutions)
{
    all_solutions = own_solutions = 0;
    FE_PROGRESS_CALLBACKS counting;
    counting.Report_Iteration = [&](int iteration) {
        ++all_solutions;
        own_solutions = iteration;
    };
    Set_FE_Progress_Callbacks(counting);
    RUN_OUTCOME r = Run_Model(dir, model, 1, start);
    Set_FE_Progress_Callbacks({});
    return r;
}

TEST(FemPl, WithoutAKeptStartTheElasticPlateStartsFromItsRunOnTheHalvedMesh)
{
    // Bolted_Plate's 20 x 30 elements halve to 10 x 15: that run climbs the bedding ramp (six solutions at least), and
    // its deflections give the 20 x 30 run a start at the full bedding that ends in fewer than the ramp's six.
    test_support::SCRATCH_DIR dir;
    TEST_MODEL settled = Bolted_Plate();
    settled.Tolerance = 0.0001; // a fiftieth of the iteration's tolerance of 0.005
    settled.Max_Iterations = 200;
    const RUN_OUTCOME equilibrium = Run_Model(dir, settled);
    int all = 0, own = 0;
    const RUN_OUTCOME r = Run_Counting_Own_Mesh(dir, Bolted_Plate(), COLD_START, all, own);
    ASSERT_EQ(equilibrium.Code, FE_OK);
    ASSERT_EQ(r.Code, FE_OK);
    EXPECT_GE(all - own, 6);
    EXPECT_LT(own, 6);
    // It ends, as any start, where no deflection changes by more than 0.005 of their range: the elastic plate is then
    // within that of its equilibrium, and so are the bolt forces.
    const DEFLECTION_GAP gap = Deflection_Gap(r, equilibrium);
    EXPECT_LE(gap.Largest, 0.005 * gap.Range);
    for (const int a : {0, 2}) {
        EXPECT_NEAR(r.Anchors[a], equilibrium.Anchors[a], 0.005 * std::fabs(equilibrium.Anchors[a]));
    }
    // A mesh that halves twice starts from the run on its halved mesh, which starts from the run on its quartered
    // mesh: only that one climbs the ramp.
    TEST_MODEL fine = Bolted_Plate();
    fine.Ndx = 40, fine.Ndy = 60;
    int starts = 0, ramp = 0;
    FE_PROGRESS_CALLBACKS counting;
    counting.Report_Iteration = [&](int iteration) {
        starts += iteration == 1 ? 1 : 0;
        ramp = starts == 1 ? iteration : ramp;
    };
    Set_FE_Progress_Callbacks(counting);
    const RUN_OUTCOME twice = Run_Model(dir, fine);
    Set_FE_Progress_Callbacks({});
    ASSERT_EQ(twice.Code, FE_OK);
    EXPECT_EQ(starts, 3);
    EXPECT_GE(ramp, 6);
    // The plastic plate and a mesh too coarse to halve start cold: they climb the ramp on their own mesh.
    TEST_MODEL coarse = Bolted_Plate();
    coarse.Ndx = 10, coarse.Ndy = 15;
    for (const TEST_MODEL& model : {Yielding_Plate(), coarse}) {
        Run_Counting_Own_Mesh(dir, model, COLD_START, all, own);
        EXPECT_EQ(own, all);
        EXPECT_GE(own, 6);
    }
}

TEST(FemPl, ALoadSearchsTrialStartsOnTheLineThroughTwoKeptTrials)
{
    // Anchors whose capacity is their force under the load yield above it: beyond it the deflections grow along a
    // straight line in the load's factor, not in proportion to it. Trials of a load search at 1.08 and 1.00 times the
    // load, then one at 1.04: started on the line through the two (the elastic plate), it needs fewer solutions than
    // from the nearer one scaled alone (here 2 against 3), and ends within the iteration's tolerance of a cold start.
    test_support::SCRATCH_DIR dir;
    const double capacity = -Run_Model(dir, Bolted_Plate()).Anchors[0];
    const auto scaled = [capacity](double factor) {
        TEST_MODEL m = Bolted_Plate();
        m.Anchors = {{4.0, 25.0, -1.0, 0.0, 0.8, 1.6, capacity}, {16.0, 25.0, -1.0, 0.0, 0.8, 1.6, capacity}};
        for (auto& line : m.Lines) {
            line.Q_Start *= factor, line.Q_End *= factor;
        }
        return m;
    };
    const RUN_OUTCOME cold = Run_Model(dir, scaled(1.04));
    int alone_solutions = 0, line_solutions = 0;
    Run_Model(dir, scaled(1.08));
    const RUN_OUTCOME alone = Run_Counting(dir, scaled(1.04), WARM_START, alone_solutions);
    Run_Model(dir, scaled(1.08));
    Run_Model(dir, scaled(1.00), 1, WARM_START);
    const RUN_OUTCOME line = Run_Counting(dir, scaled(1.04), WARM_START, line_solutions);
    ASSERT_EQ(cold.Code, FE_OK);
    ASSERT_EQ(alone.Code, FE_OK);
    ASSERT_EQ(line.Code, FE_OK);
    EXPECT_LT(line_solutions, alone_solutions);
    const DEFLECTION_GAP gap = Deflection_Gap(line, cold);
    EXPECT_LE(gap.Largest, 0.005 * gap.Range);
    for (const int a : {0, 2}) {
        EXPECT_NEAR(line.Anchors[a], cold.Anchors[a], 0.005 * std::fabs(cold.Anchors[a]));
    }
}

TEST(FemPl, TheSparseAndTheBandCholeskyGiveTheSameSolution)
{
    // Bolted_Plate has 21 x 31 nodes, 1,953 equations: below the sparse road's threshold unless it is lowered.
    for (const TEST_MODEL& model : {Bolted_Plate(), Yielding_Plate()}) {
        test_support::SCRATCH_DIR dir;
        const RUN_OUTCOME band = Run_Model(dir, model);
        Set_Sparse_Cholesky_Equations(1000);
        const RUN_OUTCOME sparse = Run_Model(dir, model);
        Set_Sparse_Cholesky_Equations(0);
        ASSERT_EQ(band.Code, FE_OK);
        ASSERT_EQ(sparse.Code, FE_OK);
        ASSERT_EQ(sparse.Nodes.size(), band.Nodes.size());
        double largest = 0.0;
        for (const double v : band.Nodes) {
            largest = std::max(largest, std::fabs(v));
        }
        // Two factorisations of one matrix: they differ by rounding only.
        for (std::size_t k = 0; k < band.Nodes.size(); ++k) {
            EXPECT_NEAR(sparse.Nodes[k], band.Nodes[k], 1e-9 * largest) << k;
        }
        for (std::size_t a = 0; a < band.Anchors.size(); ++a) {
            EXPECT_NEAR(sparse.Anchors[a], band.Anchors[a], 1e-9 * std::fabs(band.Anchors[0])) << a;
        }
    }
}

TEST(FemPl, RunsOnOneMeshSideBySideGiveTheBitsOfARunAlone)
{
    // The 40 x 60 mesh (7,503 equations, above the lowered threshold: the sparse road) starts from its runs on the
    // halved meshes (20 x 30 and 10 x 15, on the band road): four runs at once share the renumberings of all three
    // and the sparse analysis and layout of the first, each made once.
    constexpr int Runs = 4;
    TEST_MODEL fine = Bolted_Plate();
    fine.Ndx = 40, fine.Ndy = 60;
    Set_Sparse_Cholesky_Equations(5000);
    test_support::SCRATCH_DIR dir;
    const auto file = [&](int r, const char* suffix) {
        return dir.File("Pos " + std::to_string(r + 1) + "_01" + suffix);
    };
    const auto run = [&](int r) {
        test_support::Write_File(file(r, ".fin"), fine.Text());
        FE_START_STATES starts;
        return fem_pl(file(r, ".fin"), 1, &starts).Code;
    };
    std::vector<int> codes(Runs + 1, -1);
    {
        std::vector<std::jthread> side_by_side;
        for (int r = 0; r < Runs; ++r) {
            side_by_side.emplace_back([&, r] { codes[std::size_t(r)] = run(r); });
        }
    }
    codes[Runs] = run(Runs);
    Set_Sparse_Cholesky_Equations(0);
    const std::string alone = test_support::Read_File(file(Runs, ".kne"));
    ASSERT_EQ(codes[Runs], FE_OK);
    ASSERT_FALSE(alone.empty());
    for (int r = 0; r < Runs; ++r) {
        EXPECT_EQ(codes[std::size_t(r)], FE_OK) << "run " << r;
        EXPECT_TRUE(test_support::Read_File(file(r, ".kne")) == alone) << "run " << r;
    }
}

TEST(FemPl, TheSparseCholeskysParallelRegionsRunOnTheCallersThreadWithoutATeam)
{
    // CHOLMOD finds GOMP_parallel in the program's scope, as this lookup does. The OpenMP runtime's own entry would
    // form a team (the body would see level 1) and end it with a system call per region.
    using REGION_ENTRY = void (*)(void (*)(void*), void*, unsigned, unsigned);
    const auto entry = reinterpret_cast<REGION_ENTRY>(dlsym(RTLD_DEFAULT, "GOMP_parallel"));
    ASSERT_NE(entry, nullptr);
    struct SEEN
    {
        std::thread::id Thread;
        int Level = -1, Threads = 0;
    } seen;
    entry(
        [](void* data) {
            SEEN& s = *static_cast<SEEN*>(data);
            s.Thread = std::this_thread::get_id();
            s.Level = omp_get_level();
            s.Threads = omp_get_num_threads();
        },
        &seen, 4, 0);
    EXPECT_EQ(seen.Thread, std::this_thread::get_id());
    EXPECT_EQ(seen.Level, 0);
    EXPECT_EQ(seen.Threads, 1);
}

} // namespace

// The solver front end with the plate solver: statics of a solved plate, the retries after the iteration limit,
// the strips of the line loads within the solver's tables, and the results as a value.

#include "end_plate/analysis/fe_result_files.h"
#include "end_plate/analysis/line_loads.h"
#include "end_plate/analysis/solver_front_end.h"

#include "base/base_path.h"
#include "plate_fe/solver/fem_pl.h"
#include "sections/profiles/steel_profile.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

namespace {

STEEL_PROFILE IPE_300()
{
    STEEL_PROFILE p;
    p.type = PROFILE_I;
    p.h = 300.0, p.t_w = 7.1, p.b_o = p.b_u = 150.0, p.t_fo = p.t_fu = 10.7;
    p.values.y_s = -75.0, p.values.z_s = 150.0;
    return p;
}

/// A 200 x 400 x 20 mm plate with an IPE 300 at its centre and four bolts beside the flanges, under the forces.
struct PLATE_CASE
{
    STEEL_PROFILE Profile = IPE_300();
    FE_MODEL Model;
    FE_LINE_LOADS Loads;

    PLATE_CASE(double n, double m_y, int elements = 20)
    {
        Init_FE_Model(Model, 4, 32, 32, 0, {});
        Model.Analysis_Kind = FE_KIND_END_PLATE;
        Model.Size_X = 20.0, Model.Size_Y = 40.0, Model.Thickness = 2.0, Model.Modulus = 21000.0;
        Model.Elements_X = elements, Model.Elements_Y = 2 * elements;
        Model.Bedding_Modulus = 1000.0;
        Model.Max_Iterations = 100, Model.Tolerance = 0.005;
        Model.Refinement = 3;
        const double bolts[4][2] = {{5.0, 3.5}, {15.0, 3.5}, {5.0, 36.5}, {15.0, 36.5}};
        for (int i = 0; i < 4; ++i) {
            // M20 10.9: c_f twice its 2 kN/cm... stiffness in kN/cm, head radius 1.5 cm.
            Model.Anchors[std::size_t(i)] = {bolts[i][0], bolts[i][1], 2.0 * 5000.0, 0.0, 1.5, 1.5, -1.0, 0.0};
        }
        LINE_LOAD_SOURCE s;
        s.Profile = &Profile;
        s.X_0 = 100.0, s.Y_0 = 200.0;
        s.N = n, s.M_y = m_y;
        EXPECT_EQ(Build_FE_Line_Loads(s, Model, Loads, nullptr, 0, 0), LINE_LOADS_BUILT);
    }
};

class SolverFrontEnd : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Set_Base_Path(dir.File("Pos 7").c_str());
        options.File_Base = FE_Working_Base(3);
    }
    void TearDown() override { Set_Base_Path(nullptr); }
    test_support::SCRATCH_DIR dir;
    FE_SOLVE_OPTIONS options;
};

TEST_F(SolverFrontEnd, TensionIsCarriedByTheBoltsLessTheBedding)
{
    PLATE_CASE c(200e3, 0.0);
    const FE_SOLUTION s = Solve_Plate(c.Model, c.Loads, options);
    ASSERT_EQ(s.Code, 0);
    EXPECT_EQ(s.Error_Text, "");
    // The working files lie in the run's own folder, never beside the position, where another run could meet them.
    EXPECT_TRUE(std::filesystem::exists(FE_Working_Base(3) + ".fin"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("Pos 7_03.fin")));
    ASSERT_EQ(s.Anchors.size(), 4u);
    // Anchor forces are negative in tension; the bedding presses the plate edges back (prying).
    double bolts = 0.0;
    for (const FE_ANCHOR_DATA& a : s.Anchors) {
        bolts -= a.Force;
    }
    EXPECT_NEAR(bolts, -s.Sums[SUM_ANCHOR_FORCE], 1e-6 * bolts);
    EXPECT_NEAR(bolts - s.Sums[SUM_BEDDING_FORCE], 200.0, 2.0);
    EXPECT_GT(s.Sums[SUM_BEDDING_FORCE], 0.0);
    EXPECT_EQ(s.Tolerance, 0.005);
    Delete_FE_Files(3);
    EXPECT_FALSE(std::filesystem::exists(FE_Working_Base(3) + ".fin"));
    EXPECT_FALSE(std::filesystem::exists(FE_Working_Base(3) + ".kne"));
}

TEST_F(SolverFrontEnd, IterationLimitIsRetriedWithRelaxedTolerancesAndLowerPlasticLoads)
{
    PLATE_CASE c(100e3, 0.0, 10);
    c.Model.Max_Iterations = 1; // the solver needs more: every attempt ends at the limit
    c.Model.Plastic_Plate = 1;
    c.Model.Plastic_Limit_Stress = 23.5 * 0.95;
    const FE_SOLUTION s = Solve_Plate(c.Model, c.Loads, options);
    EXPECT_EQ(s.Code, 3);
    EXPECT_DOUBLE_EQ(s.Tolerance, 0.04);
    EXPECT_EQ(s.Error_Text, " maximale Iterationstiefe erreicht");
    // The last attempt's results are held, as the solver gives them at its limit.
    EXPECT_TRUE(s.Has_Results);
    std::ifstream file(FE_Working_Base(3) + ".fin");
    std::string line, record;
    while (std::getline(file, line)) {
        if (line.find("0.040000") == 1) {
            record = line;
        }
    }
    double tolerance = 0.0, factor = 0.0;
    ASSERT_EQ(std::sscanf(record.c_str(), " %lf %lf", &tolerance, &factor), 2) << record;
    EXPECT_NEAR(factor, std::pow(0.9, 4), 1e-6);
}

TEST_F(SolverFrontEnd, LineLoadStripsStayWithinTheSolverTables)
{
    PLATE_CASE c(100e3, 0.0, 10);
    c.Model.Max_Iterations = 1;
    c.Model.Refinement = 2; // made odd: 3 strips of 3 lines fit
    EXPECT_EQ(Solve_Plate(c.Model, c.Loads, options).Model.Refinement, 3);

    // 34 lines in 3 strips exceed 100 line loads; 2 strips (68) fit.
    c.Model.Load_Nodes.assign(68, FE_POINT{});
    c.Model.Line_Loads.clear();
    Init_FE_Line_Loads(c.Loads, 34);
    c.Loads.Combination = 1;
    for (int i = 0; i < 34; ++i) {
        c.Model.Load_Nodes[std::size_t(2 * i)] = {2.0 + 0.4 * i, 10.0};
        c.Model.Load_Nodes[std::size_t(2 * i + 1)] = {2.0 + 0.4 * i, 30.0};
        c.Model.Line_Loads.push_back({2 * i, 2 * i + 1, 0.2});
        c.Loads.Width[std::size_t(i)] = 0.2;
    }
    c.Model.Refinement = 3;
    EXPECT_EQ(Solve_Plate(c.Model, c.Loads, options).Model.Refinement, 2);
}

TEST_F(SolverFrontEnd, EverySolverCodeHasItsOwnText)
{
    // A model that allows no iteration stops in the solver with code 34; its message names the cause.
    PLATE_CASE c(100e3, 0.0, 10);
    c.Model.Max_Iterations = 0;
    const FE_SOLUTION s = Solve_Plate(c.Model, c.Loads, options);
    EXPECT_EQ(s.Code, FE_NO_ITERATIONS);
    EXPECT_EQ(s.Error_Text, " keine Iteration zugelassen");
    EXPECT_FALSE(s.Has_Results);

    const int codes[] = {FE_OUT_OF_MEMORY,           FE_SINGULAR,
                         FE_ITERATION_LIMIT_REACHED, FE_ANCHOR_MOMENT_TOO_HIGH,
                         FE_ANCHOR_OVERLOAD,         FE_EDGE_STRAIN_TOO_HIGH,
                         FE_LOAD_OUTSIDE_PLATE,      FE_MODEL_FILE_UNREADABLE,
                         FE_MODEL_FILE_MALFORMED,    FE_RESULT_WRITE_FAILED,
                         FE_NO_ITERATIONS,           FE_EQUILIBRIUM_LOST};
    const std::string unknown = FE_Error_Code_Text(99);
    EXPECT_EQ(unknown, " unbekannter Fehler");
    std::set<std::string> texts;
    for (const int code : codes) {
        const std::string text = FE_Error_Code_Text(code);
        EXPECT_NE(text, unknown) << code;
        EXPECT_TRUE(texts.insert(text).second) << code << " repeats a text";
    }
}

TEST_F(SolverFrontEnd, TooManyAnchorsAreRefusedBeforeTheSolver)
{
    PLATE_CASE c(100e3, 0.0, 10);
    c.Model.Anchors.assign(302, FE_ANCHOR{5.0, 5.0, 100.0, 0.0, 1.0, 1.0, -1.0, 0.0});
    EXPECT_EQ(Solve_Plate(c.Model, c.Loads, options).Code, FE_TOO_MANY_ANCHORS);
}

} // namespace

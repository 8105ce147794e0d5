// The solver run from model file to result files, against statics and closed forms.

#include "plate_fe/solver/fem_pl.h"
#include "plate_fe/solver/progress.h"

#include "model_files.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

struct RUN_OUTCOME
{
    int Code = 0;
    FE_RESULT_SUMS Sums{};
    std::vector<double> Elements, Nodes, Anchors;
};

std::vector<double> Read_Doubles(const std::string& name)
{
    const std::string bytes = test_support::Read_File(name);
    std::vector<double> v(bytes.size() / sizeof(double));
    std::memcpy(v.data(), bytes.data(), v.size() * sizeof(double));
    return v;
}

RUN_OUTCOME Run_Model(const test_support::SCRATCH_DIR& dir, const TEST_MODEL& model, int combination = 1)
{
    const std::string name = dir.File("Pos 1_01.fin");
    test_support::Write_File(name, model.Text());
    RUN_OUTCOME out;
    fem_pl(name, out.Code, combination, out.Sums);
    out.Elements = Read_Doubles(dir.File("Pos 1_01.ele"));
    out.Nodes = Read_Doubles(dir.File("Pos 1_01.kne"));
    out.Anchors = Read_Doubles(dir.File("Pos 1_01.ane"));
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

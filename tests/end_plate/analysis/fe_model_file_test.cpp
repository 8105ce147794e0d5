// The model file that the plate solver reads: its records as the solver's reader takes them.

#include "end_plate/analysis/fe_model.h"

#include "plate_fe/model/fe_model.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

// Shared starting model: each test gets its own copy by value and may change it freely before
// writing it out.
FE_MODEL Small_Plate()
{
    FE_MODEL m;
    Init_FE_Model(m, 2, 2, 1, 0, {});
    m.Analysis_Kind = FE_KIND_END_PLATE;
    m.Size_X = 20.0, m.Size_Y = 30.0, m.Thickness = 1.5, m.Modulus = 21000.0;
    // Both counts lie outside the solver's range of 10 to 200 on purpose, so a read-back that
    // returns 10 and 200 proves the clamp was applied after this point.
    m.Elements_X = 7, m.Elements_Y = 250;
    m.Bedding_Modulus = 10.0;
    m.Max_Iterations = 50, m.Tolerance = 0.005;
    m.Anchors[0] = {5.0, 5.0, 1000.0, 0.0, 1.0, 1.0, -1.0, 0.0};
    m.Anchors[1] = {15.0, 5.0, 1000.0, 0.0, 1.0, 1.0, -1.0, 0.0};
    m.Load_Nodes = {{5.0, 20.0}, {15.0, 20.0}};
    m.Line_Loads[0] = {0, 1, 1.0};
    return m;
}

// The writer wants a FILE*, so the text is collected in a memory stream instead of a file on disk.
std::string Written(const FE_MODEL& m, const FE_LINE_LOADS& loads)
{
    std::ostringstream text;
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_FE_Model_File(f, m, loads, 0.005, 1.0), 0);
    // Closing comes before the copy because open_memstream only guarantees buffer and size after a
    // flush or close. The buffer is malloc'd and belongs to the caller, hence the free once the
    // string holds its copy.
    std::fclose(f);
    std::string s(buffer, size);
    std::free(buffer);
    return s;
}

FE_MODEL_FILE Read_Back(const test_support::SCRATCH_DIR& dir, const std::string& text)
{
    const std::string name = dir.File("P_01.fin");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader opens it. A second call with the same directory overwrites the first
    // text.
    std::ofstream(name) << text;
    FE_MODEL_FILE file;
    EXPECT_EQ(Read_FE_Model_File(name, file), MODEL_READ_OK);
    return file;
}

TEST(FeModelFile, TheSolverReadsEveryRecordBackWithClampedCountsAndElasticAnchors)
{
    test_support::SCRATCH_DIR dir;
    FE_MODEL m = Small_Plate();
    FE_LINE_LOADS loads;
    Init_FE_Line_Loads(loads, 1);
    // Opposite signs and different sizes at the two ends make a swapped end or a lost sign show
    // up.
    loads.Start_Intensity[0] = 1.5, loads.End_Intensity[0] = -0.5, loads.Width[0] = 1.0;
    const FE_MODEL_FILE f = Read_Back(dir, Written(m, loads));
    EXPECT_EQ(f.Kind, MODEL_END_PLATE);
    EXPECT_EQ(f.Ndx, 10);  // 7 is raised to the solver's minimum
    EXPECT_EQ(f.Ndy, 200); // 250 is cut to its maximum
    EXPECT_DOUBLE_EQ(f.Thickness, 1.5);
    ASSERT_EQ(f.Anchors.size(), 2u);
    EXPECT_DOUBLE_EQ(f.Anchors[0].Capacity, -1.0);
    ASSERT_EQ(f.Line_Loads.size(), 1u);
    EXPECT_DOUBLE_EQ(f.Line_Loads[0].Q_Start, 1.5);
    EXPECT_DOUBLE_EQ(f.Line_Loads[0].Q_End, -0.5);
    EXPECT_EQ(f.Max_Iterations, 50);
    EXPECT_DOUBLE_EQ(f.Tolerance, 0.005);
    EXPECT_EQ(f.Outline.Count, 0);
}

TEST(FeModelFile, SmoothingLengthGoesToTheLastRecordOnlyWithNodeSmoothing)
{
    test_support::SCRATCH_DIR dir;
    FE_MODEL m = Small_Plate();
    FE_LINE_LOADS loads;
    Init_FE_Line_Loads(loads, 1);
    m.Node_Smoothing = 0;
    FE_MODEL_FILE f = Read_Back(dir, Written(m, loads));
    EXPECT_EQ(f.Limit_Edge_Strain, 0.0);
    EXPECT_EQ(f.Smoothing, 0.0);
    m.Node_Smoothing = 1;
    m.Smoothing_C_w = 0.0; // s = max(c_t t, minimum) = 0.75 cm
    m.Strain_Limit_Factor = 1.5;
    f = Read_Back(dir, Written(m, loads));
    EXPECT_DOUBLE_EQ(f.Limit_Edge_Strain, 75.0);
    EXPECT_DOUBLE_EQ(f.Smoothing, 0.75);
}

TEST(FeModelFile, RectangularHoleIsTurnedAboutItsCentreOnlyBeyondATinyAngle)
{
    FE_MODEL m = Small_Plate();
    FE_LINE_LOADS loads;
    m.Hole_Kind = FE_HOLE_RECTANGLE;
    m.Hole_X1 = 0.0, m.Hole_Y1 = 0.0, m.Hole_X2 = 4.0, m.Hole_Y2 = 2.0;
    // An angle this small counts as no rotation: the corners must appear in the text exactly as
    // entered.
    m.Hole_Angle = 0.0005;
    EXPECT_NE(Written(m, loads).find(" 1 4 /\n 1 /\n0.000000 0.000000 4.000000 2.000000 /\n"), std::string::npos);

    m.Hole_Angle = std::numbers::pi / 6.0;
    const std::string text = Written(m, loads);
    const std::size_t at = text.find(" 1 /\n 2 8 /\n 3 4 /\n");
    ASSERT_NE(at, std::string::npos);
    double x = 0.0, y = 0.0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + std::strlen(" 1 /\n 2 8 /\n 3 4 /\n"), " %lf %lf", &x, &y), 2);
    const double c = std::cos(std::numbers::pi / 6.0), s = std::sin(std::numbers::pi / 6.0);
    // The point read is corner (0, 2), offset (-2, 1) from the centre (2, 1), turned clockwise by
    // 30°: x = 2 - 1.732 + 0.5 = 0.768, y = 1 + 1 + 0.866 = 2.866.
    EXPECT_NEAR(x, 2.0 - 2.0 * c + s, 1e-6);
    EXPECT_NEAR(y, 1.0 + 2.0 * s + c, 1e-6);
}

// The analysis tests size their result arrays with this same clamp; a mesh that differs from those
// arrays makes the run end as FE_NOT_ANALYSED.
TEST(FeModelFile, ElementCountsAreClampedToTheSolverRange)
{
    EXPECT_EQ(Clamp_FE_Element_Count(5), 10);
    EXPECT_EQ(Clamp_FE_Element_Count(150), 150);
    EXPECT_EQ(Clamp_FE_Element_Count(500), 200);
}

} // namespace

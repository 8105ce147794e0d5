// The temperature-time diagram as the list's typesetter reads it.

#include "fire/heat_steps.h"
#include "host/print/list_reader.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

print::LIST_READ_RESULT Diagram_of(HEAT_STEP_INPUT& in, const std::string& path)
{
    std::FILE* list = std::fopen(path.c_str(), "wb");
    EXPECT_EQ(Run_Steel_Heat_Steps(&in, list), 1);
    std::fclose(list);
    return print::Read_List(test_support::Read_File(path));
}

} // namespace

TEST(HeatDiagram, IntervalsAndCurves)
{
    test_support::SCRATCH_DIR scratch;
    HEAT_STEP_INPUT in;
    in.fire_duration = 2.0;
    in.time_step = 0.5;
    in.ambient_temperature = 20.0;
    in.shadow_factor = 1.0;
    in.section_factor = 0.1;
    const print::LIST_READ_RESULT read = Diagram_of(in, scratch.File("diagram.lst"));
    ASSERT_EQ(read.Status, print::LIST_READ_STATUS::Ok);
    ASSERT_EQ(read.Document.Plots.size(), 1u);
    const print::XY_PLOT& plot = read.Document.Plots[0];
    ASSERT_EQ(plot.Interval_Starts.size(), 4u);
    EXPECT_EQ(plot.Interval_Starts[0], 0.0);
    EXPECT_EQ(plot.Interval_Ends[3], 2.0);
    EXPECT_EQ(plot.X_Max, 2.0);
    ASSERT_EQ(plot.Curves.size(), 3u);
    const auto& steel = plot.Curves[0];
    const auto& gas = plot.Curves[2];
    ASSERT_EQ(steel.size(), 8u);
    EXPECT_EQ(steel[0], 20.0);
    EXPECT_EQ(gas[0], 20.0);
    EXPECT_NEAR(steel[7], in.final_temperature, 1e-6); // "%lf" keeps six decimals
    EXPECT_NEAR(steel[1], steel[2], 1e-6);             // one interval ends where the next begins
    EXPECT_NEAR(plot.Y_Max, gas[7], 1e-6);
    // The key of the two curves, as drawn: the first solid blue, the third dashed red.
    ASSERT_EQ(plot.Notes.size(), 4u);
    EXPECT_NE(plot.Notes[2].find("Stahl"), std::string::npos);
    EXPECT_NE(plot.Notes[2].find("blau, durchgezogen"), std::string::npos);
    EXPECT_NE(plot.Notes[3].find("Gas"), std::string::npos);
    EXPECT_NE(plot.Notes[3].find("rot, gestrichelt"), std::string::npos);

    in.fire_duration = 0.0; // no step: three curves without intervals
    const print::LIST_READ_RESULT empty = Diagram_of(in, scratch.File("empty.lst"));
    ASSERT_EQ(empty.Document.Plots.size(), 1u);
    EXPECT_TRUE(empty.Document.Plots[0].Interval_Starts.empty());
}

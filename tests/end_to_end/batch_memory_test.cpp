// The memory of a batch run with many load combinations: the FE values of a combination (on the first example's
// mesh of 28 x 63 nodes at 176 bytes and 27 x 62 elements at 112 bytes, about 0.5 MB) must not stay in memory for
// every combination, once in the record and once in its result snapshot; 10,000 combinations would need 9.5 GB.

#include "example_positions.h"
#include "program_runs.h"
#include "support/test_paths.h"

#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/load_combinations.h"
#include "host/system/environment.h"
#include "standards/annex/nad_position_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Batch_Finished = 1;
constexpr int Few_Combinations = 10;
constexpr int Many_Combinations = 60;
/// Values of one combination on the first example's mesh, MB: (28 · 63 · 176 + 27 · 62 · 112) B.
constexpr double Values_per_Combination_MB = (28.0 * 63.0 * 176.0 + 27.0 * 62.0 * 112.0) / (1024.0 * 1024.0);

/// The first example with its four combinations repeated count times in all, with a falling factor so that no
/// two are alike and each needs its own FE analysis.
void Write_First_Example_with(const std::string& key, const std::map<std::string, std::string>& environment, int count)
{
    for (const char* name : {"EXEC", "DATA", "DRAM"}) {
        NVOSetEnv(name, environment.at(name).c_str(), 1);
    }
    static END_PLATE record;
    Build_Example(Example_Positions()[0], record);
    const std::vector<LOAD_COMBINATION> pattern = record.Combinations;
    ASSERT_FALSE(pattern.empty());
    Alloc_Load_Combinations(&record, count);
    for (int i = 0; i < count; ++i) {
        LOAD_COMBINATION& combination = record.Combinations[std::size_t(i)];
        Copy_Load_Combination(&pattern[std::size_t(i) % pattern.size()], &combination);
        Scale_Load_Combination(&combination, 1.0 - 0.5 * i / count);
    }
    std::FILE* file = std::fopen((key + "_01.INP").c_str(), "w");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Write_End_Plate_Record(file, &record), 0);
    EXPECT_EQ(Save_NAD_with_Data(file, 0), 0);
    std::fclose(file);
}

double Peak_of_Run(const std::string& key, const std::map<std::string, std::string>& environment)
{
    PROGRAM_RUN run = Start_Batch(key, 1, environment);
    EXPECT_EQ(run.Wait(), Batch_Finished);
    EXPECT_TRUE(fs::exists(key + "_01.OLI"));
    return run.Peak_MB;
}

} // namespace

TEST(BATCH_MEMORY, ThePeakGrowsByFarLessThanTheFeValuesOfEachCombination)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory and red zones are not the program's memory";
#endif
    const test_support::SCRATCH_DIR scratch;
    auto environment = Desktop_Environment(scratch.Path());
    // One solve at a time, as under a memory budget (2,000 MB, far above a solve of this mesh): four solves side by
    // side add a working set of their own, bounded but higher the more often their peaks meet (10 to 200
    // combinations: 290 to 385 MB), which would hide the growth this test is after.
    environment["ZOVUVAD"] = "2000";
    const std::string few = scratch.File("Wenige"), many = scratch.File("Viele");
    Write_First_Example_with(few, environment, Few_Combinations);
    Write_First_Example_with(many, environment, Many_Combinations);
    const double growth = Peak_of_Run(many, environment) - Peak_of_Run(few, environment);
    // Kept for every combination the values grew the peak by about 0.95 MB a combination (record and snapshot).
    const double per_combination = growth / (Many_Combinations - Few_Combinations);
    EXPECT_LT(per_combination, 0.2 * Values_per_Combination_MB)
        << growth << " MB more for " << Many_Combinations - Few_Combinations << " more combinations";
    // The working folder and the value file in it are gone with the run.
    EXPECT_TRUE(fs::is_empty(environment.at("TEMP")));
}

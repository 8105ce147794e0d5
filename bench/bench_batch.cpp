// Speed of the batch road by the number of load combinations: the first example with 20 and with 200
// combinations, loaded, recalculated and its output list calculated and written, as `stirnplatte ... -refresh`
// does. The counter `per_combination` is the time of one combination in ms; the ratio of the two runs tells
// whether the road grows no faster than its combinations:
//   OPENBLAS_NUM_THREADS=1 build/bench/bench_bench_batch

#include "base/base_path.h"
#include "end_plate/checks/result_snapshot.h"
#include "end_plate/model/end_plate.h"
#include "end_plate/model/end_plate_file.h"
#include "end_plate/model/load_combinations.h"
#include "host/system/environment.h"
#include "report/text/text_records.h"
#include "shell/command_line.h"
#include "shell/output_list_driver.h"
#include "shell/position_files.h"
#include "shell/unit_drivers.h"
#include "standards/annex/nad_position_data.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

/// The first example's combinations, repeated with a falling factor until there are `count`, so that no two
/// combinations are alike.
void Write_Position(const std::string& key, int count)
{
    Apply_Command_Line(
        Parse_Command_Line(6, std::array<const char*, 6>{"bench", key.c_str(), "1", "1", "1", "-refresh"}.data()));
    std::filesystem::copy_file(std::string(SP_SOURCE_DIR) + "/examples/Beispiel_01.INP", key + "_01.INP",
                               std::filesystem::copy_options::overwrite_existing);
    Load_Position_Data();
    const std::vector<LOAD_COMBINATION> pattern = Cur_End_Plate.Combinations;
    Alloc_Load_Combinations(&Cur_End_Plate, count);
    for (int i = 0; i < count; ++i) {
        LOAD_COMBINATION& combination = Cur_End_Plate.Combinations[i];
        Copy_Load_Combination(&pattern[i % pattern.size()], &combination);
        Scale_Load_Combination(&combination, 1.0 - 0.002 * i);
    }
    Save_Position_Data(0);
}

void Batch_Road(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // The system's temporary folder before TEMP names the position's folder (which goes after the run).
    static const std::filesystem::path system_temp = std::filesystem::temp_directory_path();
    const std::filesystem::path folder =
        system_temp / ("stirnplatte-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count));
    std::filesystem::create_directories(folder);
    NVOSetEnv("EXEC", SP_BINARY_DIR, 1);
    NVOSetEnv("DATA", SP_BINARY_DIR "/data", 1);
    NVOSetEnv("TEMP", folder.c_str(), 1);
    NVOSetEnv("DRAM", folder.c_str(), 1);
    const std::string key = (folder / "Bench").string();
    Write_Position(key, count);
    for (auto _ : state) {
        // As in a fresh process: no FE results are kept from an earlier iteration.
        state.PauseTiming();
        Reset_End_Plate(&Saved_End_Plate);
        state.ResumeTiming();
        Load_Position_Data();
        Recalculate_Position();
        Write_Output_List();
    }
    state.counters["per_combination"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(Batch_Road)->Arg(20)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(2);
